module top;
  event e;
  reg r;
  initial r = e;
endmodule
