module top;
  wire a, b;
  reg y;
  or g (y, a, b);
endmodule
// expect: 4: error: Connection to output terminal 0 must be a net
