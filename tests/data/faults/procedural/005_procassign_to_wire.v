// expect: 4: error: Reference to name 'w' is not a legal reg or variable lvalue
module top;
  wire w;
  initial assign w = 1'b0;
endmodule
