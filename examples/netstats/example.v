// A small design for netstats: counter drives its output, spare is never
// read, dangling is never driven.
module counter(input clk, input rst, output reg [3:0] q);
    always @(posedge clk or posedge rst)
        if (rst) q <= 4'd0;
        else q <= q + 4'd1;
endmodule

module top(input clk, input rst, output [3:0] count, output any);
    wire [3:0] value;
    wire spare, dangling;
    wire [1:0] pair;
    counter c(.clk(clk), .rst(rst), .q(value));
    assign count = value;
    assign spare = clk;
    assign any = |value | dangling;
    and g(pair[0], clk, rst);
    assign pair[1] = pair[0];
endmodule
