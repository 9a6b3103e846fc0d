module top;
  initial $swrite(1, "x");
endmodule
