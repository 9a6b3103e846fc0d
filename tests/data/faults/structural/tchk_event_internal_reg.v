module ff(input d, clk, output q);
  integer count;
  specify
    $hold(posedge clk, count, 1);
  endspecify
endmodule
