module top;
  initial $write("100%");
endmodule
