module top;
  event e;
  reg r;
  initial wait (e) r = 1;
endmodule
