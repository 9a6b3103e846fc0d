// expect: 4: error: Invalid format specifier 'y' in call to '$fdisplay'.
module top;
  integer a;
  initial $fdisplay(1, "%h", a, " and %y");
endmodule
