module top;
  initial $random;
endmodule
