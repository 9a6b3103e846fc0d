module c1(input a, output y, z);
  buf g (y, z, a);
  specify
    (a => y, z) = 1;
  endspecify
endmodule
// expect: 4: error: Multiple output terminals are not allowed in parallel (=>) module paths
