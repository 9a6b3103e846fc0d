module top;
  wire w;
  task t;
    inout io;
    io = ~io;
  endtask
  initial t(w);
endmodule
