// expect: 3: error: Too few parameters passed to system task '$readmemh'
module top;
  initial $readmemh;
endmodule
