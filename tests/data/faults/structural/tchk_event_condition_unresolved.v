module ff(input d, clk, output q);
  specify
    $setup(d, posedge clk &&& nosuch, 1);
  endspecify
endmodule
// expect: 3: error: Name 'nosuch' could not be resolved
// expect: 3: error: Illegal timing check event condition expression
