// expect: 5: error: System function  may not be used in a constant functions.
module top;
  function integer f;
    input integer n;
    f = $random + n;
  endfunction
  parameter P = f(1);
endmodule
