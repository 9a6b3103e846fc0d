module top;
  reg q;
  task automatic t;
    input c;
    q <= @(posedge c) 1'b1;
  endtask
endmodule
