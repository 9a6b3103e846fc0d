// expect: 7: error: Constant function 'f' did not finish within 1000000 statements
module top;
  function integer f;
    input integer n;
    begin
      f = 0;
      while (n > 0) f = f + 1;
    end
  endfunction
  parameter P = f(1);
endmodule
