#!/usr/bin/env python3
"""$clog2 of constant arguments, as iverilog -g2005 computes it, for the
-2005 mode's test (tests/unit/tools/test_tarn_eval_2005.cpp).

Arguments: 0, 1, each power of two from 2 to 2**100 and its neighbours,
random values up to 200 bits, decimal, hexadecimal and signed forms.
Writes one line per argument: the argument's text, a tab, the value
iverilog gives to a localparam integer of $clog2 of it.

Usage: clog2.py > clog2.tsv      (needs iverilog and vvp)
"""
import os
import random
import subprocess
import sys
import tempfile


def arguments():
    rnd = random.Random(2005)
    args = ["0", "1", "32'd0", "1'b1", "8'sd3", "-1"]
    for k in range(1, 101):
        for v in (2 ** k - 1, 2 ** k, 2 ** k + 1):
            if v > 1:
                width = max(v.bit_length(), 1)
                args.append("%d'h%x" % (width, v) if width > 31 else str(v))
    for _ in range(20):
        width = rnd.randint(33, 200)
        args.append("%d'h%x" % (width, rnd.getrandbits(width) | 1 << (width - 1)))
    seen, out = set(), []
    for a in args:
        if a not in seen:
            seen.add(a)
            out.append(a)
    return out


def main():
    args = arguments()
    lines = ["module clog2;"]
    for i, a in enumerate(args):
        lines.append("  localparam integer P%d = $clog2(%s);" % (i, a))
    lines.append("  initial begin")
    for i in range(len(args)):
        lines.append('    $display("R%d %%0d", P%d);' % (i, i))
    lines += ["  end", "endmodule", ""]
    with tempfile.TemporaryDirectory() as tmp:
        src, exe = os.path.join(tmp, "t.v"), os.path.join(tmp, "t.vvp")
        with open(src, "w") as f:
            f.write("\n".join(lines))
        subprocess.run(["iverilog", "-g2005", "-o", exe, src], check=True)
        out = subprocess.run(["vvp", "-n", exe], check=True, capture_output=True, text=True).stdout
    values = {}
    for line in out.splitlines():
        if line.startswith("R"):
            i, v = line[1:].split(" ", 1)
            values[int(i)] = v
    for i, a in enumerate(args):
        sys.stdout.write("%s\t%s\n" % (a, values[i]))


if __name__ == "__main__":
    main()
