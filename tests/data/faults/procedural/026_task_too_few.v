// expect: 7: error: Too few parameters passed to task 't'
module top;
  task t;
    input a, b;
    ;
  endtask
  initial t(1);
endmodule
