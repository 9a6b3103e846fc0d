module ff(input d, clk, output q);
  wire inner;
  specify
    (posedge clk => (q +: inner)) = 1;
  endspecify
endmodule
// expect: 4: error: Reference to wire 'inner' is not a module input or inout
