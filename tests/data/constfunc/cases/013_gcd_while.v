module top;
  function integer gcd;
    input integer a, b;
    integer t;
    begin
      while (b != 0) begin
        t = b;
        b = a % b;
        a = t;
      end
      gcd = a;
    end
  endfunction
  parameter P = gcd(1071, 462);
  parameter Q = gcd(17, 5);
endmodule
