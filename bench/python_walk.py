#!/usr/bin/env python3
"""The design-access walk of bench/bench_access.cpp, from Python through the
tarn module: every object (from the top-level modules and UDPs down every
relation that leads to children) and, with all properties, every property
of each. Prints the compile time, the walk's objects per second and, given
the C++ figure (--cxx-rate, from bench/access_bench.sh), the overhead.

  PYTHONPATH=build/python python3 bench/python_walk.py [--cxx-rate N] -f design.f
  (bench/README.md, "Python walk": the generated design, both walks)

python/tests imports walk() to check the module on the corpus designs.
"""
import sys
import time

import tarn

# The relations of tests/support/vpiwalk.cpp, in its order: one-to-many
# relations whose members are children, then one-to-one relations that lead
# down.
MANY = [tarn.vpiModule, tarn.vpiModuleArray, tarn.tnVpiGenerateScope, tarn.tnVpiGenerateScopeArray, tarn.vpiNet,
        tarn.vpiReg, tarn.vpiIntegerVar, tarn.vpiTimeVar, tarn.vpiRealVar, tarn.vpiNamedEvent, tarn.vpiNetArray,
        tarn.vpiRegArray, tarn.vpiNamedEventArray, tarn.vpiParameter, tarn.vpiSpecParam, tarn.vpiIODecl,
        tarn.vpiPort, tarn.vpiDefParam, tarn.vpiContAssign, tarn.vpiProcess, tarn.vpiInternalScope,
        tarn.vpiPrimitive, tarn.vpiPrimitiveArray, tarn.vpiModPath, tarn.vpiTchk, tarn.tnVpiPulseControl,
        tarn.tnVpiGenerateItem, tarn.vpiStmt, tarn.vpiCaseItem, tarn.vpiOperand, tarn.vpiArgument, tarn.vpiExpr,
        tarn.vpiPrimTerm, tarn.vpiTableEntry, tarn.vpiAttribute, tarn.vpiRange, tarn.vpiModPathIn,
        tarn.vpiModPathOut, tarn.vpiModDataPathIn, tarn.tnVpiGenerateCaseItem, tarn.tnVpiGenVar,
        tarn.vpiParamAssign, tarn.tnVpiPortConnection]
ONE = [tarn.vpiStmt, tarn.vpiElseStmt, tarn.vpiCondition, tarn.vpiLhs, tarn.vpiRhs, tarn.vpiExpr, tarn.vpiDelay,
       tarn.vpiForInitStmt, tarn.vpiForIncStmt, tarn.vpiLowConn, tarn.vpiLeftRange, tarn.vpiRightRange,
       tarn.vpiIndex, tarn.tnVpiBaseExpr, tarn.tnVpiWidthExpr, tarn.vpiEventControl, tarn.tnVpiGenerateItem,
       tarn.tnVpiElseGenerateItem, tarn.tnVpiForInitAssign, tarn.tnVpiForIncAssign, tarn.vpiDelayControl,
       tarn.vpiRepeatControl, tarn.vpiTchkRefTerm, tarn.vpiTchkDataTerm, tarn.vpiTchkNotifier, tarn.vpiParent,
       tarn.vpiUdpDefn]
INT_PROPERTIES = [
    tarn.vpiType, tarn.vpiSize, tarn.vpiLineNo, tarn.vpiCellInstance, tarn.vpiTimeUnit, tarn.vpiTimePrecision,
    tarn.vpiUnconnDrive, tarn.vpiDefLineNo, tarn.vpiScalar, tarn.vpiVector, tarn.vpiDirection, tarn.vpiConnByName,
    tarn.vpiNetType, tarn.vpiImplicitDecl, tarn.vpiChargeStrength, tarn.vpiArray, tarn.vpiPortIndex,
    tarn.vpiTermIndex, tarn.vpiStrength0, tarn.vpiStrength1, tarn.vpiPrimType, tarn.vpiEdge, tarn.vpiTchkType,
    tarn.vpiOpType, tarn.vpiConstType, tarn.vpiBlocking, tarn.vpiCaseType, tarn.vpiFuncType, tarn.vpiAutomatic,
    tarn.vpiDefAttribute, tarn.vpiSigned, tarn.vpiLocalParam, tarn.tnVpiValueType, tarn.tnVpiIsNet,
    tarn.tnVpiArrayDimensions, tarn.tnVpiIndexedDirection, tarn.tnVpiTimeStamp, tarn.tnVpiIsHierarchical,
    tarn.tnVpiPulseStyle, tarn.tnVpiOverridden, tarn.tnVpiNoTimescale, tarn.tnVpiLeftBound, tarn.tnVpiRightBound,
    tarn.tnVpiIsRanged, tarn.tnVpiIsAscending, tarn.tnVpiArrayWords, tarn.tnVpiIsVariable, tarn.tnVpiWeight]
STR_PROPERTIES = [tarn.vpiName, tarn.vpiFullName, tarn.vpiFile, tarn.vpiDefName, tarn.vpiDefFile,
                  tarn.tnVpiDefSecondaryName]


def walk(design, all_properties=True, seen=None):
    """Walks the design; returns (objects, properties answered, {type: count}).
    seen(obj, type) is called for each object reached; when it returns
    False the walk does not go below the object."""
    objects = properties = 0
    per_type = {}
    stack = list(design.iterate(tarn.vpiModule)) + list(design.iterate(tarn.vpiUdp))
    many = [int(r) for r in MANY]
    one = [int(r) for r in ONE]
    ints = [int(p) for p in INT_PROPERTIES]
    strs = [int(p) for p in STR_PROPERTIES]
    while stack:
        obj = stack.pop()
        kind = obj.type
        objects += 1
        per_type[kind] = per_type.get(kind, 0) + 1
        if seen is not None and seen(obj, kind) is False:
            continue
        if all_properties:
            for p in ints:
                if obj.prop(p) is not None:
                    properties += 1
            for p in strs:
                if obj.str_prop(p) is not None:
                    properties += 1
            if obj.value is not None:
                properties += 1
        for r in many:
            stack.extend(obj.iterate(r))
        for r in one:
            child = obj.handle(r)
            if child is not None:
                stack.append(child)
    return objects, properties, per_type


def main(argv):
    args = argv[1:]
    cxx_rate = None
    if len(args) >= 2 and args[0] == "--cxx-rate":
        cxx_rate = float(args[1])
        args = args[2:]
    start = time.perf_counter()
    try:
        design = tarn.compile(args)
    except tarn.CompileError as e:
        sys.exit("python_walk: the design has errors: %s" % e)
    compiled = time.perf_counter() - start
    start = time.perf_counter()
    objects, properties, _ = walk(design)
    walked = time.perf_counter() - start
    rate = objects / walked if walked > 0 else 0.0
    print("compile (parse and elaborate)  %.3f s" % compiled)
    print("Python walk                    %.3f s, %d objects, %d properties answered" % (walked, objects, properties))
    print("objects per second             %.0f" % rate)
    if cxx_rate:
        print("C++ walk objects per second    %.0f" % cxx_rate)
        print("Python / C++ time              %.1f" % (cxx_rate / rate if rate else 0.0))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
