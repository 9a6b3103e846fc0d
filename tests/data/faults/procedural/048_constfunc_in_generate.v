// expect: 5: error: Constant function declarations in generate scope are illegal (Verilog 1364-2001 LRM 10.3.5).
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
