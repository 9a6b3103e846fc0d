module ff(input a, b, output q);
  specify
    $timeskew(posedge a, negedge b, 1, , 1, b);
  endspecify
endmodule
// expect: 3: error: Illegal remain active flag expression
