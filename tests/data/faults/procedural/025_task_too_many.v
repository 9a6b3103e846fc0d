// expect: 7: error: Too many parameters passed to task 't'
module top;
  task t;
    input a;
    ;
  endtask
  initial t(1, 2);
endmodule
