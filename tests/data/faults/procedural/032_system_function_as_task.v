// expect: 3: error: Call to system task '$random' is unsupported
module top;
  initial $random;
endmodule
