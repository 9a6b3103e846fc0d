module top;
  function integer first_set;
    input [31:0] v;
    integer i;
    begin
      first_set = -1;
      begin : search
        for (i = 0; i < 32; i = i + 1)
          if (v[i]) begin
            first_set = i;
            disable search;
          end
      end
    end
  endfunction
  parameter P = first_set(32'h00F00000);
  parameter Q = first_set(0);
endmodule
