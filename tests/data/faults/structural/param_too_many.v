module sub;
  parameter W = 1;
endmodule
module top;
  sub #(4, 5) u ();
endmodule
// expect: 5: error: Too many parameter assignments in instance 'u' of module 'sub'
