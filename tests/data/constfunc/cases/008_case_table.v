module top;
  function [7:0] prime;
    input [2:0] i;
    case (i)
      3'd0: prime = 2;
      3'd1: prime = 3;
      3'd2: prime = 5;
      3'd3: prime = 7;
      3'd4, 3'd5: prime = 11;
      default: prime = 8'hff;
    endcase
  endfunction
  parameter P = prime(3);
  parameter Q = prime(5);
  parameter R = prime(7);
endmodule
