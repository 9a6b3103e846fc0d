// expect: 5: error: Illegal delay expression
module top;
  event e;
  reg r;
  initial #(e) r = 1;
endmodule
