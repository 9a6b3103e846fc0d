// expect: 5: error: Constant function 'f' calls nest deeper than 1000 levels
module top;
  function automatic integer f;
    input integer n;
    f = f(n + 1);
  endfunction
  parameter P = f(0);
endmodule
