// expect: 3: error: Incomplete format specifier in call to '$write'.
module top;
  initial $write("100%");
endmodule
