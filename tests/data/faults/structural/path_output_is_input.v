module c1(input a, b, output y);
  and g (y, a, b);
  specify
    (a *> b) = 1;
  endspecify
endmodule
// expect: 4: error: Reference to wire input 'b' is not a module output or inout
