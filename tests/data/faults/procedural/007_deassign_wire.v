module top;
  wire w;
  initial deassign w;
endmodule
