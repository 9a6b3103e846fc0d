module top;
  function integer max3;
    input integer a, b, c;
    if (a >= b && a >= c) max3 = a;
    else if (b >= c) max3 = b;
    else max3 = c;
  endfunction
  parameter P = max3(3, 9, 4);
  parameter Q = max3(10, 2, 4);
  parameter R = max3(1, 2, 40);
endmodule
