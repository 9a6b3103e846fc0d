// expect: 6: error: Illegal right hand side of nonblocking assignment; cannot reference variable from automatic task/function
module top;
  reg q;
  task automatic t;
    input a;
    q <= a;
  endtask
endmodule
