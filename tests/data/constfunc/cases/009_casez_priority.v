module top;
  function [2:0] prio;
    input [7:0] req;
    casez (req)
      8'b1???????: prio = 7;
      8'b01??????: prio = 6;
      8'b001?????: prio = 5;
      8'b0001????: prio = 4;
      8'b00001???: prio = 3;
      8'b000001??: prio = 2;
      8'b0000001?: prio = 1;
      default: prio = 0;
    endcase
  endfunction
  parameter P = prio(8'b00010110);
  parameter Q = prio(8'b10000000);
  parameter R = prio(8'b00000001);
endmodule
