module top;
  function integer clz;
    input [15:0] v;
    integer i;
    reg found;
    begin
      clz = 0;
      found = 0;
      for (i = 15; i >= 0; i = i - 1) begin
        if (v[i]) found = 1;
        if (!found) clz = clz + 1;
      end
    end
  endfunction
  parameter P = clz(16'h0F00);
  parameter Q = clz(16'h0000);
  parameter R = clz(16'h8000);
endmodule
