module sub;
  parameter W = 1;
endmodule
module top;
  sub #(.W(4), .W(5)) u ();
endmodule
// expect: 5: error: Multiple assignments to parameter 'W' of module 'sub'
