module ff(input d, clk, output q);
  specify
    $setup(d, posedge clk, d);
  endspecify
endmodule
// expect: 3: error: Timing check limit(s) must be constant
