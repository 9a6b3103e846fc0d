module top;
  initial $readmemh;
endmodule
