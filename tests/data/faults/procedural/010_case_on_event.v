module top;
  event e;
  reg r;
  initial case (e) 1: r = 1; endcase
endmodule
