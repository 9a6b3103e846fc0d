module top;
    wire y;
    assign y = missing_net;
endmodule
