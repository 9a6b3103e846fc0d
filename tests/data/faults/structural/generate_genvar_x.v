module top;
  genvar i;
  generate
    for (i = 1'bx; i < 4; i = i + 1) begin : g
      wire w;
    end
  endgenerate
endmodule
// expect: 4: error: Genvar 'i' initialized to indefinite value 1'bx
