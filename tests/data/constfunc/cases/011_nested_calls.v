module top;
  function integer sq;
    input integer x;
    sq = x * x;
  endfunction
  function integer sumsq;
    input integer a, b;
    sumsq = sq(a) + sq(b);
  endfunction
  function integer hyp2;
    input integer n;
    hyp2 = sumsq(n, n + 1) - sq(n - 1);
  endfunction
  parameter P = hyp2(7);
  parameter Q = sumsq(3, 4);
endmodule
