module top;
  event e;
  reg r;
  initial #(e) r = 1;
endmodule
