// args: -GWIDTH=100
module top;
  parameter WIDTH = 8;
  function integer clog2;
    input integer value;
    for (clog2 = 0; value > 1; clog2 = clog2 + 1) value = (value + 1) >> 1;
  endfunction
  localparam P = clog2(WIDTH);
endmodule
