module top;
  function automatic integer fact;
    input integer n;
    fact = n <= 1 ? 1 : n * fact(n - 1);
  endfunction
  parameter P = fact(10);
  parameter Q = fact(0);
endmodule
