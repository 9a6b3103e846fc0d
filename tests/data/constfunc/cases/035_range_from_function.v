module top;
  function integer width_for;
    input integer states;
    for (width_for = 1; (1 << width_for) < states; width_for = width_for + 1) ;
  endfunction
  localparam W = width_for(11);
  reg [W-1:0] state;
  parameter P = W;
  parameter [W-1:0] Q = 11;
endmodule
