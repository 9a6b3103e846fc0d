module c1(input a, output y);
  buf g (y, a);
  specify
    if (nosuch) (a => y) = 1;
  endspecify
endmodule
// expect: 4: error: Name 'nosuch' could not be resolved
// expect: 4: error: Illegal module path condition expression
