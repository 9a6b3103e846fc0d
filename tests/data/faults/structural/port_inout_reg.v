module sub(inout b);
endmodule
module top;
  reg r;
  sub u (.b(r));
endmodule
// expect: 5: error: Connection to inout port 'b' must be a net lvalue
