module top;
  parameter P = 1;
  initial force P = 0;
endmodule
