// expect: 5: error: Illegal count expression in repeat statement
module top;
  event e;
  reg r;
  initial repeat (e) r = 1;
endmodule
