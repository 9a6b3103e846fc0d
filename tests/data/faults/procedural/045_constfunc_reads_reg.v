// expect: 6: error: Non-local identifier 'r' may not be used in a constant function (Verilog 1364-2001 LRM 10.3.5).
module top;
  reg r;
  function integer f;
    input integer n;
    f = n + r;
  endfunction
  parameter P = f(1);
endmodule
