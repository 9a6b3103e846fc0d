module sub;
endmodule
module top;
  wire y, a;
  sub s ();
  not #(s) g (y, a);
endmodule
// expect: 6: error: Illegal delay value
