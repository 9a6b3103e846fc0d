module ff(input d, clk, output q);
  parameter P = 1;
  specify
    $setup(P, posedge clk, 1);
  endspecify
endmodule
