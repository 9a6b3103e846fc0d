module top;
  real x;
  initial $display("%d", x);
endmodule
