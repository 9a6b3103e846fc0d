module top;
  function integer tri_num;
    input integer n;
    begin : body
      integer k, acc;
      acc = 0;
      for (k = 1; k <= n; k = k + 1) acc = acc + k;
      tri_num = acc;
    end
  endfunction
  parameter P = tri_num(100);
endmodule
