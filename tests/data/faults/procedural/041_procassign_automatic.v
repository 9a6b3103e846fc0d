module top;
  task automatic t;
    reg r;
    assign r = 1'b0;
  endtask
endmodule
