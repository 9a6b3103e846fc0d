module top;
  generate
    if (1) begin : g
      function integer f;
        input integer n;
        f = n;
      endfunction
      localparam P = f(1);
    end
  endgenerate
endmodule
