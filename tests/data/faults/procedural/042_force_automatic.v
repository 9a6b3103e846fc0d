// expect: 6: error: Illegal right hand side of force statement; cannot reference variable from automatic task/function
module top;
  reg q;
  task automatic t;
    input a;
    force q = a;
  endtask
endmodule
