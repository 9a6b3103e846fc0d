// expect: 5: error: Illegal count expression in repeat control
module top;
  event e;
  reg clk, a, b;
  initial a = repeat (e) @(posedge clk) b;
endmodule
