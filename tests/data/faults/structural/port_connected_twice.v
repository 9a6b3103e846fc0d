module sub(input a, output y);
  assign y = a;
endmodule
module top;
  wire a, b, y;
  sub u (.a(a), .a(b), .y(y));
endmodule
// expect: 6: error: Multiple connections to port 'a' of module 'sub'
