module top;
  event e;
  reg r;
  initial while (e) r = 1;
endmodule
