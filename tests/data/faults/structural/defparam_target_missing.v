module sub;
  parameter W = 1;
endmodule
module top;
  sub u ();
  defparam u.NOPE = 3;
endmodule
// expect: 6: error: Target of defparam 'u.NOPE' does not exist
