module top;
  function integer clog2;
    input integer value;
    integer v;
    begin
      v = value - 1;
      clog2 = 0;
      while (v > 0) begin
        v = v >> 1;
        clog2 = clog2 + 1;
      end
    end
  endfunction
  parameter P = clog2(1);
  parameter Q = clog2(1000);
  parameter R = clog2(1024);
  parameter S = clog2(1025);
endmodule
