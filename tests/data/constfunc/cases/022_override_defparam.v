// check: u.R
module top;
  sub #(.N(3)) u();
  defparam u.N = 9;
endmodule
module sub;
  parameter N = 1;
  function integer tri_num;
    input integer n;
    integer k;
    begin
      tri_num = 0;
      for (k = 1; k <= n; k = k + 1) tri_num = tri_num + k;
    end
  endfunction
  localparam R = tri_num(N);
endmodule
