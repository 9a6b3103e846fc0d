primitive inv (y, a);
  output y;
  input a;
  table
    0 : 1;
    1 : 0;
  endtable
endprimitive
module top;
  wire a;
  reg y;
  inv i (y, a);
endmodule
// expect: 12: error: Connection to output terminal 0 must be a net
