#!/usr/bin/env python3
"""Prints the elaborated hierarchy of a Verilog design exactly as `tarn tree`
does: one line per module instance and named generate scope, indented two
spaces per level, "<instance> (<definition>)" or "<scope>" (array elements
"<name>[<index>]"), then the scope's parameters as NAME=value. With -count,
how many instances of each module definition the hierarchy holds.

Usage: hier.py [-count] [-elaborate] <Verilog command line: files, -top, +incdir+...>
"""
import sys

import tarn


def index_text(scope):
    index = scope.index
    value = None if index is None else index.value_as(tarn.vpiIntVal)
    return "?" if value is None else str(value)


def value_text(param):
    value = param.value
    if value is None:
        return "null"
    if isinstance(value, float):
        return "%.17g" % value
    text = param.value_as(tarn.vpiDecStrVal)
    return "null" if text is None else text


def scopes(design):
    """(scope, depth, is_array_element) depth first: instances, instance
    arrays, generate scopes, generate arrays, as `tarn tree` orders them."""
    stack = [(top, 0, False) for top in reversed(list(design.modules()))]
    while stack:
        scope, depth, element = stack.pop()
        yield scope, depth, element
        children = [(c, depth + 1, False) for c in scope.modules()]
        children += [(e, depth + 1, True) for a in scope.module_arrays() for e in a.modules()]
        children += [(c, depth + 1, False) for c in scope.generate_scopes()]
        children += [(e, depth + 1, True) for a in scope.generate_scope_arrays() for e in a.generate_scopes()]
        stack.extend(reversed(children))


def tree(design, count=False):
    out = []
    counts = {}
    for scope, depth, element in scopes(design):
        line = scope.name
        if element and "[" not in line:
            line += "[" + index_text(scope) + "]"
        if scope.type == tarn.vpiModule:
            counts[scope.def_name] = counts.get(scope.def_name, 0) + 1
            line += " (" + scope.def_name + ")"
        if count:
            continue
        for param in scope.parameters():
            line += " " + param.name + "=" + value_text(param)
        out.append("  " * depth + line + "\n")
    if count:
        # Byte order of the names, as the command sorts them.
        for name in sorted(counts, key=lambda n: n.encode("utf-8", "surrogateescape")):
            out.append("%d %s\n" % (counts[name], name))
    return "".join(out)


def main(argv):
    # As the command: -count and -elaborate count only as its first two arguments.
    count = elaborate = False
    args = []
    for i, arg in enumerate(argv[1:], 1):
        if i <= 2 and arg == "-count":
            count = True
        elif i <= 2 and arg == "-elaborate":
            elaborate = True
        else:
            args.append(arg)
    try:
        design = (tarn.elaborate if elaborate else tarn.compile)(args, echo=True)
    except tarn.CompileError:
        return 1
    sys.stdout.write(tree(design, count))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
