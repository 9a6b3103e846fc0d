module top;
  genvar i;
  generate
    for (i = 0; i < 2; i = i + 1) begin : a
      for (i = 0; i < 2; i = i + 1) begin : b
        wire w;
      end
    end
  endgenerate
endmodule
// expect: 5: error: Genvar 'i' is already being used in an earlier generate for loop
// expect: 5: error: Genvar 'i' is already being used in an earlier generate for loop
