module top;
  function integer flog2;
    input integer x;
    begin
      flog2 = -1;
      while (x > 0) begin
        flog2 = flog2 + 1;
        x = x / 2;
      end
    end
  endfunction
  parameter P = flog2(1);
  parameter Q = flog2(255);
  parameter R = flog2(256);
  parameter S = flog2(0);
endmodule
