module ff(input d, clk, output q);
  parameter P = 1;
  specify
    $setup(P, posedge clk, 1);
  endspecify
endmodule
// expect: 4: error: Specify  timing check variable must be a port
