// Hierarchy, parameters, arrays of instances and generate scopes.
module leaf #(parameter W = 2, parameter real SCALE = 0.5) (input [W-1:0] a, output [W-1:0] y);
    assign y = ~a;
endmodule

module mid #(parameter N = 2) (input [N*2-1:0] i, output [N*2-1:0] o);
    leaf #(.W(2)) cells [N-1:0] (.a(i), .y(o));
    genvar g;
    generate
        for (g = 0; g < N; g = g + 1) begin : lane
            wire [1:0] t;
            leaf #(2, 1.25) u (.a(i[2*g+1:2*g]), .y(t));
        end
        if (N > 1) begin : wide
            localparam M = N - 1;
        end
    endgenerate
endmodule

module top;
    wire [5:0] in, out;
    wire [1:0] spare;
    mid #(.N(3)) m (.i(in), .o(out));
    leaf l0 (.a({in[0], 1'b1}), .y(spare));
    leaf #(.W(1)) l1 (.a(in[5]), .y());
endmodule
