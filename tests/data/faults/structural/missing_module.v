module top;
  wire a;
  nothere u1 (a);
endmodule
// expect: 3: error: Could not find module/primitive 'nothere'
