module top;
  integer a, b;
  initial $display("%d", a, "%d %s", b);
endmodule
