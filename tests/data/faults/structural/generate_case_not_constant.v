module top;
  wire [1:0] s;
  generate
    case (s)
      0: begin : g0 wire w; end
      default: begin : gd wire w; end
    endcase
  endgenerate
endmodule
// expect: 4: error: Illegal expression in generate case statement
