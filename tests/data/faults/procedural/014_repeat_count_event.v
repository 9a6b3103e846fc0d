module top;
  event e;
  reg r;
  initial repeat (e) r = 1;
endmodule
