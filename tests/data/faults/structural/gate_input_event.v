module top;
  wire y, a;
  event e;
  and g (y, a, e);
endmodule
// expect: 4: error: Connection to input terminal 2 is illegal
