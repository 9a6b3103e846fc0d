module top;
  function integer dbl;
    input integer x;
    dbl = 2 * x + 1;
  endfunction
  localparam A = dbl(1);
  localparam B = dbl(A);
  localparam C = dbl(B);
  parameter P = dbl(C);
endmodule
