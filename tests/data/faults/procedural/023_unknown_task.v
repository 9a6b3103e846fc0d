// expect: 3: error: Illegal task call to 'nosuch'
module top;
  initial nosuch(1);
endmodule
