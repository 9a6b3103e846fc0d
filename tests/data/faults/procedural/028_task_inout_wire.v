// expect: 8: error: Reference to name 'w' is not a legal reg or variable lvalue
module top;
  wire w;
  task t;
    inout io;
    io = ~io;
  endtask
  initial t(w);
endmodule
