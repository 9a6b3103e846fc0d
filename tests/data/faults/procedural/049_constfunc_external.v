// expect: 2: error: External function may not be used in a constant expression.
module top;
  parameter P = nosuch(1);
endmodule
