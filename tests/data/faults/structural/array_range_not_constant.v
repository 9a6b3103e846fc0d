module sub(input a);
endmodule
module top;
  wire [3:0] a;
  reg [1:0] n;
  sub u [n:0] (a);
endmodule
// expect: 6: error: Most significant bit of range specification must be constant
