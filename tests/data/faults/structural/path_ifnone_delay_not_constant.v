module m(input a, output y);
  wire w;
  buf g (y, a);
  specify
    ifnone (a => y) = (1, w);
  endspecify
endmodule
// expect: 5: error: Illegal delay expression in module path
