// Integer and string properties: which node class answers which property,
// and from which field or member.
#include "access/tn_vpinodequery.h"

namespace {

const Tn_VpiRow<Tn_VpiNodeHandle_Get> kGet[] = {
    // Object types.
    TN_VPI_INT(Module, vpiType, vpiModule),
    TN_VPI_INT(Generate, vpiType, tnVpiGenerateScope),
    TN_VPI_INT(Task, vpiType, vpiTask),
    TN_VPI_INT(Function, vpiType, vpiFunction),
    TN_VPI_INT(Block, vpiType, n.BlockType == Tn_Verilog::ParallelBlock ? vpiNamedFork : vpiNamedBegin),
    TN_VPI_INT(UdpDefn, vpiType, vpiUdpDefn),
    TN_VPI_ROW(Tn_VpiNodeHandle_Get, Primitive, vpiType,
               switch (n.PrimitiveType) {
               case Tn_Verilog::Seq:
               case Tn_Verilog::Comb:
               case Tn_Verilog::Udp: q.result = vpiUdp; break;
               case Tn_Verilog::Cmos:
               case Tn_Verilog::Rcmos:
               case Tn_Verilog::Nmos:
               case Tn_Verilog::Pmos:
               case Tn_Verilog::Rnmos:
               case Tn_Verilog::Rpmos:
               case Tn_Verilog::Tran:
               case Tn_Verilog::Rtran:
               case Tn_Verilog::Tranif0:
               case Tn_Verilog::Tranif1:
               case Tn_Verilog::Rtranif0:
               case Tn_Verilog::Rtranif1: q.result = vpiSwitch; break;
               default: q.result = vpiGate; break;
               } return true;),
    TN_VPI_INT(ModuleArray, vpiType, vpiModuleArray),
    TN_VPI_INT(PrimitiveArray, vpiType, vpiPrimitiveArray),
    TN_VPI_INT(GenerateArray, vpiType, tnVpiGenerateScopeArray),
    TN_VPI_INT(GenVar, vpiType, tnVpiGenVar),
    TN_VPI_INT(Parameter, vpiType, vpiParameter),
    TN_VPI_INT(SpecParam, vpiType, vpiSpecParam),
    TN_VPI_INT(IODeclaration, vpiType, vpiIODecl),
    TN_VPI_INT(Port, vpiType, vpiPort),
    TN_VPI_INT(EventOperation, vpiType, vpiOperation),
    TN_VPI_INT(Operation, vpiType, vpiOperation),
    TN_VPI_INT(Delay, vpiType, vpiOperation),
    TN_VPI_INT(Constant, vpiType, vpiConstant),
    TN_VPI_INT(PartSelect, vpiType, vpiPartSelect),
    TN_VPI_INT(IndexedPartSelect, vpiType, tnVpiIndexedPartSelect),
    TN_VPI_INT(SystemFunctionCall, vpiType, vpiSysFuncCall),
    TN_VPI_INT(UserFunctionCall, vpiType, vpiFuncCall),
    TN_VPI_INT(ContAssign, vpiType, vpiContAssign),
    TN_VPI_INT(Initial, vpiType, vpiInitial),
    TN_VPI_INT(Always, vpiType, vpiAlways),
    TN_VPI_INT(TimedAssign, vpiType, vpiAssignment),
    TN_VPI_INT(Assign, vpiType, vpiAssignStmt),
    TN_VPI_INT(Force, vpiType, vpiForce),
    TN_VPI_INT(Deassign, vpiType, vpiDeassign),
    TN_VPI_INT(Release, vpiType, vpiRelease),
    TN_VPI_INT(BlockStatement, vpiType, n.BlockType == Tn_Verilog::ParallelBlock ? vpiFork : vpiBegin),
    TN_VPI_INT(If, vpiType, n.FalseStatement ? vpiIfElse : vpiIf),
    TN_VPI_INT(EventTrigger, vpiType, vpiEventStmt),
    TN_VPI_INT(For, vpiType, vpiFor),
    TN_VPI_INT(Repeat, vpiType, vpiRepeat),
    TN_VPI_INT(Wait, vpiType, vpiWait),
    TN_VPI_INT(While, vpiType, vpiWhile),
    TN_VPI_INT(Forever, vpiType, vpiForever),
    TN_VPI_INT(Case, vpiType, vpiCase),
    TN_VPI_INT(CaseItem, vpiType, vpiCaseItem),
    TN_VPI_INT(DelayControl, vpiType, vpiDelayControl),
    TN_VPI_INT(EventControl, vpiType, vpiEventControl),
    TN_VPI_INT(RepeatControl, vpiType, vpiRepeatControl),
    TN_VPI_INT(Disable, vpiType, vpiDisable),
    TN_VPI_INT(SystemTaskCall, vpiType, vpiSysTaskCall),
    TN_VPI_INT(UserTaskCall, vpiType, vpiTaskCall),
    TN_VPI_INT(NullStatement, vpiType, vpiNullStmt),
    TN_VPI_INT(PulseControl, vpiType, tnVpiPulseControl),
    TN_VPI_INT(Tchk, vpiType, vpiTchk),
    TN_VPI_INT(PathTerm, vpiType, vpiPathTerm),
    TN_VPI_INT(TchkTerm, vpiType, vpiTchkTerm),
    TN_VPI_INT(GenerateIf, vpiType, tnVpiGenerateIf),
    TN_VPI_INT(GenerateBlock, vpiType, tnVpiGenerateBlock),
    TN_VPI_INT(GenerateCase, vpiType, tnVpiGenerateCase),
    TN_VPI_INT(GenerateCaseItem, vpiType, tnVpiGenerateCaseItem),
    TN_VPI_INT(GenerateFor, vpiType, tnVpiGenerateFor),
    TN_VPI_INT(Net, vpiType, vpiNet),
    TN_VPI_INT(Reg, vpiType, vpiReg),
    TN_VPI_INT(IntegerVar, vpiType, vpiIntegerVar),
    TN_VPI_INT(TimeVar, vpiType, vpiTimeVar),
    TN_VPI_INT(RealVar, vpiType, vpiRealVar),
    TN_VPI_INT(Event, vpiType, vpiNamedEvent),
    TN_VPI_INT(DefParam, vpiType, vpiDefParam),
    TN_VPI_INT(ParamAssignment, vpiType, vpiParamAssign),
    TN_VPI_INT(PortConnection, vpiType, tnVpiPortConnection),
    TN_VPI_INT(UselibRef, vpiType, tnVpiUselibRef),
    TN_VPI_INT(Path, vpiType, vpiModPath),
    TN_VPI_INT(TermConnection, vpiType, vpiPrimTerm),
    TN_VPI_INT(Attribute, vpiType, vpiAttribute),
    TN_VPI_INT(Range, vpiType, vpiRange),
    TN_VPI_INT(TableEntry, vpiType, vpiTableEntry),
    // A scalar variable is what its type makes it (net, reg, integer ...).
    TN_VPI_ROW(Tn_VpiNodeHandle_Get, ScalarVar, vpiType, return tnVpiForward(tnVpiGetTable(), q, n.TypeDef.get());),
    TN_VPI_ROW(Tn_VpiNodeHandle_Get, ArrayVar, vpiType,
               Tn_VerilogTypeDef* t = n.TypeDef.get();
               q.result = !t ? -1 : t->isA(Tn_Verilog::Net) ? vpiNetArray
                                  : t->isA(Tn_Verilog::Event) ? vpiNamedEventArray
                                  : t->isA(Tn_Verilog::Reg) ? vpiRegArray : vpiVarSelect;
               return t != nullptr;),

    // Every node.
    TN_VPI_INT(Node, vpiLineNo, n.location().line),

    // A module instance is its module (but for the strengths of its drive).
    TN_VPI_ROW(Tn_VpiNodeHandle_Get, ModuleInstance, Tn_VpiNodeQuery::kAnyNumber,
               return tnVpiForward(tnVpiGetTable(), q, n.Module.get(), n.Module.get());),
    TN_VPI_ROW(Tn_VpiNodeHandle_Get, MinTypMaxOp, Tn_VpiNodeQuery::kAnyNumber,
               Tn_VerilogExpression* chosen = q.delaySelection() == 0   ? n.MinOperand.get()
                                              : q.delaySelection() == 2 ? n.MaxOperand.get()
                                                                        : n.TypOperand.get();
               return tnVpiForward(tnVpiGetTable(), q, chosen);),
};

const Tn_VpiRow<Tn_VpiNodeHandle_GetStr> kGetStr[] = {
    TN_VPI_STR(Node, vpiFile, n.location().file.str()),
    TN_VPI_STR(Declaration, vpiName, n.Name.str()),
    TN_VPI_STR(Declaration, vpiFullName, n.fullPath()),
    TN_VPI_STR(Module, vpiDefName, n.DefName.str()),
    TN_VPI_ROW(Tn_VpiNodeHandle_GetStr, ModuleInstance, Tn_VpiNodeQuery::kAnyNumber,
               return tnVpiForward(tnVpiGetStrTable(), q, n.Module.get(), n.Module.get());),
};

}  // namespace

const Tn_VpiTable<Tn_VpiNodeHandle_Get>& tnVpiGetTable() {
    static const Tn_VpiTable<Tn_VpiNodeHandle_Get> table({kGet});
    return table;
}

const Tn_VpiTable<Tn_VpiNodeHandle_GetStr>& tnVpiGetStrTable() {
    static const Tn_VpiTable<Tn_VpiNodeHandle_GetStr> table({kGetStr});
    return table;
}
