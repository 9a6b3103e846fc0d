module sub;
  parameter W = 1;
endmodule
module top;
  sub #(.WIDTH(4)) u ();
endmodule
// expect: 5: error: Parameter 'WIDTH' does not exist in module 'sub'
