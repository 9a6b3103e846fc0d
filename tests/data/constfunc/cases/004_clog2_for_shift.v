module top;
  function integer clog2;
    input [31:0] depth;
    integer i;
    begin
      clog2 = 32;
      for (i = 31; i >= 0; i = i - 1)
        if ((32'd1 << i) >= depth) clog2 = i;
    end
  endfunction
  parameter DEPTH = 48;
  localparam AW = clog2(DEPTH);
  parameter P = AW;
endmodule
