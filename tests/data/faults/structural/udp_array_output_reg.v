primitive inv (y, a);
  output y;
  input a;
  table
    0 : 1;
    1 : 0;
  endtable
endprimitive
module top;
  reg [1:0] y;
  wire [1:0] a;
  inv i [1:0] (y, a);
endmodule
// expect: 12: error: Connection to terminal 0 of instance array 'i' must be a net lvalue
