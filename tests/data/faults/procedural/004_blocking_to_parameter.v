module top;
  parameter P = 1;
  initial P = 2;
endmodule
