// expect: 5: error: Illegal expression in casez statement
module top;
  event e;
  reg r;
  initial casez (e) 1: r = 1; endcase
endmodule
