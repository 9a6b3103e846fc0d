primitive two (y, z, a);
  output y;
  output z;
  input a;
  table
    0 : 1;
    1 : 0;
  endtable
endprimitive
module top;
  wire y, z, a;
  two t (y, z, a);
endmodule
// expect: 1: error: UDP port 'z' must be an input.
// expect: 6: error: Number of input columns in table must match number of inputs.
// expect: 7: error: Number of input columns in table must match number of inputs.
