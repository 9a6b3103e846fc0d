module top;
  function automatic integer rlog2;
    input integer n;
    rlog2 = n <= 1 ? 0 : 1 + rlog2(n / 2);
  endfunction
  parameter P = rlog2(1 << 20);
  parameter Q = rlog2(5);
endmodule
