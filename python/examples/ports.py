#!/usr/bin/env python3
"""Prints the ports of every module instance of an elaborated Verilog design
and what each is connected to, as CSV: instance, module, port, direction,
size, connection (the expression of the instantiating port connection,
empty when unconnected; top-level instances have none).

Usage: ports.py <Verilog command line: files, -top, +incdir+...>
"""
import csv
import sys

import tarn

DIRECTIONS = {tarn.vpiInput: "input", tarn.vpiOutput: "output", tarn.vpiInout: "inout",
              tarn.vpiMixedIO: "mixed", tarn.vpiNoDirection: "none"}

# Verilog's spelling of the operators an expression printer meets in port
# connections; others print as their number.
UNARY = {tarn.vpiMinusOp: "-", tarn.vpiPlusOp: "+", tarn.vpiNotOp: "!", tarn.vpiBitNegOp: "~",
         tarn.vpiUnaryAndOp: "&", tarn.vpiUnaryNandOp: "~&", tarn.vpiUnaryOrOp: "|", tarn.vpiUnaryNorOp: "~|",
         tarn.vpiUnaryXorOp: "^", tarn.vpiUnaryXNorOp: "~^"}
BINARY = {tarn.vpiSubOp: "-", tarn.vpiDivOp: "/", tarn.vpiModOp: "%", tarn.vpiEqOp: "==", tarn.vpiNeqOp: "!=",
          tarn.vpiCaseEqOp: "===", tarn.vpiCaseNeqOp: "!==", tarn.vpiGtOp: ">", tarn.vpiGeOp: ">=",
          tarn.vpiLtOp: "<", tarn.vpiLeOp: "<=", tarn.vpiLShiftOp: "<<", tarn.vpiRShiftOp: ">>",
          tarn.vpiAddOp: "+", tarn.vpiMultOp: "*", tarn.vpiLogAndOp: "&&", tarn.vpiLogOrOp: "||",
          tarn.vpiBitAndOp: "&", tarn.vpiBitOrOp: "|", tarn.vpiBitXorOp: "^", tarn.vpiBitXNorOp: "~^",
          tarn.vpiArithLShiftOp: "<<<", tarn.vpiArithRShiftOp: ">>>", tarn.vpiPowerOp: "**"}


def constant_text(expr):
    value = expr.value
    if isinstance(value, str):
        return '"%s"' % value
    if isinstance(value, float) or isinstance(value, int) and expr.const_type == tarn.vpiDecConst and expr.size == 32:
        return str(value)
    radix = {tarn.vpiBinaryConst: ("b", tarn.vpiBinStrVal), tarn.vpiOctConst: ("o", tarn.vpiOctStrVal),
             tarn.vpiHexConst: ("h", tarn.vpiHexStrVal)}.get(expr.const_type, ("d", tarn.vpiDecStrVal))
    return "%s'%s%s" % (expr.size, radix[0], expr.value_as(radix[1]))


def expr_text(expr):
    """Verilog text of a connection expression (references by full name)."""
    if expr is None:
        return ""
    kind = expr.type
    if kind == tarn.vpiConstant:
        return constant_text(expr)
    if kind == tarn.vpiPartSelect:
        return "%s[%s:%s]" % (expr_text(expr.parent), expr_text(expr.left_range), expr_text(expr.right_range))
    if kind == tarn.vpiBitSelect:
        return "%s[%s]" % (expr_text(expr.parent), expr_text(expr.index))
    if kind == tarn.vpiOperation:
        operands = [expr_text(o) for o in expr.operands()]
        op = expr.op_type
        if op == tarn.vpiConcatOp:
            return "{" + ", ".join(operands) + "}"
        if op == tarn.vpiMultiConcatOp and len(operands) == 2:
            return "{%s%s}" % (operands[0], operands[1])
        if op == tarn.vpiConditionOp and len(operands) == 3:
            return "(%s ? %s : %s)" % tuple(operands)
        if op in UNARY and len(operands) == 1:
            return UNARY[op] + operands[0]
        if op in BINARY and len(operands) == 2:
            return "(%s %s %s)" % (operands[0], BINARY[op], operands[1])
        return "op%d(%s)" % (op, ", ".join(operands))
    return expr.full_name or expr.name or "?"


def instances(design):
    """Module instances depth first (array elements and instances inside
    generate scopes included)."""
    stack = list(reversed(list(design.modules())))
    while stack:
        scope = stack.pop()
        if scope.type == tarn.vpiModule:
            yield scope
        children = list(scope.modules())
        children += [e for a in scope.module_arrays() for e in a.modules()]
        children += list(scope.generate_scopes())
        children += [e for a in scope.generate_scope_arrays() for e in a.generate_scopes()]
        stack.extend(reversed(children))


def main(argv):
    try:
        design = tarn.compile(argv[1:], echo=True)
    except tarn.CompileError:
        return 1
    out = csv.writer(sys.stdout, lineterminator="\n")
    out.writerow(["instance", "module", "port", "direction", "size", "connection"])
    for inst in instances(design):
        for port in inst.ports():
            out.writerow([inst.full_name, inst.def_name, port.name, DIRECTIONS.get(port.direction, ""),
                          port.size, expr_text(port.high_conn)])
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
