// expect: 5: error: Illegal left hand side of procedural assign; cannot reference variable from automatic task/function
module top;
  task automatic t;
    reg r;
    assign r = 1'b0;
  endtask
endmodule
