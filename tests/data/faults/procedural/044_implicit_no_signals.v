module top;
  reg r;
  always @* r = 1'b1;
endmodule
