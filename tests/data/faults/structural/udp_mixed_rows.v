primitive dff (q, c, d);
  output q;
  reg q;
  input c, d;
  table
    r 0 : ? : 0;
    r 1 : 1;
  endtable
endprimitive
// expect: 7: error: expecting ":", found ';'
