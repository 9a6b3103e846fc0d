module sub;
  parameter W = 1;
  wire w;
endmodule
module top;
  sub u ();
  defparam u.w = 3;
endmodule
// expect: 7: error: Target of defparam 'u.w' is not a parameter
