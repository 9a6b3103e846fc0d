// expect: 7: error: Illegal task call to 'f'
module top;
  function f;
    input a;
    f = a;
  endfunction
  initial f(1'b0);
endmodule
