// expect: 5: error: Variable nosuch is undefined.
module top;
  function integer f;
    input integer n;
    f = n + nosuch;
  endfunction
  parameter P = f(1);
endmodule
