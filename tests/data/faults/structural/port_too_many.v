module sub(input a, output y);
  assign y = a;
endmodule
module top;
  wire a, y, z;
  sub u (a, y, z);
endmodule
// expect: 6: error: Too many port connections in instance 'u' of module 'sub'
