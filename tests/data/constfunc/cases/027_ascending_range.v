module top;
  function [0:7] asc;
    input [0:7] v;
    integer i;
    for (i = 0; i < 8; i = i + 1) asc[i] = v[7 - i];
  endfunction
  function [0:7] head;
    input [0:7] v;
    begin
      head = 8'h00;
      head = {v[4:7], 4'b1001};
      head[0] = v[7];
    end
  endfunction
  parameter P = asc(8'b11100010);
  parameter Q = head(8'hA5);
endmodule
