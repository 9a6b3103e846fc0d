module top;
  function [63:0] pow;
    input [63:0] base;
    input integer n;
    begin
      pow = 1;
      repeat (n) pow = pow * base;
    end
  endfunction
  parameter P = pow(3, 20);
  parameter Q = pow(7, 0);
endmodule
