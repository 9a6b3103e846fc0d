// expect: 5: error: Illegal operand in posedge event operation
module top;
  real x;
  reg r;
  always @(posedge x) r = 1;
endmodule
