module top;
  integer a;
  initial $display("%d %d", a);
endmodule
