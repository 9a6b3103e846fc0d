module top;
  wire [3:0] y, a, b;
  integer n;
  nor g [n:0] (y, a, b);
endmodule
// expect: 4: error: Most significant bit of range specification must be constant
