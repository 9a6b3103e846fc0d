module top;
  wire w;
  initial assign w = 1'b0;
endmodule
