module sub(input a, output y);
  assign y = a;
endmodule
module top;
  wire y;
  sub u (.a(undeclared_sig + 1), .y(y));
endmodule
// expect: 6: error: Name 'undeclared_sig' could not be resolved
