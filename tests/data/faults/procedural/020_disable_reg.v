module top;
  reg r;
  initial disable r;
endmodule
