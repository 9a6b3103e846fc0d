// expect: 6: error: Illegal event control in nonblocking assignment; cannot reference variable from automatic task/function
module top;
  reg q;
  task automatic t;
    input c;
    q <= @(posedge c) 1'b1;
  endtask
endmodule
