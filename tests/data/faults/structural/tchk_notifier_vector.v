module ff(input d, clk, output q);
  reg [1:0] notify;
  specify
    $setup(d, posedge clk, 1, notify);
  endspecify
endmodule
// expect: 4: error: Timing check notify variable 'notify' must be a scalar reg
