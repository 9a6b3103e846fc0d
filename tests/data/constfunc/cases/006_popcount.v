module top;
  function [5:0] ones;
    input [31:0] v;
    integer i;
    begin
      ones = 0;
      for (i = 0; i < 32; i = i + 1) ones = ones + v[i];
    end
  endfunction
  parameter P = ones(32'hDEADBEEF);
  parameter Q = ones(0);
  parameter R = ones(-1);
endmodule
