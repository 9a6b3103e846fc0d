module sub;
endmodule
module top;
  sub u();
  initial u;
endmodule
