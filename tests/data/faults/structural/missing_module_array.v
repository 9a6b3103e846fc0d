module top;
  wire [3:0] a;
  nothere u [3:0] (a);
endmodule
// expect: 3: error: Could not find module/primitive 'nothere'
