// args: -GA=6 -GB=35
module top;
  parameter A = 1;
  parameter B = 1;
  function integer lcm;
    input integer a, b;
    integer x, y, t;
    begin
      x = a;
      y = b;
      while (y != 0) begin
        t = y;
        y = x % y;
        x = t;
      end
      lcm = a / x * b;
    end
  endfunction
  parameter P = lcm(A, B);
endmodule
