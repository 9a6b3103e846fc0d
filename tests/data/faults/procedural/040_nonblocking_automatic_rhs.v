module top;
  reg q;
  task automatic t;
    input a;
    q <= a;
  endtask
endmodule
