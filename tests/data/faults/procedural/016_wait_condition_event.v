// expect: 5: error: Illegal condition expression in wait statement
module top;
  event e;
  reg r;
  initial wait (e) r = 1;
endmodule
