// expect: 3: error: Invalid format specifier 'q' in call to '$display'.
module top;
  initial $display("%q", 1);
endmodule
