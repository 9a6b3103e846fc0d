module top;
  task automatic t;
    reg r;
    r <= 1'b1;
  endtask
endmodule
