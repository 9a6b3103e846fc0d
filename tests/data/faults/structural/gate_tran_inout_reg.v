module top;
  wire a;
  reg b;
  tran t (a, b);
endmodule
// expect: 4: error: Connection to inout terminal 1 must be a net
