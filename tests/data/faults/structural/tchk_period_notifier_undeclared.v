module ff(input clk, output q);
  specify
    $period(posedge clk, 10, nonotify);
  endspecify
endmodule
// expect: 3: error: Timing check notify variable 'nonotify' must be a scalar reg
