module top;
  initial $display("%q", 1);
endmodule
