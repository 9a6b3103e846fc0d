module top;
  function f;
    input a;
    f = a;
  endfunction
  initial f(1'b0);
endmodule
