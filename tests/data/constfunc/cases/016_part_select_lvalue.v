module top;
  function [15:0] swap;
    input [15:0] v;
    begin
      swap[15:8] = v[7:0];
      swap[7:0] = v[15:8];
    end
  endfunction
  parameter P = swap(16'h12AB);
endmodule
