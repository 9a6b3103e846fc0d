module top;
  event e;
  task t;
    input a;
    ;
  endtask
  initial t(e);
endmodule
