// expect: 5: error: Illegal expression in case statement
module top;
  event e;
  reg r;
  initial case (e) 1: r = 1; endcase
endmodule
