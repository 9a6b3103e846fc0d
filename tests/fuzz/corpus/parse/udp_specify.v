primitive p(q, a, b); output q; input a, b; table 0 ? : 0; 1 0 : 1; 1 1 : 0; endtable endprimitive
module m; wire q, a, b; p #(1, 2) g [1:0] (q, a, b); specify (a => q) = 1; endspecify endmodule
