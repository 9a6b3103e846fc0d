#!/usr/bin/env python3
"""Writes the integer constants of IEEE 1364's vpi_user.h as a TSV (name,
number, header), for the test that checks our numbers against them.

Usage: vpi_numbers.py [-o OUTPUT] [HEADER...]
  HEADER defaults to Debian iverilog's /usr/include/iverilog/vpi_user.h and,
  when installed, Debian verilator's copy of the IEEE header (iverilog's
  lacks the names a simulator does not need: operators, primitives,
  statements). OUTPUT defaults to tests/data/access/vpi_user_numbers.tsv.

Only the numbers are kept: the headers are not part of the project.
A define counts when its value is an integer literal or an expression of
literals and names defined before it (| & + - << >> ~ and parentheses).
"""
import ast
import os
import re
import sys

DEFINE = re.compile(r'^\s*#\s*define\s+([A-Za-z_]\w*)\s+(.+?)\s*$')
ALLOWED = (ast.Expression, ast.BinOp, ast.UnaryOp, ast.Constant, ast.BitOr, ast.BitAnd, ast.BitXor,
           ast.Add, ast.Sub, ast.LShift, ast.RShift, ast.USub, ast.UAdd, ast.Invert, ast.Mult)


def strip_comments(text):
    text = re.sub(r'/\*.*?\*/', ' ', text, flags=re.S)
    return re.sub(r'//[^\n]*', ' ', text)


def evaluate(expr, known):
    expr = re.sub(r'\b(0[xX][0-9a-fA-F]+|\d+)[uUlL]*\b', r'\1', expr)
    def name(m):
        word = m.group(0)
        if re.fullmatch(r'0[xX][0-9a-fA-F]+|\d+', word):
            return word
        if word not in known:
            raise ValueError(word)
        return str(known[word])
    expr = re.sub(r'\b\w+\b', name, expr)
    tree = ast.parse(expr, mode='eval')
    if not all(isinstance(n, ALLOWED) or isinstance(n, ast.operator) or isinstance(n, ast.unaryop)
               for n in ast.walk(tree)):
        raise ValueError(expr)
    if any(isinstance(n, ast.Constant) and not isinstance(n.value, int) for n in ast.walk(tree)):
        raise ValueError(expr)
    return eval(compile(tree, '<define>', 'eval'), {'__builtins__': {}})


def numbers(text):
    known = {}
    for line in strip_comments(text).splitlines():
        m = DEFINE.match(line)
        if not m or '(' in m.group(1):
            continue
        name, value = m.group(1), m.group(2)
        if re.match(r'^[A-Za-z_]\w*\(', line.split('define', 1)[1].strip()):
            continue  # function-like macro
        try:
            number = evaluate(value, known)
        except (ValueError, SyntaxError):
            continue
        known.setdefault(name, number)
    return known


HEADERS = ['/usr/include/iverilog/vpi_user.h', '/usr/share/verilator/include/vltstd/vpi_user.h']


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    args = sys.argv[1:]
    output = os.path.normpath(os.path.join(here, '..', 'data', 'access', 'vpi_user_numbers.tsv'))
    if len(args) >= 2 and args[0] == '-o':
        output, args = args[1], args[2:]
    headers = args or [HEADERS[0]] + [h for h in HEADERS[1:] if os.path.exists(h)]
    rows = []
    for header in headers:
        with open(header, encoding='latin-1') as f:
            known = numbers(f.read())
        tag = 'iverilog' if 'iverilog' in header else 'verilator' if 'verilator' in header else os.path.basename(header)
        rows += [(name, known[name], tag) for name in sorted(known)]
        print('%d numbers from %s' % (len(known), header))
    with open(output, 'w') as f:
        f.write('# name\tnumber\theader: integer defines of vpi_user.h (made by tests/access/vpi_numbers.py)\n')
        for name, number, tag in rows:
            f.write('%s\t%d\t%s\n' % (name, number, tag))
    print('written to %s' % output)


if __name__ == '__main__':
    main()
