module top;
  wire w;
  initial w = 1'b1;
endmodule
