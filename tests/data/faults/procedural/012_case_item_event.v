// expect: 5: error: Illegal case item expression
module top;
  event e;
  reg r;
  initial case (r) e: r = 1; endcase
endmodule
