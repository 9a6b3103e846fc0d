// expect: 4: error: Reference to name 'P' is not a legal reg or variable lvalue
module top;
  parameter P = 1;
  initial P = 2;
endmodule
