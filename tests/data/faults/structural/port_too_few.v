module sub(input a, input b, output y);
  assign y = a & b;
endmodule
module top;
  wire a, y;
  sub u (a);
endmodule
// expect: 6: warning: Too few port connections in instance 'u' of module 'sub'
