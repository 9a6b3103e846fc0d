// expect: 6: error: Illegal task call to 'u'
module sub;
endmodule
module top;
  sub u();
  initial u;
endmodule
