module top;
  wire [1:0] y, a;
  event e;
  or g [1:0] (y, a, e);
endmodule
// expect: 4: error: Connection to terminal 2 of instance array 'g' is illegal
