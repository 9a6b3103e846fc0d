module ff(input d, clk, en, output q);
  reg notify;
  specify
    $setuphold(posedge clk &&& en, d, 1, 1, notify, en, );
  endspecify
endmodule
// expect: 4: warning: Optional timestamp condition specified with explicit condition already in effect
