// expect: 5: error: Reference to name 'w' is not a legal reg or variable lvalue
module top;
  wire w;
  reg clk;
  always @(posedge clk) w <= 1'b0;
endmodule
