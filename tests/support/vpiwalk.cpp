#include "tests/support/vpiwalk.h"

#include <vector>

// One-to-many relations whose members are children, chosen so that no object
// is reached twice from one parent (vpiVariables, vpiTask, vpiFunction and
// vpiMemory would repeat what the kinds below already list).
const int32_t VpiWalk::kManyRelations[] = {
    vpiModule, vpiModuleArray, tnVpiGenerateScope, tnVpiGenerateScopeArray, vpiNet, vpiReg, vpiIntegerVar,
    vpiTimeVar, vpiRealVar, vpiNamedEvent, vpiNetArray, vpiRegArray, vpiNamedEventArray, vpiParameter,
    vpiSpecParam, vpiIODecl, vpiPort, vpiDefParam, vpiContAssign, vpiProcess, vpiInternalScope, vpiPrimitive,
    vpiPrimitiveArray, vpiModPath, vpiTchk, tnVpiPulseControl, tnVpiGenerateItem, vpiStmt, vpiCaseItem, vpiOperand,
    vpiArgument, vpiExpr, vpiPrimTerm, vpiTableEntry, vpiAttribute, vpiRange, vpiModPathIn, vpiModPathOut,
    vpiModDataPathIn, tnVpiGenerateCaseItem, tnVpiGenVar, vpiParamAssign, tnVpiPortConnection};
const size_t VpiWalk::kManyCount = sizeof(kManyRelations) / sizeof(kManyRelations[0]);

// One-to-one relations that lead down (not vpiScope, the definitions of
// calls or instances, nor vpiHighConn, which is the parent's; vpiParent of a
// select is the operand it selects from; a UDP instance owns its vpiUdpDefn).
const int32_t VpiWalk::kOneRelations[] = {
    vpiStmt, vpiElseStmt, vpiCondition, vpiLhs, vpiRhs, vpiExpr, vpiDelay, vpiForInitStmt, vpiForIncStmt,
    vpiLowConn, vpiLeftRange, vpiRightRange, vpiIndex, tnVpiBaseExpr, tnVpiWidthExpr, vpiEventControl,
    tnVpiGenerateItem, tnVpiElseGenerateItem, tnVpiForInitAssign, tnVpiForIncAssign, vpiDelayControl,
    vpiRepeatControl, vpiTchkRefTerm, vpiTchkDataTerm, vpiTchkNotifier, vpiParent, vpiUdpDefn};
const size_t VpiWalk::kOneCount = sizeof(kOneRelations) / sizeof(kOneRelations[0]);

namespace {

const int32_t kIntProperties[] = {
    vpiType, vpiSize, vpiLineNo, vpiCellInstance, vpiTimeUnit, vpiTimePrecision, vpiUnconnDrive, vpiDefLineNo,
    vpiScalar, vpiVector, vpiDirection, vpiConnByName, vpiNetType, vpiImplicitDecl, vpiChargeStrength, vpiArray,
    vpiPortIndex, vpiTermIndex, vpiStrength0, vpiStrength1, vpiPrimType, vpiEdge, vpiTchkType, vpiOpType,
    vpiConstType, vpiBlocking, vpiCaseType, vpiFuncType, vpiAutomatic, vpiDefAttribute, vpiSigned, vpiLocalParam,
    tnVpiValueType, tnVpiIsNet, tnVpiArrayDimensions, tnVpiIndexedDirection, tnVpiTimeStamp, tnVpiIsHierarchical,
    tnVpiPulseStyle, tnVpiOverridden, tnVpiNoTimescale, tnVpiLeftBound, tnVpiRightBound, tnVpiIsRanged,
    tnVpiIsAscending, tnVpiArrayWords, tnVpiIsVariable, tnVpiWeight};
const int32_t kStrProperties[] = {vpiName, vpiFullName, vpiFile, vpiDefName, vpiDefFile, tnVpiDefSecondaryName};

}  // namespace

void VpiWalk::properties(const Tn_VpiHandlePtr& h, VpiWalkStats& stats) {
    for (int32_t p : kIntProperties) {
        vpi_.get_int(p, h);
        if (!vpi_.chk_error(nullptr)) ++stats.properties;
    }
    for (int32_t p : kStrProperties) {
        vpi_.get_str(p, h);
        if (!vpi_.chk_error(nullptr)) ++stats.properties;
    }
    s_vpi_value v;
    v.format = vpiObjTypeVal;
    vpi_.get_value(h, &v);
    if (!vpi_.chk_error(nullptr)) ++stats.properties;
}

VpiWalkStats VpiWalk::run(const Seen& seen) {
    VpiWalkStats stats;
    // Explicit stack: hierarchies and expressions may be deep.
    std::vector<Tn_VpiHandlePtr> stack;
    for (int32_t top : {vpiModule, vpiUdp}) {
        Tn_VpiIteratorPtr it = vpi_.iterate(top);
        while (Tn_VpiHandlePtr h = vpi_.scan(it)) stack.push_back(h);
    }
    while (!stack.empty()) {
        Tn_VpiHandlePtr h = stack.back();
        stack.pop_back();
        const int32_t type = vpi_.get_int(vpiType, h);
        ++stats.objects;
        ++stats.perType[type];
        if (seen && !seen(h, type)) continue;
        if (allProperties_) properties(h, stats);
        for (size_t i = 0; i < kManyCount; ++i) {
            Tn_VpiIteratorPtr it = vpi_.iterate(kManyRelations[i], h);
            while (Tn_VpiHandlePtr c = vpi_.scan(it)) stack.push_back(c);
        }
        for (size_t i = 0; i < kOneCount; ++i)
            if (Tn_VpiHandlePtr c = vpi_.handle(kOneRelations[i], h)) stack.push_back(c);
    }
    return stats;
}
