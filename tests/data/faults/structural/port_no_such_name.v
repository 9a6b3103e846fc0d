module sub(input a, output y);
  assign y = a;
endmodule
module top;
  wire a, y;
  sub u (.a(a), .q(y));
endmodule
// expect: 6: error: Module 'sub' does not have a port named 'q'
