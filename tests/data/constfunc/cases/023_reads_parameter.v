module top;
  parameter SCALE = 6;
  localparam OFFSET = 4;
  function integer scaled;
    input integer x;
    scaled = x * SCALE + OFFSET;
  endfunction
  parameter P = scaled(7);
endmodule
