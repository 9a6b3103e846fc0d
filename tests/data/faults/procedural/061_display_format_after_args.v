// expect: 4: error: Not enough arguments for output in call to '$display'.
module top;
  integer a, b;
  initial $display("%d", a, "%d %s", b);
endmodule
