module top;
  event e;
  reg r;
  initial if (e) r = 1;
endmodule
