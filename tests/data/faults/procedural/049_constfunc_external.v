module top;
  parameter P = nosuch(1);
endmodule
