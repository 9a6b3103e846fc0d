module top;
  event e;
  reg clk, a, b;
  initial a = repeat (e) @(posedge clk) b;
endmodule
