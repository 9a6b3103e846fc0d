// expect: 8: error: Illegal argument passed to port 1 (input) of task 't'
module top;
  event e;
  task t;
    input a;
    ;
  endtask
  initial t(e);
endmodule
