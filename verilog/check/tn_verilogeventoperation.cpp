// Event expressions: edges of integral values, and or-lists of events and values.
#include "util/tn_message.h"
#include "verilog/check/tn_verilogelabcontext.h"
#include "verilog/model/tn_verilogexpressions.h"

using namespace Tn_Verilog;

// An edge event needs an integral operand. An error in the operand is passed up without a second
// message, and a missing operand is treated as an error. A non-integral operand is reported with
// the operator's text.
Tn_VerilogTypePtr Tn_VerilogUnaryEventOp::typeAs(Tn_VerilogElabContext& ctx, ValueType) {
    if (!checkAttributes(ctx)) return Tn_VerilogType::createError();
    Tn_VerilogTypePtr t = Operand ? Operand->typeAs(ctx, Value) : Tn_VerilogType::createError();
    if (t->isError()) return t;
    if (!t->isIntegral()) {
        TN_ISSUE_LOC(IllegalEventOperand, location(),
                            UnaryEventOpTypeInfo.text(OpType));
        return Tn_VerilogType::createError();
    }
    return Tn_VerilogType::createEvent();
}

Tn_VerilogTypePtr Tn_VerilogEventOrOp::typeAs(Tn_VerilogElabContext& ctx, ValueType) {
    if (!checkAttributes(ctx)) return Tn_VerilogType::createError();
    // An empty list counts as illegal. Every operand is checked before anything is reported, so
    // each failing operand gives its own messages, and the or-list message comes only when none
    // failed. Each operand must be an event or a value.
    bool failed = false, illegal = Operand.empty();
    for (Tn_VerilogEventExpression* e : Operand) {
        Tn_VerilogTypePtr t = e ? e->typeAs(ctx, Value) : Tn_VerilogType::createError();
        if (t->isError()) failed = true;
        else if (!t->isEvent() && !t->isValueType()) illegal = true;
    }
    if (failed) return Tn_VerilogType::createError();
    if (illegal) {
        TN_ISSUE_LOC(IllegalEventOrOperand, location());
        return Tn_VerilogType::createError();
    }
    return Tn_VerilogType::createEvent();
}
