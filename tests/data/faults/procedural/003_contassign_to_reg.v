// expect: 4: error: Reference to name 'r' is not a legal net lvalue
module top;
  reg r;
  assign r = 1'b1;
endmodule
