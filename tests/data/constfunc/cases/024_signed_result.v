module top;
  function signed [15:0] neg;
    input signed [15:0] v;
    neg = -v - 3;
  endfunction
  function integer absdiff;
    input integer a, b;
    absdiff = a > b ? a - b : b - a;
  endfunction
  parameter P = neg(100);
  parameter Q = absdiff(3, 250);
  parameter signed [19:0] R = neg(-7) + neg(5);
endmodule
