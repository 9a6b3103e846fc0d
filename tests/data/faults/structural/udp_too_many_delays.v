primitive inv (y, a);
  output y;
  input a;
  table
    0 : 1;
    1 : 0;
  endtable
endprimitive
module top;
  wire y, a;
  inv #(1, 2, 3) i (y, a);
endmodule
// expect: 11: error: UDP instance cannot have more than 2 delays specified.
