module top;
  function f;
    input a;
    f = a;
  endfunction
  initial disable f;
endmodule
