module top;
  function [3:0] dec;
    input [3:0] op;
    casex (op)
      4'b1xxx: dec = 4'd8;
      4'b01x1: dec = 4'd5;
      4'b01x0: dec = 4'd4;
      default: dec = 4'd0;
    endcase
  endfunction
  parameter P = dec(4'b0111);
  parameter Q = dec(4'b0100);
  parameter R = dec(4'b1010);
  parameter S = dec(4'b0010);
endmodule
