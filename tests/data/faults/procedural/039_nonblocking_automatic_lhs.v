// expect: 5: error: Illegal left hand side of nonblocking assignment; cannot reference variable from automatic task/function
module top;
  task automatic t;
    reg r;
    r <= 1'b1;
  endtask
endmodule
