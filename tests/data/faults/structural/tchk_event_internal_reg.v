module ff(input d, clk, output q);
  integer count;
  specify
    $hold(posedge clk, count, 1);
  endspecify
endmodule
// expect: 4: error: Specify  timing check variable must be a port
