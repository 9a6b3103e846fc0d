module top;
  initial $foo(1);
endmodule
