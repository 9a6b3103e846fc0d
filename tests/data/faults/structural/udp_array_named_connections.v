primitive inv (o, i);
  output o;
  input i;
  table
    0 : 1;
    1 : 0;
  endtable
endprimitive
module top;
  wire [1:0] a, b;
  inv u [1:0] (.o(b), .i(a));
endmodule
// expect: 11: error: UDP instance 'u' cannot connect its terminals by name
