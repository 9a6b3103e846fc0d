// expect: 4: error: Name 'nosuch' could not be resolved
module top;
  reg r;
  initial r = nosuch;
endmodule
