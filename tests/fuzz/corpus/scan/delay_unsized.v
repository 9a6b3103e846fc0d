// Test bench stimulus: intra-assignment delays followed by unsized based
// values, with and without blanks between the delay and the base.
`timescale 1ns / 1ns
module du_bench;
    reg [31:0] word;
    reg [7:0]  byte_r;
    integer    count;

    initial begin
        word = #1 'h00010203;
        count = # 9_7 'D 3;
        byte_r <= #2'b1010;
        word = #(3) 'o17;
        #4 word = 8 'hFF + 'd1;
        byte_r = #5 'hz;
        $display("%h %0d %b", word, count, byte_r);
    end
endmodule
