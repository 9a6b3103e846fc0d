// expect: 6: error: Non-local identifier 'top.r' may not be used in a constant functions.
module top;
  reg r;
  function integer f;
    input integer n;
    f = top.r + n;
  endfunction
  parameter P = f(1);
endmodule
