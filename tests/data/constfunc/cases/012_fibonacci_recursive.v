module top;
  function automatic integer fib;
    input integer n;
    if (n < 2) fib = n;
    else fib = fib(n - 1) + fib(n - 2);
  endfunction
  parameter P = fib(15);
  parameter Q = fib(1);
endmodule
