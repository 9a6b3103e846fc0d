module top;
  function automatic integer f;
    input integer n;
    f = f(n + 1);
  endfunction
  parameter P = f(0);
endmodule
