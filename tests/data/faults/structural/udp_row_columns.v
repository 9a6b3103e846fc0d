primitive and2 (y, a, b);
  output y;
  input a, b;
  table
    0 0 : 0;
    1 : 1;
  endtable
endprimitive
// expect: 6: error: Number of input columns in table must match number of inputs.
