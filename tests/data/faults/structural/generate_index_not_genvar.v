module top;
  integer i;
  generate
    for (i = 0; i < 2; i = i + 1) begin : g
      wire w;
    end
  endgenerate
endmodule
// expect: 4: error: Generate for loop index variable 'i' must be a genvar
