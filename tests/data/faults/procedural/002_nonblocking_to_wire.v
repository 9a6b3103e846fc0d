module top;
  wire w;
  reg clk;
  always @(posedge clk) w <= 1'b0;
endmodule
