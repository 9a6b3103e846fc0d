module top;
  event e;
  wire w;
  assign w = e;
endmodule
