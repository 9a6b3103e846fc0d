// expect: 5: error: Illegal right hand side of blocking assignment
module top;
  event e;
  reg r;
  initial r = e;
endmodule
