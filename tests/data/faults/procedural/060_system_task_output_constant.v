// expect: 3: error: Argument 1 (output) passed to system task '$swrite' is illegal
module top;
  initial $swrite(1, "x");
endmodule
