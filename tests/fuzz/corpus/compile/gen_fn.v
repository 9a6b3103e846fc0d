module m #(parameter N = 3) (input [N:0] a, output [N:0] y);
  genvar i;
  generate for (i = 0; i <= N; i = i + 1) begin : g
    if (i == 0) begin : first assign y[i] = a[i]; end
    else begin : rest xor x(y[i], a[i], y[i-1]); end
  end endgenerate
  function integer f; input integer k; f = k < 2 ? 1 : k * f(k - 1); endfunction
  localparam F = f(5);
endmodule
module top; wire [7:0] w; m #(.N(7)) u(.a(w), .y()); defparam u.N = 7; endmodule
