primitive mux (y, s, a, b);
  output y;
  input s, a, b;
  table
    0 0 ? : 0;
    0 1 ? : 1;
    1 ? 0 : 0;
    1 ? 1 : 1;
  endtable
endprimitive
module top;
  wire y, s, a;
  mux m (y, s, a);
endmodule
// expect: 13: error: Instance 'm' of UDP 'mux' has 3 terminals but the UDP has 4 ports
