module top;
  function [31:0] nibrev;
    input [31:0] v;
    integer i;
    for (i = 0; i < 8; i = i + 1) nibrev[i*4 +: 4] = v[(7-i)*4 +: 4];
  endfunction
  function [31:0] down;
    input [31:0] v;
    begin
      down = 0;
      down[31 -: 8] = v[7:0];
    end
  endfunction
  parameter P = nibrev(32'h12345678);
  parameter Q = down(32'h000000A5);
endmodule
