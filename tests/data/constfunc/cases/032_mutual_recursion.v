module top;
  function automatic integer is_even;
    input integer n;
    is_even = n == 0 ? 1 : is_odd(n - 1);
  endfunction
  function automatic integer is_odd;
    input integer n;
    is_odd = n == 0 ? 0 : is_even(n - 1);
  endfunction
  parameter P = is_even(10);
  parameter Q = is_odd(7);
endmodule
