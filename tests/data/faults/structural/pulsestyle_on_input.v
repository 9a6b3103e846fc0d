module c1(input a, output y);
  buf g (y, a);
  specify
    pulsestyle_onevent a;
    (a => y) = 1;
  endspecify
endmodule
// expect: 4: error: Reference to wire input 'a' is not a module output or inout
