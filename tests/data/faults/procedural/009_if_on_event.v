// expect: 5: error: Illegal condition expression in if statement
module top;
  event e;
  reg r;
  initial if (e) r = 1;
endmodule
