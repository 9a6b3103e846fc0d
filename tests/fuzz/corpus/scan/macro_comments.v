// Macro bodies written over several lines with comments in them: a line
// comment ending in a backslash continues the body (the comment is no part
// of it), and a block comment may run over lines of the body.
`define MC_CHECK(sig, msg) \
    always @(sig) begin // watch the signal \
        if (sig === 1'bx) /* unknown */ \
            $display("%m: %s", msg); // report it \
    end
`define MC_SUM3(a, b, c) ((a) + /* the second term,
   written on its own line */ (b) + (c))
`define MC_ZERO 10'd0 /* a comment that ends the body
   on the line after it */
module mc_adder (input [7:0] a, b, c, output [9:0] s, output [9:0] z);
    assign s = `MC_SUM3(a, b, c);
    assign z = `MC_ZERO;
    `MC_CHECK(a[0], "a[0] unknown")
endmodule
