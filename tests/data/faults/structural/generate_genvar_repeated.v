module top;
  genvar i;
  generate
    for (i = 0; i < 4; i = i) begin : g
      wire w;
    end
  endgenerate
endmodule
// expect: 4: error: Genvar 'i' updated to value 0 which has already been processed
