// The register map is chosen by a macro that names its file, as the
// configuration headers of generated IP do; the macro may name another.
`define IM_REGS_FILE "im_regs.vh"
`define IM_MAP `IM_REGS_FILE
module im_regs (input clk, input [3:0] addr, output reg [7:0] data);
`include `IM_MAP
    always @(posedge clk)
        case (addr)
            `IM_CTRL: data <= 8'h01;
            `IM_STAT: data <= 8'h02;
            default:  data <= 8'h00;
        endcase
endmodule
