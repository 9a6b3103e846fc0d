// Constant values of every kind.
module values;
    parameter P_INT = 42;
    parameter P_NEG = -5;
    parameter signed [7:0] P_SNEG = -8'sd3;
    parameter [3:0] P_XZ = 4'b10xz;
    parameter [7:0] P_X = 8'hxx;
    parameter P_REAL = 2.5;
    parameter P_STR = "hi";
    parameter [99:0] P_WIDE = 100'h8_0000_0000_0000_0000_0000_0001;
    localparam L = P_INT + 1;
    reg [3:0] r;
    reg [7:0] mem [0:3];
    integer i;
    initial r = 4'bz1x0;
endmodule
