module c1(input a, output y);
  wire n;
  not g1 (n, a);
  not g2 (y, n);
  specify
    (n => y) = 1;
  endspecify
endmodule
// expect: 6: error: Reference to wire 'n' is not a module input or inout
