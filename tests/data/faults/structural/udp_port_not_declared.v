primitive inv (y, a);
  output y;
  table
    0 : 1;
    1 : 0;
  endtable
endprimitive
// expect: 1: error: UDP identifier 'a' must be declared with a port mode.
