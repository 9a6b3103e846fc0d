// expect: 3: error: Illegal operand of disable statement (must be a task or named block)
module top;
  initial disable nowhere;
endmodule
