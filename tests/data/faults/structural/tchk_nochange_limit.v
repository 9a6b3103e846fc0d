module ff(input d, clk, output q);
  wire w;
  specify
    $nochange(posedge clk, d, 0, w);
  endspecify
endmodule
// expect: 4: error: Timing check limit(s) must be constant
