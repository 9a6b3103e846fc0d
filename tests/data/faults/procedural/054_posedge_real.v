module top;
  real x;
  reg r;
  always @(posedge x) r = 1;
endmodule
