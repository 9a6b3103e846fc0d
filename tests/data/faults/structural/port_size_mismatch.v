module sub(input [3:0] a, output y);
  assign y = |a;
endmodule
module top;
  wire [1:0] a;
  wire y;
  sub u (.a(a), .y(y));
endmodule
// expect: 7: warning: Connection to input port 'a' does not match port size
