`timescale 1ns/10ps
primitive mux2 (y, s, a, b);
  output y; input s, a, b;
  table
    0 0 ? : 0;
    0 1 ? : 1;
    1 ? 0 : 0;
    1 ? 1 : 1;
  endtable
endprimitive
primitive dff (q, d, c);
  output q; reg q; input d, c;
  initial q = 1'b0;
  table
    0 (01) : ? : 0;
    1 (01) : ? : 1;
    ? (1?) : ? : -;
    * ?    : ? : -;
  endtable
endprimitive
module cel (input a, b, s, output y);
  wire n;
  mux2 m (n, s, a, b);
  and #(1:2:3, 2) g1 (y, n, a);
  nmos #1 sw [1:0] ({y, n}, {a, b}, s);
  specify
    specparam tpd = 1.5, th = 0.2;
    (a, b *> y) = (tpd, tpd);
    if (s) (s => y) = 2;
    (posedge s => (y +: a)) = (1, 2, 3);
    $setup(a, posedge s, th);
    $hold(posedge s, b, th, ntf);
    $width(negedge s, 3);
    pulsestyle_onevent y;
    showcancelled y;
  endspecify
  reg ntf;
endmodule
