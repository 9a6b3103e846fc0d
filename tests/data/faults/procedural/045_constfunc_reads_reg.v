module top;
  reg r;
  function integer f;
    input integer n;
    f = n + r;
  endfunction
  parameter P = f(1);
endmodule
