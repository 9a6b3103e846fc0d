module top;
  event e;
  reg r;
  initial casez (e) 1: r = 1; endcase
endmodule
