// expect: 4: error: Not enough arguments for output in call to '$display'.
module top;
  integer a;
  initial $display("%d %d", a);
endmodule
