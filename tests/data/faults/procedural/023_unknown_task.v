module top;
  initial nosuch(1);
endmodule
