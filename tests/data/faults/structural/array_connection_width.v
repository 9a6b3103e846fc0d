module sub(input [1:0] a);
endmodule
module top;
  wire [4:0] a;
  sub u [1:0] (.a(a));
endmodule
// expect: 5: error: Connection to port 'a' of instance array 'u' is 5 bits but must be either 2 or 4 bits
