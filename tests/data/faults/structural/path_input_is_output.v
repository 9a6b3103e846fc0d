module c1(input a, output y, z);
  buf g (y, z, a);
  specify
    (z *> y) = 1;
  endspecify
endmodule
// expect: 4: error: Reference to wire output 'z' is not a module input or inout
