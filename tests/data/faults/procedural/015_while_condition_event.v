// expect: 5: error: Illegal condition expression in while statement
module top;
  event e;
  reg r;
  initial while (e) r = 1;
endmodule
