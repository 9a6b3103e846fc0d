`begin_keywords "1364-2001"
module m(input uwire);
endmodule
`end_keywords
`pragma protect begin
module t; uwire [3:0] u; localparam L = $clog2(17); endmodule
