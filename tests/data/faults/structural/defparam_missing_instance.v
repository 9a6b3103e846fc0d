module sub;
  parameter W = 1;
endmodule
module top;
  sub u ();
  defparam v.W = 3;
endmodule
// expect: 6: error: Target of defparam 'v.W' does not exist
