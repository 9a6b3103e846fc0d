module top;
  function integer half;
    input integer n;
    half = n / 2;
  endfunction
  parameter N = 10;
  genvar g;
  generate
    for (g = 0; g < half(N); g = g + 1) begin : lane
      wire w;
    end
  endgenerate
  parameter [31:0] P = half(N) * half(N + 3);
endmodule
