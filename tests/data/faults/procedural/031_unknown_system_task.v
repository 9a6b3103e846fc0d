// expect: 3: error: Illegal call to unknown system task '$foo'
module top;
  initial $foo(1);
endmodule
