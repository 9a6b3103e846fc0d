module top;
  wire [3:0] y, a;
  wire [1:0] b;
  and g [3:0] (y, a, b);
endmodule
// expect: 4: error: Connection to terminal 2 of instance array 'g' is 2 bits but must be either 1 or 4 bits
