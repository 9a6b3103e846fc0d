// expect: 4: error: Illegal operand of event trigger (must be an event)
module top;
  wire w;
  initial -> w;
endmodule
