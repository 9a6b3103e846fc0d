module top;
  wire c;
  generate
    if (c) begin : g
      wire w;
    end
  endgenerate
endmodule
// expect: 4: error: Illegal condition expression in generate if statement
