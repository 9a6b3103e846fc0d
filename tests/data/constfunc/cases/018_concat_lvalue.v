module top;
  function [11:0] split;
    input [11:0] v;
    reg [3:0] hi;
    reg [7:0] lo;
    begin
      {hi, lo} = v;
      split = {lo, hi};
    end
  endfunction
  parameter P = split(12'hABC);
endmodule
