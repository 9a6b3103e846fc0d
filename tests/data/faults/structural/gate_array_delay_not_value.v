module sub;
endmodule
module top;
  wire [3:0] y, a;
  sub s ();
  not #(s) g [3:0] (y, a);
endmodule
// expect: 6: error: Illegal delay value
