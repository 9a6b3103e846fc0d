// expect: 7: error: Illegal operand of disable statement (must be a task or named block)
module top;
  function f;
    input a;
    f = a;
  endfunction
  initial disable f;
endmodule
