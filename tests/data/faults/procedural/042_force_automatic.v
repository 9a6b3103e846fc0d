module top;
  reg q;
  task automatic t;
    input a;
    force q = a;
  endtask
endmodule
