module top;
  function integer collatz;
    input integer n;
    begin : run
      collatz = 0;
      forever begin
        if (n == 1) disable run;
        n = n % 2 ? 3 * n + 1 : n / 2;
        collatz = collatz + 1;
      end
    end
  endfunction
  parameter P = collatz(27);
endmodule
