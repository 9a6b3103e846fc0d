module sub(input a, output y);
  assign y = a;
endmodule
module top;
  wire a;
  reg r;
  sub u (.a(a), .y(r));
endmodule
// expect: 7: error: Connection to output port 'y' must be a net lvalue
