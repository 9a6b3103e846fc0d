#!/usr/bin/env python3
"""Cross-checks the constant-function cases against Icarus Verilog.

Each cases/*.v holds a module `top` whose parameters are computed by constant
functions. Optional header lines:
    // args: <extra tarn arguments>      (-GNAME=VALUE overrides, passed to
                                          iverilog as -Ptop.NAME=VALUE)
    // check: <path> ...                 (parameters to compare, relative to
                                          top; default: its parameters P, Q,
                                          R and S)
For every checked parameter a test bench prints its bits with
`iverilog -g2001`; expected.tsv receives "<case>\t<path>\t<bits>", which the
unit test ConstFuncCrossCheck compares with Tarn's values. Where Icarus is
wrong, differences.tsv holds "<case>\t<path>\t<Tarn's bits>\t<why>" and
the row gets those two columns appended. Run it after
adding a case:  tests/data/constfunc/crosscheck.py > tests/data/constfunc/expected.tsv
"""
import os
import re
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))


def header(text, key):
    m = re.search(r'^// %s: (.*)$' % key, text, re.M)
    return m.group(1).split() if m else []


def checked(text):
    paths = header(text, 'check')
    if paths:
        return paths
    top = re.search(r'module top\b(.*?)endmodule', text, re.S).group(1)
    return sorted(set(re.findall(r'(?:parameter|localparam)\s+(?:signed\s+)?(?:\[[^\]]*\]\s*)?([PQRS])\b', top)))


def run(case):
    path = os.path.join(HERE, 'cases', case)
    text = open(path).read()
    overrides = ['-Ptop.' + a[2:] for a in header(text, 'args') if a.startswith('-G')]
    paths = checked(text)
    with tempfile.TemporaryDirectory() as tmp:
        tb = os.path.join(tmp, 'tb.v')
        with open(tb, 'w') as f:
            f.write('module tb_print;\n  initial begin\n')
            for p in paths:
                f.write('    $display("%%s %%b", "%s", top.%s);\n' % (p, p))
            f.write('  end\nendmodule\n')
        out = os.path.join(tmp, 'a.out')
        subprocess.run(['iverilog', '-g2001', '-o', out] + overrides + [path, tb], check=True)
        lines = subprocess.run(['vvp', '-n', out], check=True, capture_output=True, text=True).stdout.split('\n')
    values = dict(l.split() for l in lines if len(l.split()) == 2)
    return [(case, p, values[p]) for p in paths]


def differences():
    rows = {}
    path = os.path.join(HERE, 'differences.tsv')
    if os.path.exists(path):
        for line in open(path):
            f = line.rstrip('\n').split('\t')
            if len(f) == 4:
                rows[(f[0], f[1])] = f[2:]
    return rows


def main():
    known = differences()
    cases = sorted(f for f in os.listdir(os.path.join(HERE, 'cases')) if f.endswith('.v'))
    for case in cases:
        for row in run(case):
            print('\t'.join(list(row) + known.get(row[:2], [])))
    return 0


if __name__ == '__main__':
    sys.exit(main())
