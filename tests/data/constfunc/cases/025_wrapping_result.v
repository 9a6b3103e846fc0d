module top;
  function [7:0] acc;
    input integer n;
    integer i;
    begin
      acc = 0;
      for (i = 0; i < n; i = i + 1) acc = acc + 8'd37;
    end
  endfunction
  parameter P = acc(10);
endmodule
