module top;
  wire a, y1;
  reg y2;
  buf g (y1, y2, a);
endmodule
// expect: 4: error: Connection to output terminal 1 must be a net
