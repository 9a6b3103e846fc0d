// Register addresses of im_regs.
`define IM_CTRL 4'h0
`define IM_STAT 4'h4
