primitive buf2 (y, a);
  output y;
  input a;
  table
    r : 1;
    0 : 0;
  endtable
endprimitive
// expect: 5: error: Edge symbols are not allowed in a combinational UDP table.
