// expect: 4: error: No signals referenced in statement with implicit sensitivity list
module top;
  reg r;
  always @* r = 1'b1;
endmodule
