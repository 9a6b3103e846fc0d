primitive inv (y, a);
  output y;
  input a;
  table
    0 : 1;
    1 : 0;
  endtable
endprimitive
module top;
  wire [3:0] y;
  wire [2:0] a;
  inv i [3:0] (y, a);
endmodule
// expect: 12: error: Connection to terminal 1 of instance array 'i' is 3 bits but must be either 1 or 4 bits
