module top;
  wire a, b;
  and g (1'b0, a, b);
endmodule
// expect: 3: error: Connection to output terminal 0 must be a net
