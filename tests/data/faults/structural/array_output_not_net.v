module sub(output y);
  assign y = 1'b0;
endmodule
module top;
  reg [1:0] r;
  sub u [1:0] (.y(r));
endmodule
// expect: 6: error: Connection to port 'y' of instance array 'u' must be a net lvalue
