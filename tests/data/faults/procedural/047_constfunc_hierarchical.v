module top;
  reg r;
  function integer f;
    input integer n;
    f = top.r + n;
  endfunction
  parameter P = f(1);
endmodule
