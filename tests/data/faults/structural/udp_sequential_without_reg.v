primitive latch (q, d, en);
  output q;
  input d, en;
  table
    0 1 : ? : 0;
    1 1 : ? : 1;
    ? 0 : ? : -;
  endtable
endprimitive
module top;
  wire q, d, en;
  latch l (q, d, en);
endmodule
// expect: 2: error: Sequential UDP's must have a reg output.
