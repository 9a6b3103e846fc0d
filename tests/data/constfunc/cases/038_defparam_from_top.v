// check: m.s.R
module top;
  mid m();
  defparam m.s.K = 5;
endmodule
module mid;
  leaf s();
endmodule
module leaf;
  parameter K = 2;
  function [31:0] pow2sum;
    input integer k;
    integer i;
    begin
      pow2sum = 0;
      for (i = 0; i <= k; i = i + 1) pow2sum = pow2sum + (1 << i);
    end
  endfunction
  localparam R = pow2sum(K);
endmodule
