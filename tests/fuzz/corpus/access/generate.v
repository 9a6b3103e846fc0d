module leaf #(parameter W = 4) (input [W-1:0] a, output [W-1:0] y);
  assign y = ~a;
endmodule
module top;
  parameter N = 3;
  localparam [7:0] K = 8'hA5;
  genvar i;
  wire [3:0] w [0:N-1];
  wire [3:0] o [0:N-1];
  generate
    for (i = 0; i < N; i = i + 1) begin : g
      leaf #(.W(4)) u (.a(w[i]), .y(o[i]));
      if (i == 1) begin : odd
        wire t = w[i][0] ^ K[i];
      end else begin : even
        reg r;
      end
    end
    case (N)
      3: begin : three
        wire [N:0] c = {N+1{1'b1}};
      end
      default: ;
    endcase
  endgenerate
  leaf #(2) arr [1:0] (.a(4'b1010), .y());
  defparam g[0].u.W = 4;
endmodule
