module top;
  function [7:0] crc8;
    input [7:0] data;
    input [7:0] crc;
    integer i;
    reg fb;
    begin
      crc8 = crc;
      for (i = 7; i >= 0; i = i - 1) begin
        fb = crc8[7] ^ data[i];
        crc8 = {crc8[6:0], 1'b0};
        if (fb) crc8 = crc8 ^ 8'h07;
      end
    end
  endfunction
  parameter P = crc8(8'hC2, 8'h00);
  parameter Q = crc8(8'h31, crc8(8'h32, 8'hFF));
endmodule
