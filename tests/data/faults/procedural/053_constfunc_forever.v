// expect: 5: error: Constant function 'f' did not finish within 1000000 statements
module top;
  function integer f;
    input integer n;
    forever f = n;
  endfunction
  localparam P = f(1);
  wire [P:0] w;
endmodule
