module top;
  reg r;
  initial -> r;
endmodule
