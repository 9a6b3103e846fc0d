module top;
  parameter P = 1;
  initial release P;
endmodule
