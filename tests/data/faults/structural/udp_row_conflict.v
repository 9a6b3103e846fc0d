primitive inv (y, a);
  output y;
  input a;
  table
    0 : 1;
    0 : 0;
  endtable
endprimitive
// expect: 6: error: UDP table entry conflicts with earlier entry at "udp_row_conflict.v" line 5 .
