module top;
  wire w;
  task t;
    output o;
    o = 1;
  endtask
  initial t(w);
endmodule
