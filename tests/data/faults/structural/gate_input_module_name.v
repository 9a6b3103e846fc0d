module sub;
endmodule
module top;
  wire y, a;
  sub s ();
  xor g (y, a, s);
endmodule
// expect: 6: error: Connection to input terminal 2 is illegal
