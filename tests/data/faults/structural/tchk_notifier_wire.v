module ff(input d, clk, output q);
  wire notify;
  specify
    $hold(posedge clk, d, 1, notify);
  endspecify
endmodule
// expect: 4: error: Timing check notify variable 'notify' must be a scalar reg
