module sub;
  localparam L = 1;
  parameter W = 1;
endmodule
module top;
  sub #(.L(4)) u ();
endmodule
// expect: 6: error: Local parameter 'L' in module 'sub' cannot be overridden
