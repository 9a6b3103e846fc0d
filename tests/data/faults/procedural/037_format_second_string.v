module top;
  integer a;
  initial $fdisplay(1, "%h", a, " and %y");
endmodule
