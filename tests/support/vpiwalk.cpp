/*
 * Walks every object a compiled design exposes through VPI, following relations down from the top
 * modules and UDPs, and can check that each object type answers only what is listed for it.
 * makeEverything lists every integer property, string property, one-to-many and one-to-one
 * relation the walk may use, plus the value query, and kTypeRows narrows that list per object
 * type. queries looks a type up there and falls back to the full list for types without a row. run
 * pops handles off an explicit stack and counts them by vpiType, while ask issues the chosen
 * queries and pushes every child it reaches. When an answers record is given, each query that
 * succeeded is noted per type, and beyondTyped reports any answer outside that type's row.
 */
#include "tests/support/vpiwalk.h"

#include <algorithm>

namespace {

// Every relation the walk may follow and every property it may ask.
//
// One-to-many relations whose members are children, chosen so that no
// object is reached twice from one parent (vpiVariables, vpiTask,
// vpiFunction and vpiMemory would repeat what the kinds below already list).
// One-to-one relations that lead down: not vpiScope, the definitions of
// calls or instances, nor vpiHighConn, which is the parent's; vpiParent of a
// select is the operand it selects from; a UDP instance owns its vpiUdpDefn.
VpiTypeQueries makeEverything() {
    // One list per kind of query, plus whether get_value is tried; the same shape serves as a
    // per-type row.
    VpiTypeQueries q;
    // Asked with get_int; an object that does not answer one leaves a VPI error, which ask checks
    // to skip it in the counts.
    q.ints = {vpiType, vpiSize, vpiLineNo, vpiCellInstance, vpiTimeUnit, vpiTimePrecision, vpiUnconnDrive,
              vpiDefLineNo, vpiScalar, vpiVector, vpiDirection, vpiConnByName, vpiNetType, vpiImplicitDecl,
              vpiChargeStrength, vpiArray, vpiPortIndex, vpiTermIndex, vpiStrength0, vpiStrength1, vpiPrimType,
              vpiEdge, vpiTchkType, vpiOpType, vpiConstType, vpiBlocking, vpiCaseType, vpiFuncType, vpiAutomatic,
              vpiDefAttribute, vpiSigned, vpiLocalParam, tnVpiValueType, tnVpiIsNet, tnVpiArrayDimensions,
              tnVpiIndexedDirection, tnVpiTimeStamp, tnVpiIsHierarchical, tnVpiPulseStyle, tnVpiOverridden,
              tnVpiNoTimescale, tnVpiLeftBound, tnVpiRightBound, tnVpiIsRanged, tnVpiIsAscending,
              tnVpiArrayWords, tnVpiIsVariable, tnVpiWeight};
    // Asked with get_str, with the same error check as the integer properties.
    q.strs = {vpiName, vpiFullName, vpiFile, vpiDefName, vpiDefFile, tnVpiDefSecondaryName};
    // Iterated with iterate(r, h), and every handle scanned is pushed for a later visit. vpiStmt,
    // vpiExpr and tnVpiGenerateItem are in both this list and the one-to-one list: some types hold
    // several of them, others one, and kTypeRows says which for each type.
    q.many = {vpiModule, vpiModuleArray, tnVpiGenerateScope, tnVpiGenerateScopeArray, vpiNet, vpiReg,
              vpiIntegerVar, vpiTimeVar, vpiRealVar, vpiNamedEvent, vpiNetArray, vpiRegArray, vpiNamedEventArray,
              vpiParameter, vpiSpecParam, vpiIODecl, vpiPort, vpiDefParam, vpiContAssign, vpiProcess,
              vpiInternalScope, vpiPrimitive, vpiPrimitiveArray, vpiModPath, vpiTchk, tnVpiPulseControl,
              tnVpiGenerateItem, vpiStmt, vpiCaseItem, vpiOperand, vpiArgument, vpiExpr, vpiPrimTerm,
              vpiTableEntry, vpiAttribute, vpiRange, vpiModPathIn, vpiModPathOut, vpiModDataPathIn,
              tnVpiGenerateCaseItem, tnVpiGenVar, vpiParamAssign, tnVpiPortConnection};
    // Asked with handle(r, h); a non-null result is pushed like an iterated child.
    q.one = {vpiStmt, vpiElseStmt, vpiCondition, vpiLhs, vpiRhs, vpiExpr, vpiDelay, vpiForInitStmt, vpiForIncStmt,
             vpiLowConn, vpiLeftRange, vpiRightRange, vpiIndex, tnVpiBaseExpr, tnVpiWidthExpr, vpiEventControl,
             tnVpiGenerateItem, tnVpiElseGenerateItem, tnVpiForInitAssign, tnVpiForIncAssign, vpiDelayControl,
             vpiRepeatControl, vpiTchkRefTerm, vpiTchkDataTerm, vpiTchkNotifier, vpiParent, vpiUdpDefn};
    // The full list also asks get_value in vpiObjTypeVal format.
    q.value = true;
    return q;
}

// One object type with the part of everything() its objects answer, written in field order: ints,
// strs, many, one, value.
struct TypeRow {
    int32_t type;
    VpiTypeQueries q;
};

// Per object type, what its objects answer of the lists above (taken from
// walks of every test design and every open design asking everything; the
// corpus walk test checks that no object answers more than its row).
const TypeRow kTypeRows[] = {
    {vpiAlways, {{vpiType, vpiLineNo}, {vpiFile}, {}, {vpiStmt}, false}},
    {vpiAssignStmt, {{vpiType, vpiLineNo}, {vpiFile}, {}, {vpiLhs, vpiRhs}, false}},
    {vpiAssignment, {{vpiType, vpiLineNo, vpiBlocking}, {vpiFile}, {}, {vpiDelayControl, vpiEventControl,
     vpiRepeatControl, vpiLhs, vpiRhs}, false}},
    {vpiBegin, {{vpiType, vpiLineNo}, {vpiFile}, {vpiStmt}, {}, false}},
    {vpiCase, {{vpiType, vpiLineNo, vpiCaseType}, {vpiFile}, {vpiCaseItem, vpiAttribute}, {vpiCondition}, false}},
    {vpiCaseItem, {{vpiType, vpiLineNo}, {vpiFile}, {vpiExpr}, {vpiStmt}, false}},
    {vpiConstant, {{vpiType, vpiSize, vpiLineNo, vpiConstType, vpiSigned, tnVpiValueType, tnVpiIsNet,
     tnVpiArrayDimensions, tnVpiLeftBound, tnVpiRightBound, tnVpiIsRanged, tnVpiIsAscending, tnVpiArrayWords,
     tnVpiIsVariable}, {vpiFile}, {}, {}, true}},
    {vpiContAssign, {{vpiType, vpiLineNo, vpiStrength0, vpiStrength1}, {vpiFile}, {}, {vpiDelay, vpiLhs, vpiRhs},
     false}},
    {vpiDeassign, {{vpiType, vpiLineNo}, {vpiFile}, {}, {vpiLhs}, false}},
    {vpiDefParam, {{vpiType, vpiLineNo}, {vpiFile}, {}, {vpiLhs, vpiRhs}, false}},
    {vpiDelayControl, {{vpiType, vpiLineNo}, {vpiFile}, {}, {vpiDelay, vpiStmt}, false}},
    {vpiDisable, {{vpiType, vpiLineNo}, {vpiFile}, {}, {vpiExpr}, false}},
    {vpiEventControl, {{vpiType, vpiLineNo}, {vpiFile}, {}, {vpiCondition, vpiStmt}, false}},
    {vpiEventStmt, {{vpiType, vpiLineNo}, {vpiFile}, {}, {}, false}},
    {vpiFor, {{vpiType, vpiLineNo}, {vpiFile}, {}, {vpiCondition, vpiForIncStmt, vpiForInitStmt, vpiStmt}, false}},
    {vpiForce, {{vpiType, vpiLineNo}, {vpiFile}, {}, {vpiLhs, vpiRhs}, false}},
    {vpiForever, {{vpiType, vpiLineNo}, {vpiFile}, {}, {vpiStmt}, false}},
    {vpiFork, {{vpiType, vpiLineNo}, {vpiFile}, {vpiStmt}, {}, false}},
    {vpiFuncCall, {{vpiType, vpiSize, vpiLineNo, vpiConstType, vpiFuncType, vpiSigned, tnVpiValueType, tnVpiIsNet,
     tnVpiArrayDimensions, tnVpiIsHierarchical, tnVpiLeftBound, tnVpiRightBound, tnVpiIsRanged, tnVpiIsAscending,
     tnVpiArrayWords, tnVpiIsVariable}, {vpiName, vpiFullName, vpiFile}, {vpiArgument}, {}, false}},
    {vpiFunction, {{vpiType, vpiSize, vpiLineNo, vpiConstType, vpiFuncType, vpiAutomatic, vpiSigned, tnVpiValueType,
     tnVpiIsNet, tnVpiArrayDimensions, tnVpiIsHierarchical, tnVpiLeftBound, tnVpiRightBound, tnVpiIsRanged,
     tnVpiIsAscending, tnVpiArrayWords, tnVpiIsVariable}, {vpiName, vpiFullName, vpiFile}, {vpiIntegerVar,
     vpiIODecl, vpiReg}, {vpiLeftRange, vpiRightRange, vpiStmt}, false}},
    {vpiGate, {{vpiType, vpiSize, vpiLineNo, vpiStrength0, vpiStrength1, vpiPrimType, vpiSigned, tnVpiValueType,
     tnVpiIsNet, tnVpiArrayDimensions, tnVpiLeftBound, tnVpiRightBound, tnVpiIsRanged, tnVpiIsAscending,
     tnVpiArrayWords, tnVpiIsVariable}, {vpiName, vpiFullName, vpiFile, vpiDefName, vpiDefFile}, {vpiPrimTerm},
     {vpiDelay, vpiIndex}, false}},
    {vpiIf, {{vpiType, vpiLineNo}, {vpiFile}, {}, {vpiCondition, vpiStmt}, false}},
    {vpiIfElse, {{vpiType, vpiLineNo}, {vpiFile}, {}, {vpiCondition, vpiElseStmt, vpiStmt}, false}},
    {vpiInitial, {{vpiType, vpiLineNo}, {vpiFile}, {}, {vpiStmt}, false}},
    {vpiIntegerVar, {{vpiType, vpiSize, vpiLineNo, vpiScalar, vpiVector, vpiDirection, vpiNetType,
     vpiChargeStrength, vpiArray, vpiConstType, vpiSigned, tnVpiValueType, tnVpiIsNet, tnVpiArrayDimensions,
     tnVpiIsHierarchical, tnVpiLeftBound, tnVpiRightBound, tnVpiIsRanged, tnVpiIsAscending, tnVpiArrayWords,
     tnVpiIsVariable}, {vpiName, vpiFullName, vpiFile}, {}, {vpiIndex, vpiLeftRange, vpiRightRange}, false}},
    {vpiIODecl, {{vpiType, vpiSize, vpiLineNo, vpiScalar, vpiVector, vpiDirection, vpiNetType, vpiChargeStrength,
     vpiConstType, vpiSigned, tnVpiValueType, tnVpiIsNet, tnVpiArrayDimensions, tnVpiIsHierarchical, tnVpiLeftBound,
     tnVpiRightBound, tnVpiIsRanged, tnVpiIsAscending, tnVpiArrayWords, tnVpiIsVariable}, {vpiName, vpiFullName,
     vpiFile}, {vpiRange}, {vpiLeftRange, vpiRightRange, vpiExpr}, false}},
    {vpiModPath, {{vpiType, vpiLineNo}, {vpiFile}, {vpiModDataPathIn, vpiModPathIn, vpiModPathOut}, {vpiCondition,
     vpiDelay}, false}},
    {vpiModule, {{vpiType, vpiSize, vpiLineNo, vpiCellInstance, vpiTimeUnit, vpiTimePrecision, vpiUnconnDrive,
     vpiDefLineNo, vpiStrength0, vpiStrength1, vpiConstType, vpiSigned, tnVpiValueType, tnVpiIsNet,
     tnVpiArrayDimensions, tnVpiTimeStamp, tnVpiIsHierarchical, tnVpiNoTimescale, tnVpiLeftBound, tnVpiRightBound,
     tnVpiIsRanged, tnVpiIsAscending, tnVpiArrayWords, tnVpiIsVariable, tnVpiWeight}, {vpiName, vpiFullName,
     vpiFile, vpiDefName, vpiDefFile, tnVpiDefSecondaryName}, {vpiContAssign, vpiDefParam, vpiIntegerVar, vpiIODecl,
     vpiModPath, vpiModule, vpiNamedEvent, vpiNet, vpiParamAssign, vpiParameter, vpiPort, vpiRealVar, vpiReg,
     vpiSpecParam, vpiTchk, vpiTimeVar, vpiInternalScope, vpiProcess, vpiPrimitive, vpiAttribute, vpiModuleArray,
     vpiPrimitiveArray, vpiNetArray, vpiRegArray, vpiNamedEventArray, tnVpiGenerateScope, tnVpiGenerateScopeArray,
     tnVpiGenVar, tnVpiPortConnection, tnVpiGenerateItem, tnVpiPulseControl}, {vpiIndex}, true}},
    {vpiNamedBegin, {{vpiType, vpiSize, vpiLineNo, vpiSigned, tnVpiValueType, tnVpiIsNet, tnVpiArrayDimensions,
     tnVpiIsHierarchical, tnVpiLeftBound, tnVpiRightBound, tnVpiIsRanged, tnVpiIsAscending, tnVpiArrayWords,
     tnVpiIsVariable}, {vpiName, vpiFullName, vpiFile}, {vpiIntegerVar, vpiReg, vpiStmt}, {}, false}},
    {vpiNamedEvent, {{vpiType, vpiSize, vpiLineNo, vpiScalar, vpiVector, vpiDirection, vpiNetType,
     vpiChargeStrength, vpiArray, vpiSigned, tnVpiValueType, tnVpiIsNet, tnVpiArrayDimensions, tnVpiLeftBound,
     tnVpiRightBound, tnVpiIsRanged, tnVpiIsAscending, tnVpiArrayWords, tnVpiIsVariable}, {vpiName, vpiFullName,
     vpiFile}, {}, {vpiIndex}, false}},
    {vpiNet, {{vpiType, vpiSize, vpiLineNo, vpiScalar, vpiVector, vpiDirection, vpiNetType, vpiChargeStrength,
     vpiArray, vpiConstType, vpiSigned, tnVpiValueType, tnVpiIsNet, tnVpiArrayDimensions, tnVpiIsHierarchical,
     tnVpiLeftBound, tnVpiRightBound, tnVpiIsRanged, tnVpiIsAscending, tnVpiArrayWords, tnVpiIsVariable}, {vpiName,
     vpiFullName, vpiFile}, {vpiAttribute, vpiRange}, {vpiDelay, vpiIndex, vpiLeftRange, vpiRightRange}, false}},
    {vpiNullStmt, {{vpiType, vpiLineNo}, {vpiFile}, {}, {}, false}},
    {vpiOperation, {{vpiType, vpiSize, vpiLineNo, vpiOpType, vpiConstType, vpiSigned, tnVpiValueType, tnVpiIsNet,
     tnVpiArrayDimensions, tnVpiLeftBound, tnVpiRightBound, tnVpiIsRanged, tnVpiIsAscending, tnVpiArrayWords,
     tnVpiIsVariable}, {vpiFile}, {vpiOperand}, {}, true}},
    {vpiParamAssign, {{vpiType, vpiLineNo, vpiConnByName}, {vpiName, vpiFile}, {}, {vpiRhs}, false}},
    {vpiParameter, {{vpiType, vpiSize, vpiLineNo, vpiScalar, vpiVector, vpiNetType, vpiChargeStrength, vpiConstType,
     vpiSigned, vpiLocalParam, tnVpiValueType, tnVpiIsNet, tnVpiArrayDimensions, tnVpiIsHierarchical,
     tnVpiOverridden, tnVpiLeftBound, tnVpiRightBound, tnVpiIsRanged, tnVpiIsAscending, tnVpiArrayWords,
     tnVpiIsVariable}, {vpiName, vpiFullName, vpiFile}, {vpiRange}, {vpiLeftRange, vpiRightRange, vpiExpr}, true}},
    {vpiPartSelect, {{vpiType, vpiSize, vpiLineNo, vpiConstType, vpiSigned, tnVpiValueType, tnVpiIsNet,
     tnVpiArrayDimensions, tnVpiLeftBound, tnVpiRightBound, tnVpiIsRanged, tnVpiIsAscending, tnVpiArrayWords,
     tnVpiIsVariable}, {vpiFile}, {}, {vpiLeftRange, vpiParent, vpiRightRange}, true}},
    {vpiPathTerm, {{vpiType, vpiLineNo, vpiDirection, vpiEdge}, {vpiFile}, {}, {vpiExpr}, false}},
    {vpiPort, {{vpiType, vpiSize, vpiLineNo, vpiScalar, vpiVector, vpiDirection, vpiConnByName, vpiPortIndex,
     vpiSigned, tnVpiValueType, tnVpiIsNet, tnVpiArrayDimensions, tnVpiLeftBound, tnVpiRightBound, tnVpiIsRanged,
     tnVpiIsAscending, tnVpiArrayWords, tnVpiIsVariable}, {vpiName, vpiFullName, vpiFile}, {}, {vpiLowConn},
     false}},
    {vpiPrimTerm, {{vpiType, vpiLineNo, vpiDirection, vpiTermIndex}, {vpiFile}, {}, {vpiExpr}, false}},
    {vpiRealVar, {{vpiType, vpiSize, vpiLineNo, vpiScalar, vpiVector, vpiDirection, vpiNetType, vpiChargeStrength,
     vpiArray, vpiSigned, tnVpiValueType, tnVpiIsNet, tnVpiArrayDimensions, tnVpiLeftBound, tnVpiRightBound,
     tnVpiIsRanged, tnVpiIsAscending, tnVpiArrayWords, tnVpiIsVariable}, {vpiName, vpiFullName, vpiFile}, {}, {},
     false}},
    {vpiReg, {{vpiType, vpiSize, vpiLineNo, vpiScalar, vpiVector, vpiDirection, vpiNetType, vpiChargeStrength,
     vpiArray, vpiConstType, vpiSigned, tnVpiValueType, tnVpiIsNet, tnVpiArrayDimensions, tnVpiIsHierarchical,
     tnVpiLeftBound, tnVpiRightBound, tnVpiIsRanged, tnVpiIsAscending, tnVpiArrayWords, tnVpiIsVariable}, {vpiName,
     vpiFullName, vpiFile}, {vpiAttribute, vpiRange}, {vpiIndex, vpiLeftRange, vpiRightRange, vpiExpr}, false}},
    {vpiRelease, {{vpiType, vpiLineNo}, {vpiFile}, {}, {vpiLhs}, false}},
    {vpiRepeat, {{vpiType, vpiLineNo}, {vpiFile}, {}, {vpiCondition, vpiStmt}, false}},
    {vpiRepeatControl, {{vpiType, vpiLineNo}, {vpiFile}, {}, {vpiEventControl, vpiExpr}, false}},
    {vpiSpecParam, {{vpiType, vpiSize, vpiLineNo, vpiScalar, vpiVector, vpiNetType, vpiChargeStrength, vpiConstType,
     vpiSigned, tnVpiValueType, tnVpiIsNet, tnVpiArrayDimensions, tnVpiIsHierarchical, tnVpiOverridden,
     tnVpiLeftBound, tnVpiRightBound, tnVpiIsRanged, tnVpiIsAscending, tnVpiArrayWords, tnVpiIsVariable}, {vpiName,
     vpiFullName, vpiFile}, {}, {vpiExpr}, true}},
    {vpiSwitch, {{vpiType, vpiSize, vpiLineNo, vpiStrength0, vpiStrength1, vpiPrimType, vpiSigned, tnVpiValueType,
     tnVpiIsNet, tnVpiArrayDimensions, tnVpiLeftBound, tnVpiRightBound, tnVpiIsRanged, tnVpiIsAscending,
     tnVpiArrayWords, tnVpiIsVariable}, {vpiName, vpiFullName, vpiFile, vpiDefName, vpiDefFile}, {vpiPrimTerm}, {},
     false}},
    {vpiSysFuncCall, {{vpiType, vpiSize, vpiLineNo, vpiConstType, vpiFuncType, vpiSigned, tnVpiValueType,
     tnVpiIsNet, tnVpiArrayDimensions, tnVpiLeftBound, tnVpiRightBound, tnVpiIsRanged, tnVpiIsAscending,
     tnVpiArrayWords, tnVpiIsVariable}, {vpiName, vpiFile}, {vpiArgument}, {}, false}},
    {vpiSysTaskCall, {{vpiType, vpiLineNo}, {vpiName, vpiFile}, {vpiArgument}, {}, false}},
    {vpiTableEntry, {{vpiType, vpiSize, vpiLineNo, tnVpiValueType}, {vpiFile}, {}, {}, true}},
    {vpiTask, {{vpiType, vpiSize, vpiLineNo, vpiConstType, vpiAutomatic, vpiSigned, tnVpiValueType, tnVpiIsNet,
     tnVpiArrayDimensions, tnVpiIsHierarchical, tnVpiLeftBound, tnVpiRightBound, tnVpiIsRanged, tnVpiIsAscending,
     tnVpiArrayWords, tnVpiIsVariable}, {vpiName, vpiFullName, vpiFile}, {vpiIntegerVar, vpiIODecl,
     vpiInternalScope}, {vpiStmt}, false}},
    {vpiTaskCall, {{vpiType, vpiLineNo, tnVpiIsHierarchical}, {vpiName, vpiFullName, vpiFile}, {vpiArgument}, {},
     false}},
    {vpiTchk, {{vpiType, vpiLineNo, vpiTchkType}, {vpiFile}, {vpiExpr}, {vpiDelay, vpiTchkDataTerm, vpiTchkNotifier,
     vpiTchkRefTerm}, false}},
    {vpiTchkTerm, {{vpiType, vpiLineNo, vpiEdge}, {vpiFile}, {}, {vpiCondition, vpiExpr}, false}},
    {vpiTimeVar, {{vpiType, vpiSize, vpiLineNo, vpiScalar, vpiVector, vpiDirection, vpiNetType, vpiChargeStrength,
     vpiArray, vpiSigned, tnVpiValueType, tnVpiIsNet, tnVpiArrayDimensions, tnVpiLeftBound, tnVpiRightBound,
     tnVpiIsRanged, tnVpiIsAscending, tnVpiArrayWords, tnVpiIsVariable}, {vpiName, vpiFullName, vpiFile}, {},
     {vpiLeftRange, vpiRightRange}, false}},
    {vpiUdp, {{vpiType, vpiSize, vpiLineNo, vpiStrength0, vpiStrength1, vpiPrimType, vpiSigned, tnVpiValueType,
     tnVpiIsNet, tnVpiArrayDimensions, tnVpiLeftBound, tnVpiRightBound, tnVpiIsRanged, tnVpiIsAscending,
     tnVpiArrayWords, tnVpiIsVariable}, {vpiName, vpiFullName, vpiFile, vpiDefName, vpiDefFile}, {vpiPrimTerm},
     {vpiUdpDefn}, false}},
    {vpiUdpDefn, {{vpiType, vpiSize, vpiLineNo, vpiImplicitDecl, vpiChargeStrength, vpiPrimType, vpiSigned,
     tnVpiValueType, tnVpiIsNet, tnVpiArrayDimensions, tnVpiTimeStamp, tnVpiLeftBound, tnVpiRightBound,
     tnVpiIsRanged, tnVpiIsAscending, tnVpiArrayWords, tnVpiIsVariable, tnVpiWeight}, {vpiName, vpiFullName,
     vpiFile, vpiDefName, vpiDefFile}, {vpiIODecl, vpiReg, vpiTableEntry}, {}, false}},
    {vpiVarSelect, {{vpiType, vpiSize, vpiLineNo, vpiScalar, vpiVector, vpiDirection, vpiArray, vpiConstType,
     vpiSigned, tnVpiValueType, tnVpiIsNet, tnVpiArrayDimensions, tnVpiLeftBound, tnVpiRightBound, tnVpiIsRanged,
     tnVpiIsAscending, tnVpiArrayWords, tnVpiIsVariable}, {vpiName, vpiFullName, vpiFile}, {vpiIntegerVar,
     vpiRange}, {vpiIndex, vpiLeftRange, vpiParent, vpiRightRange}, false}},
    {vpiWait, {{vpiType, vpiLineNo}, {vpiFile}, {}, {vpiCondition, vpiStmt}, false}},
    {vpiWhile, {{vpiType, vpiLineNo}, {vpiFile}, {}, {vpiCondition, vpiStmt}, false}},
    {vpiAttribute, {{vpiType, vpiSize, vpiLineNo, vpiConstType, vpiDefAttribute, tnVpiValueType, tnVpiLeftBound,
     tnVpiRightBound, tnVpiIsRanged, tnVpiIsAscending}, {vpiName, vpiFile}, {}, {}, true}},
    {vpiBitSelect, {{vpiType, vpiSize, vpiLineNo, vpiConstType, vpiSigned, tnVpiValueType, tnVpiIsNet,
     tnVpiArrayDimensions, tnVpiLeftBound, tnVpiRightBound, tnVpiIsRanged, tnVpiIsAscending, tnVpiArrayWords,
     tnVpiIsVariable}, {vpiFile}, {}, {vpiIndex, vpiParent}, true}},
    {vpiModuleArray, {{vpiType, vpiSize, vpiLineNo, vpiSigned, tnVpiValueType, tnVpiIsNet, tnVpiArrayDimensions,
     tnVpiLeftBound, tnVpiRightBound, tnVpiIsRanged, tnVpiIsAscending, tnVpiArrayWords, tnVpiIsVariable}, {vpiName,
     vpiFullName, vpiFile}, {vpiContAssign, vpiModule, vpiNet, tnVpiPortConnection}, {vpiLeftRange, vpiRightRange},
     false}},
    {vpiPrimitiveArray, {{vpiType, vpiLineNo}, {vpiName, vpiFullName, vpiFile}, {vpiPrimitive}, {vpiLeftRange,
     vpiRightRange}, false}},
    {vpiNetArray, {{vpiType, vpiSize, vpiLineNo, vpiScalar, vpiVector, vpiDirection, vpiNetType, vpiChargeStrength,
     vpiArray, vpiConstType, vpiSigned, tnVpiValueType, tnVpiIsNet, tnVpiArrayDimensions, tnVpiIsHierarchical,
     tnVpiLeftBound, tnVpiRightBound, tnVpiIsRanged, tnVpiIsAscending, tnVpiArrayWords, tnVpiIsVariable}, {vpiName,
     vpiFullName, vpiFile}, {vpiNet, vpiRange}, {vpiLeftRange, vpiRightRange}, false}},
    {vpiRange, {{vpiType, vpiSize, vpiLineNo, tnVpiValueType}, {vpiFile}, {}, {vpiLeftRange, vpiRightRange}, false}},
    {vpiRegArray, {{vpiType, vpiSize, vpiLineNo, vpiScalar, vpiVector, vpiDirection, vpiNetType, vpiChargeStrength,
     vpiArray, vpiConstType, vpiSigned, tnVpiValueType, tnVpiIsNet, tnVpiArrayDimensions, tnVpiIsHierarchical,
     tnVpiLeftBound, tnVpiRightBound, tnVpiIsRanged, tnVpiIsAscending, tnVpiArrayWords, tnVpiIsVariable}, {vpiName,
     vpiFullName, vpiFile}, {vpiReg, vpiRange}, {vpiLeftRange, vpiRightRange}, false}},
    {vpiNamedEventArray, {{vpiType, vpiSize, vpiLineNo, vpiScalar, vpiVector, vpiDirection, vpiArray, vpiSigned,
     tnVpiValueType, tnVpiIsNet, tnVpiArrayDimensions, tnVpiLeftBound, tnVpiRightBound, tnVpiIsRanged,
     tnVpiIsAscending, tnVpiArrayWords, tnVpiIsVariable}, {vpiName, vpiFullName, vpiFile}, {vpiNamedEvent,
     vpiRange}, {vpiLeftRange, vpiRightRange}, false}},
    {tnVpiIndexedPartSelect, {{vpiType, vpiSize, vpiLineNo, vpiConstType, vpiSigned, tnVpiValueType, tnVpiIsNet,
     tnVpiArrayDimensions, tnVpiIndexedDirection, tnVpiLeftBound, tnVpiRightBound, tnVpiIsRanged, tnVpiIsAscending,
     tnVpiArrayWords, tnVpiIsVariable}, {vpiFile}, {}, {vpiParent, tnVpiBaseExpr, tnVpiWidthExpr}, true}},
    {tnVpiGenerateScope, {{vpiType, vpiSize, vpiLineNo, vpiSigned, tnVpiValueType, tnVpiIsNet, tnVpiArrayDimensions,
     tnVpiLeftBound, tnVpiRightBound, tnVpiIsRanged, tnVpiIsAscending, tnVpiArrayWords, tnVpiIsVariable}, {vpiName,
     vpiFullName, vpiFile}, {vpiContAssign, vpiModule, vpiNet, vpiReg, vpiProcess, vpiModuleArray,
     tnVpiGenerateScope, tnVpiGenVar, tnVpiGenerateItem}, {vpiIndex}, true}},
    {tnVpiGenerateScopeArray, {{vpiType, vpiSize, vpiLineNo, vpiSigned, tnVpiValueType, tnVpiIsNet,
     tnVpiArrayDimensions, tnVpiLeftBound, tnVpiRightBound, tnVpiIsRanged, tnVpiIsAscending, tnVpiArrayWords,
     tnVpiIsVariable}, {vpiName, vpiFullName, vpiFile}, {tnVpiGenerateScope}, {}, false}},
    {tnVpiGenerateIf, {{vpiType, vpiLineNo}, {vpiFile}, {}, {vpiCondition, tnVpiGenerateItem,
     tnVpiElseGenerateItem}, false}},
    {tnVpiGenerateBlock, {{vpiType, vpiLineNo}, {vpiFile}, {vpiContAssign, vpiModule, vpiNet, vpiReg, vpiProcess,
     tnVpiGenerateScope, tnVpiGenerateItem}, {}, false}},
    {tnVpiGenerateCase, {{vpiType, vpiLineNo}, {vpiFile}, {tnVpiGenerateCaseItem}, {vpiCondition}, false}},
    {tnVpiGenerateCaseItem, {{vpiType, vpiLineNo}, {vpiFile}, {vpiExpr}, {tnVpiGenerateItem}, false}},
    {tnVpiGenerateFor, {{vpiType, vpiLineNo}, {vpiFile}, {}, {vpiCondition, tnVpiGenerateItem, tnVpiForInitAssign,
     tnVpiForIncAssign}, false}},
    {tnVpiGenVar, {{vpiType, vpiSize, vpiLineNo, vpiScalar, vpiVector, vpiNetType, vpiChargeStrength, vpiConstType,
     vpiSigned, tnVpiValueType, tnVpiIsNet, tnVpiArrayDimensions, tnVpiIsHierarchical, tnVpiLeftBound,
     tnVpiRightBound, tnVpiIsRanged, tnVpiIsAscending, tnVpiArrayWords, tnVpiIsVariable}, {vpiName, vpiFullName,
     vpiFile}, {}, {}, true}},
    {tnVpiPortConnection, {{vpiType, vpiLineNo, vpiConnByName}, {vpiName, vpiFile}, {}, {vpiRhs}, false}},
    {tnVpiPulseControl, {{vpiType, vpiLineNo, tnVpiPulseStyle}, {vpiFile}, {vpiModPathOut}, {}, false}},
};

}  // namespace

// Built once on first use and shared by every walk.
const VpiTypeQueries& VpiWalk::everything() {
    static const VpiTypeQueries all = makeEverything();
    return all;
}

const VpiTypeQueries& VpiWalk::queries(int32_t type) {
    // Object types are below 200 (IEEE 1364) or from 1001 (Tarn's own).
    static const std::vector<const VpiTypeQueries*> byType = [] {
        // Each row is stored at the index of its type, and types without a row stay null; a later
        // row of the same type would replace an earlier one.
        std::vector<const VpiTypeQueries*> v(2048, nullptr);
        for (const TypeRow& r : kTypeRows) v[static_cast<size_t>(r.type)] = &r.q;
        return v;
    }();
    // Negative or out-of-range types and types without a row get everything(), so an unknown
    // object is probed with every query.
    const VpiTypeQueries* q = type >= 0 && static_cast<size_t>(type) < byType.size() ? byType[type] : nullptr;
    return q ? *q : everything();
}

// Returns one line per answer outside its type's row, such as "type T: one-to-one relation R",
// plus types that gave a value though their row says no value. Types without a row compare against
// everything(), so for them only queries outside the whole list could show. An empty result means
// every answer fits.
std::vector<std::string> VpiWalk::beyondTyped(const VpiWalkAnswers& answers) {
    std::vector<std::string> out;
    // The pointer to member picks the matching list (ints, strs, many or one) from each type's
    // row, so one loop serves all four kinds.
    auto check = [&](const std::map<int32_t, std::set<int32_t>>& byType, std::vector<int32_t> VpiTypeQueries::*list,
                     const char* what) {
        for (const auto& typeAnswers : byType) {
            const std::vector<int32_t>& asked = queries(typeAnswers.first).*list;
            for (int32_t n : typeAnswers.second)
                if (std::find(asked.begin(), asked.end(), n) == asked.end())
                    out.push_back("type " + std::to_string(typeAnswers.first) + ": " + what + " " + std::to_string(n));
        }
    };
    check(answers.ints, &VpiTypeQueries::ints, "property");
    check(answers.strs, &VpiTypeQueries::strs, "string property");
    check(answers.many, &VpiTypeQueries::many, "one-to-many relation");
    check(answers.one, &VpiTypeQueries::one, "one-to-one relation");
    for (int32_t type : answers.values)
        if (!queries(type).value) out.push_back("type " + std::to_string(type) + ": value");
    return out;
}

// With properties false, only relations are followed. Children are pushed onto stack rather than
// visited here, so run controls the order. chk_error(nullptr) after each call tells whether that
// call failed, and only calls that did not fail count in stats.properties or are recorded in
// answers.
void VpiWalk::ask(const Tn_VpiHandlePtr& h, int32_t type, const VpiTypeQueries& q, bool properties,
                  std::vector<Tn_VpiHandlePtr>& stack, VpiWalkStats& stats, VpiWalkAnswers* answers) {
    if (properties) {
        for (int32_t p : q.ints) {
            vpi_.get_int(p, h);
            if (vpi_.chk_error(nullptr)) continue;
            ++stats.properties;
            if (answers) answers->ints[type].insert(p);
        }
        for (int32_t p : q.strs) {
            vpi_.get_str(p, h);
            if (vpi_.chk_error(nullptr)) continue;
            ++stats.properties;
            if (answers) answers->strs[type].insert(p);
        }
        if (q.value) {
            s_vpi_value v;
            v.format = vpiObjTypeVal;
            vpi_.get_value(h, &v);
            if (!vpi_.chk_error(nullptr)) {
                ++stats.properties;
                if (answers) answers->values.insert(type);
            }
        }
        // Every property asked counts as a query, whether it answered or not.
        stats.queries += q.ints.size() + q.strs.size() + (q.value ? 1 : 0);
    }
    for (int32_t r : q.many) {
        Tn_VpiIteratorPtr it = vpi_.iterate(r, h);
        const size_t before = stack.size();
        while (Tn_VpiHandlePtr c = vpi_.scan(it)) stack.push_back(c);
        // A relation is recorded as answered only when its iteration yielded at least one child.
        if (answers && stack.size() > before) answers->many[type].insert(r);
    }
    for (int32_t r : q.one)
        if (Tn_VpiHandlePtr c = vpi_.handle(r, h)) {
            stack.push_back(c);
            if (answers) answers->one[type].insert(r);
        }
    // Relations count as queries whether or not they led anywhere.
    stats.queries += q.many.size() + q.one.size();
}

// Seeds the stack with every top module and UDP, then visits until it is empty. An object reached
// by two relations is visited twice, since nothing checks for visited handles; the relation lists
// are chosen to avoid that. An empty seen visits everything.
VpiWalkStats VpiWalk::run(const Seen& seen, VpiWalkAnswers* answers) {
    VpiWalkStats stats;
    // Explicit stack: hierarchies and expressions may be deep.
    std::vector<Tn_VpiHandlePtr> stack;
    // Modules are pushed first, so the last top UDP is the first object visited.
    for (int32_t top : {vpiModule, vpiUdp}) {
        Tn_VpiIteratorPtr it = vpi_.iterate(top);
        while (Tn_VpiHandlePtr h = vpi_.scan(it)) stack.push_back(h);
    }
    // Counted by type in an array (types are below 2048), kept in the map at the end.
    std::vector<uint64_t> perType(2048, 0);
    while (!stack.empty()) {
        // Last in, first out: the walk is depth first, taking the most recently pushed child
        // first.
        Tn_VpiHandlePtr h = stack.back();
        stack.pop_back();
        // Each visit costs one vpiType query, counted in both objects and queries.
        const int32_t type = vpi_.get_int(vpiType, h);
        ++stats.objects;
        ++stats.queries;
        // Types 0 to 2047 are counted in the array and others go straight into the map; the merge
        // at the end adds only nonzero array counts, so the two never collide.
        if (type >= 0 && static_cast<size_t>(type) < perType.size())
            ++perType[static_cast<size_t>(type)];
        else
            ++stats.perType[type];
        // Objects are counted before seen is consulted, so a rejected object still counts, but
        // nothing is asked of it and none of its children are pushed.
        if (seen && !seen(h, type)) continue;
        // Everything asks every query of any type; otherwise the type's row is used. Structure
        // skips the properties and value and follows only that row's relations.
        const VpiTypeQueries& q = asks_ == Everything ? everything() : queries(type);
        ask(h, type, q, asks_ != Structure, stack, stats, answers);
    }
    for (size_t t = 0; t < perType.size(); ++t)
        if (perType[t]) stats.perType[static_cast<int32_t>(t)] = perType[t];
    return stats;
}
