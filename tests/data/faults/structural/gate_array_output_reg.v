module top;
  reg [3:0] y;
  wire [3:0] a, b;
  and g [3:0] (y, a, b);
endmodule
// expect: 4: error: Connection to terminal 0 of instance array 'g' must be a net lvalue
