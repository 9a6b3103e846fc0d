// expect: 5: error: Illegal right hand side of continuous assign
module top;
  event e;
  wire w;
  assign w = e;
endmodule
