module top;
  function integer f;
    input integer n;
    f = $random + n;
  endfunction
  parameter P = f(1);
endmodule
