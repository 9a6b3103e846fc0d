module c1(input a, b, output y);
  and g (y, a, b);
  specify
    (a, b => y) = 1;
  endspecify
endmodule
// expect: 4: error: Multiple input terminals are not allowed in parallel (=>) module paths
