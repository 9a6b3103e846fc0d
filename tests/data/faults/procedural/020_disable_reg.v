// expect: 4: error: Illegal operand of disable statement (must be a task or named block)
module top;
  reg r;
  initial disable r;
endmodule
