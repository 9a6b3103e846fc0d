// args: -Gtop.L=5
module top;
  localparam L = 1;
endmodule
// expect: 0: warning: -G parameter 'top.L' is not a parameter of any top level design unit
