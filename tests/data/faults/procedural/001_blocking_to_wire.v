// expect: 4: error: Reference to name 'w' is not a legal reg or variable lvalue
module top;
  wire w;
  initial w = 1'b1;
endmodule
