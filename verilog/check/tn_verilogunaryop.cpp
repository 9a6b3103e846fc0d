/*
 * Type-checks, evaluates and sizes unary operator expressions. isBitResult divides the operators
 * into two groups. The reductions and ! yield one unsigned bit from a self-determined operand.
 * Identity, negation and bitwise negation instead pass the context width and the operand's sign
 * and realness through to the result.
 */
#include "util/tn_message.h"
#include "verilog/check/tn_verilogelabcontext.h"
#include "verilog/model/tn_verilogexpressions.h"

using namespace Tn_Verilog;

// Every operator other than +, - and ~ yields one bit, so ! and each reduction operator count
// here.
bool Tn_VerilogUnaryOp::isBitResult() const { return OpType != Identity && OpType != Negation && OpType != BitwiseNegation; }

Tn_VerilogTypePtr Tn_VerilogUnaryOp::typeAs(Tn_VerilogElabContext& ctx, ValueType) {
    if (!checkAttributes(ctx)) return Tn_VerilogType::createError();
    Tn_VerilogTypePtr t = typeOf(Operand, ctx);
    if (t->isError()) return t;
    // Only +, - and ! accept a real operand. A real under ! still yields an unsigned bit, because
    // the bit-result case is decided first.
    const bool realAllowed = OpType == Identity || OpType == Negation || OpType == LogicalNegation;
    if (!t->isValueType() || (t->isRealType() && !realAllowed)) {
        TN_ISSUE_LOC(IllegalUnaryOperand, location(),
                            UnaryOpTypeInfo.text(OpType));
        return Tn_VerilogType::createError();
    }
    if (isBitResult()) return Tn_VerilogType::createScalar(false);
    if (t->isRealType()) return Tn_VerilogType::createReal();
    return Tn_VerilogType::createScalar(t->isSignedType());
}

Tn_VerilogValuePtr Tn_VerilogUnaryOp::evaluate(const Tn_VerilogEvalContext& ctx) const {
    // A null operation means the value model has no implementation for this OpType.
    Tn_VerilogValue::UnaryOperation op = Tn_VerilogValue::unaryOperation(static_cast<uint32_t>(OpType));
    if (!op) {
        TN_ISSUE_LOC(UnsupportedUnaryOp, location(),
                               static_cast<int>(OpType));
        return Tn_VerilogValue::createNull();
    }
    if (!Operand) return Tn_VerilogValue::createNull();
    // The operand of ! and of the reductions is self-determined.
    if (isBitResult()) return op(Operand->evaluate(ctx.selfDetermined()), ctx);
    Tn_VerilogEvalContext inner = operandContext(ctx);
    // When the widened context is too wide, the result is null and no value is computed.
    if (inner.tooWide()) return Tn_VerilogValue::createNull();
    return op(Operand->evaluate(inner), inner);
}

uint32_t Tn_VerilogUnaryOp::contextWidth(uint32_t width) const {
    // A bit result needs at least one bit: a context width of 0 gives 1, and 8 gives 8.
    if (isBitResult() || !Operand) return width > 1 ? width : 1;
    return Operand->contextWidth(width);
}

// Only + and - keep realness; ! on a real operand yields an integral bit.
bool Tn_VerilogUnaryOp::isReal() const {
    return (OpType == Identity || OpType == Negation) && Operand && Operand->isReal();
}

bool Tn_VerilogUnaryOp::isSigned(bool contextSigned) const {
    return !isBitResult() && Operand && Operand->isSigned(contextSigned);
}
