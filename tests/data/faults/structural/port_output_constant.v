module sub(input a, output y);
  assign y = a;
endmodule
module top;
  wire a;
  sub u (.a(a), .y(1'b0));
endmodule
// expect: 6: error: Connection to output port 'y' must be a net lvalue
