module ff(input d, clk, output q);
  specify
    $width(posedge clk, 5, d);
  endspecify
endmodule
// expect: 3: error: Illegal threshold expression
