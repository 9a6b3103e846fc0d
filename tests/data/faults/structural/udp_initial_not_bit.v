primitive dff (q, c, d);
  output q;
  reg q;
  input c, d;
  initial q = 2;
  table
    r 0 : ? : 0;
    r 1 : ? : 1;
  endtable
endprimitive
// expect: 5: error: UDP must be initialized to a single bit value.
