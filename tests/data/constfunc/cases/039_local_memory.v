module top;
  function [15:0] sieve_count;
    input integer limit;
    reg composite [0:127];
    integer i, j;
    begin
      for (i = 0; i < 128; i = i + 1) composite[i] = 1'b0;
      sieve_count = 0;
      for (i = 2; i < limit; i = i + 1)
        if (!composite[i]) begin
          sieve_count = sieve_count + 1;
          for (j = i * i; j < limit; j = j + i) composite[j] = 1'b1;
        end
    end
  endfunction
  function [7:0] table_sum;
    input integer n;
    reg [7:0] t [3:0];
    integer k;
    begin
      for (k = 0; k < 4; k = k + 1) t[k] = n + k;
      table_sum = t[0] ^ t[1] ^ t[2] ^ t[3];
    end
  endfunction
  parameter P = sieve_count(100);
  parameter Q = table_sum(45);
endmodule
