module ff(input a, b, output q);
  specify
    $fullskew(posedge a, negedge b, 1, 1, , a);
  endspecify
endmodule
// expect: 3: error: Illegal event based flag expression
