module top;
  function integer digits;
    input integer v;
    begin
      digits = 0;
      while (v > 0) begin
        digits = digits + v % 10;
        v = v / 10;
      end
    end
  endfunction
  parameter P = digits(987654321);
endmodule
