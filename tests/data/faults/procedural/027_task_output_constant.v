module top;
  task t;
    output o;
    o = 1;
  endtask
  initial t(1'b1);
endmodule
