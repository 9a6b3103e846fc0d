module top;
  function [7:0] partial;
    input [3:0] v;
    partial[3:0] = v;
  endfunction
  parameter P = partial(4'hA);
endmodule
