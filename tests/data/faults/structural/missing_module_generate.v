module top;
  generate
    if (1) begin : g
      absent u (.x(1'b0));
    end
  endgenerate
endmodule
// expect: 4: error: Could not find module/primitive 'absent'
