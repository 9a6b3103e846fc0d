primitive inv (y, a);
  output y;
  reg y;
  input a;
  table
    0 : 1;
    1 : 0;
  endtable
endprimitive
module top;
  wire y, a;
  inv i (y, a);
endmodule
// expect: 3: error: Combinational UDP's cannot have a reg output.
