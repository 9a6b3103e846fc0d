primitive inv (o, i);
  output o;
  input i;
  table
    0 : 1;
    1 : 0;
  endtable
endprimitive
module top;
  wire a, b;
  inv u (.i(a), .o(b));
endmodule
// expect: 11: error: UDP instance 'u' cannot connect its terminals by name
