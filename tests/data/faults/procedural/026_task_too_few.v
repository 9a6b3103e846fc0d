module top;
  task t;
    input a, b;
    ;
  endtask
  initial t(1);
endmodule
