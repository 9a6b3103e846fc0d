// expect: 4: error: Cannot pass real value into format specifier 'd' in call to '$display'.
module top;
  real x;
  initial $display("%d", x);
endmodule
