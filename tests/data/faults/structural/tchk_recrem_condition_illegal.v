module ff(input d, clk, rst, output q);
  reg notify;
  specify
    $recrem(posedge rst, posedge clk, 1, 1, notify, , nosuch);
  endspecify
endmodule
// expect: 4: error: Name 'nosuch' could not be resolved
// expect: 4: error: Illegal timecheck condition expression
