module top;
  loop u ();
endmodule
module loop;
  loop again ();
endmodule
// expect: 5: error: Illegal recursive instantiation of module 'loop'
