// expect: 4: error: Illegal operand of event trigger (must be an event)
module top;
  reg r;
  initial -> r;
endmodule
