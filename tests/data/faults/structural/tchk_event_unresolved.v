module ff(input d, clk, output q);
  specify
    $hold(posedge clock, d, 1);
  endspecify
endmodule
// expect: 3: error: Name 'clock' could not be resolved
// expect: 3: error: Illegal timing check event expression
