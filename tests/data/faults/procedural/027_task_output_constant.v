// expect: 7: error: Illegal argument passed to port 1 (output) of task 't'
module top;
  task t;
    output o;
    o = 1;
  endtask
  initial t(1'b1);
endmodule
