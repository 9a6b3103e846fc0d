module p (input clk, input [7:0] d, output reg [7:0] q);
  integer i, k [0:3];
  real r;
  time t;
  reg [7:0] mem [0:15];
  event e;
  (* keep = 1, note = "x" *) reg [3:0] s;
  function automatic [7:0] f(input [7:0] x, input integer n);
    integer j;
    begin
      f = x;
      for (j = 0; j < n; j = j + 1) f = {f[6:0], f[7]};
    end
  endfunction
  task tk(input [7:0] v, output [7:0] o);
    begin : blk
      reg tmp;
      #1 o = v + 8'sd3;
      disable blk;
    end
  endtask
  initial begin
    r = 1.5e3; t = $time; i = -7;
    mem[2] = 8'bx1z0_1010;
    fork #2 -> e; @(e) q = 0; join
    repeat (2) @(posedge clk) q <= d;
    wait (q == 0) q = 1;
    while (i < 0) i = i + 1;
    forever begin #5 $display("%d %s", q, "s"); if (q) break_out; end
  end
  always @(posedge clk or negedge d[0]) begin
    case (d[1:0])
      2'b00: q <= f(d, 2);
      2'b01, 2'b10: tk(d, q);
      default: q <= mem[d[3:0]][d[2 +: 3]] ? d[7 -: 4] : s;
    endcase
    casez (d) 8'b1???????: q = -d; default: ; endcase
    assign q = d; deassign q;
    force s = 4'hf; release s;
    if (d > 3) q = d >> 1; else if (d < 2) q = d <<< 2; else q = d ** 2;
  end
  task break_out; ; endtask
endmodule
