module top;
  initial disable nowhere;
endmodule
