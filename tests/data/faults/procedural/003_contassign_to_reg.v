module top;
  reg r;
  assign r = 1'b1;
endmodule
