// expect: 5: error: Illegal condition expression in for statement
module top;
  event e;
  integer i;
  initial for (i = 0; e; i = i + 1) ;
endmodule
