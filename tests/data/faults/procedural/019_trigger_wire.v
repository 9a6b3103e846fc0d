module top;
  wire w;
  initial -> w;
endmodule
