// A cell library written for back-annotation: specparams and timing-check
// limits given as min:typ:max, as SDF-driven flows write them.
`timescale 1ns / 1ps

`celldefine
module DFF_MTM (Q, D, CK);
    output Q;
    input  D, CK;
    reg    q_r, notifier;
    wire   dCK, dD;
    specparam tPLH = 0.12:0.15:0.21, tPHL = 0.10:0.14:0.19;

    always @(posedge CK) q_r <= D;
    buf (Q, q_r);

    specify
        specparam tSETUP = 0.05:0.06:0.08, tHOLD = 0.01:0.02:0.03;
        (CK => Q) = (tPLH, tPHL);
        $setup(D, posedge CK, 0.05:0.06:0.08);
        $hold(posedge CK, D, tHOLD, notifier);
        $setuphold(posedge CK, D, 0:0:0, 0.01:0.02:0.03, notifier, , , dCK, dD);
        $width(posedge CK, 0.3:0.4:0.5);
        $period(posedge CK, 1:1.2:1.5, notifier);
    endspecify
endmodule
`endcelldefine

module mtm_top (input d, clk, output q);
    DFF_MTM u0 (.Q(q), .D(d), .CK(clk));
endmodule
