module ff(input d, clk, output q);
  reg notify, dclk;
  wire dd;
  specify
    $setuphold(posedge clk, d, 1, 1, notify, , , dclk, dd);
  endspecify
endmodule
// expect: 5: error: Delayed reference signal must be a net lvalue
