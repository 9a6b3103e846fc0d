module top;
  reg r;
  initial r = nosuch;
endmodule
