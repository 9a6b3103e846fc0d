`define W 8
`define MAX(a, b) ((a) > (b) ? (a) : (b))
`ifdef NOPE
  junk
`elsif W
module m #(parameter P = `MAX(`W, 4)) (input [P-1:0] a);
`else
`endif
  wire \esc[0] = a[0]; // line comment
  /* block */ assign x = 32'hDEAD_beef + 1'bz;
endmodule
`undef W
`line 100 "other.v" 0
`timescale 1ns / 10ps
`default_nettype none
`resetall
