// expect: 4: error: Reference to name 'P' is not a legal lvalue
module top;
  parameter P = 1;
  initial release P;
endmodule
