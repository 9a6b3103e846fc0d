module c1(input a, output y);
  buf g (y, a);
  specify
    (a => y) = a;
  endspecify
endmodule
// expect: 4: error: Illegal delay expression in module path
