module c1(input a, output y);
  buf g (y, a);
  specify
    (a => q) = 1;
  endspecify
endmodule
// expect: 4: error: Name 'q' could not be resolved
// expect: 4: error: Illegal module path term expression
