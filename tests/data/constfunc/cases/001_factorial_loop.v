module top;
  function integer fact;
    input integer n;
    integer i;
    begin
      fact = 1;
      for (i = 2; i <= n; i = i + 1) fact = fact * i;
    end
  endfunction
  parameter P = fact(5);
  parameter Q = fact(12);
endmodule
