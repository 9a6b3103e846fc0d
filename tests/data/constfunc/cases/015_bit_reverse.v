module top;
  function [7:0] rev;
    input [7:0] v;
    integer i;
    for (i = 0; i < 8; i = i + 1) rev[7 - i] = v[i];
  endfunction
  parameter P = rev(8'b11010010);
  parameter Q = rev(8'h01);
endmodule
