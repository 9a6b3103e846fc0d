// expect: 8: error: Reference to name 'w' is not a legal reg or variable lvalue
module top;
  wire w;
  task t;
    output o;
    o = 1;
  endtask
  initial t(w);
endmodule
