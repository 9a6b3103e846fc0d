module top;
  task t;
    input a;
    ;
  endtask
  initial t(1, 2);
endmodule
