// args: -top nosuchtop
module top;
endmodule
// expect: 0: error: Top level design unit nosuchtop not found
