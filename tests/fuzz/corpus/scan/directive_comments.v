// Directive lines as a netlist generator writes them: each part annotated
// with block comments, each line ending in a line comment, some comments
// before the directive and some running on to the next line.
/* generated */ `timescale /* unit */ 1ns /* precision */ / 10ps // from the flow
`default_nettype /* no implicit nets */ none // checked below
`include /* shared settings */ "dc_defs.vh" // DC_DEPTH
/* pad ring */ `celldefine // library cell
`unconnected_drive /* floating inputs */ pull1 // pulled up
module dc_pad (input wire pad, input wire en, output wire core);
    assign core = en & pad;
endmodule
`nounconnected_drive /* back to none */
`endcelldefine // end of cell
`define /* width of the bus */ DC_WIDTH 8 // bits
`ifdef /* only when */ DC_WIDTH // known
`ifndef // the guard, named
        /* on the next line */ DC_GUARD
`define DC_GUARD
`endif /* DC_GUARD */
`elsif /* never */ DC_NOT_DEFINED
`define DC_WIDTH 4
`else /* never */
`define DC_WIDTH 2
`endif // DC_WIDTH
`undef /* done with */ DC_GUARD // gone
`default_nettype /* back to */ wire // implicit nets again
module dc_top (input [`DC_WIDTH-1:0] a, input en, output [`DC_WIDTH-1:0] y, output core);
    reg [`DC_WIDTH-1:0] hist [0:`DC_DEPTH-1];
    dc_pad u_pad (.pad(a[0]), .en(en), .core(core));
    assign y = ~a ^ hist[0];
`ifdef DC_GUARD
    initial $display("guard left defined");
`endif
endmodule
`resetall /* all settings back */ // done
