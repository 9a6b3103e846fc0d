/*
 * Types, sizes and evaluates a Verilog binary operator. groupOf sorts each operator into one of
 * three sizing groups, and typeAs, evaluate, contextWidth, isReal and isSigned all branch on that
 * group, so typing and evaluation follow the same rules. typeAs works only from the operand types.
 * evaluate builds the operands' sized context from contextWidth and isSigned, then passes both
 * values to the function looked up by operator code. Self-determined width, realness and
 * signed-context signedness are cached per node through Tn_VerilogExpressionCache.
 */
#include <algorithm>

#include "util/tn_message.h"
#include "verilog/check/tn_verilogexpressioncache.h"
#include "verilog/check/tn_verilogelabcontext.h"
#include "verilog/model/tn_verilogexpressions.h"
#include "verilog/numeric/tn_verilogvector.h"

using namespace Tn_Verilog;

namespace {

// The sizing groups: comparisons give one unsigned bit from operands sized
// to each other; the arithmetic group sizes both operands to the context;
// shifts and ** size only their left operand.
enum Group { Comparison, Arithmetic, LeftOperand };

// The range tests rely on Equal through GreaterEqual, and LeftShift through ArithRightShift, being
// contiguous in the operator numbering; an operator inserted inside either range changes group.
// Anything matched by neither test is Arithmetic.
Group groupOf(int32_t op) {
    if (op == LogicalOr || op == LogicalAnd || (op >= Equal && op <= GreaterEqual)) return Comparison;
    if ((op >= LeftShift && op <= ArithRightShift) || op == Exponentiation) return LeftOperand;
    return Arithmetic;
}

// Operators whose operands may be real.
bool acceptsReal(int32_t op) {
    // Any operator not listed, shifts included, makes typeAs reject a real operand.
    switch (op) {
    case LogicalOr: case LogicalAnd: case Equal: case NotEqual: case LessThan: case LessEqual:
    case GreaterThan: case GreaterEqual: case Addition: case Subtraction: case Multiplication:
    case Division: case Exponentiation: return true;
    default: return false;
    }
}


}  // namespace

Tn_VerilogTypePtr Tn_VerilogBinaryOp::typeAs(Tn_VerilogElabContext& ctx, ValueType) {
    // An operand's error type is passed on without a further message; only the value-type and real
    // checks below report here.
    if (!checkAttributes(ctx)) return Tn_VerilogType::createError();
    Tn_VerilogTypePtr l = typeOf(LOperand, ctx);
    Tn_VerilogTypePtr r = typeOf(ROperand, ctx);
    if (l->isError() || r->isError()) return Tn_VerilogType::createError();
    const bool real = l->isRealType() || r->isRealType();
    // Example: a real operand with << fails acceptsReal and is reported with the operator's text.
    if (!l->isValueType() || !r->isValueType() || (real && !acceptsReal(OpType))) {
        TN_ISSUE_LOC(IllegalBinaryOperands, location(),
                            BinaryOpTypeInfo.text(OpType));
        return Tn_VerilogType::createError();
    }
    // From the operand types, so that a long operator chain is typed in one pass.
    switch (groupOf(OpType)) {
    case Comparison: return Tn_VerilogType::createScalar(false);
    case LeftOperand:
        // Only ** can reach here with a real operand, because shifts with a real operand were
        // rejected above; 2 ** 0.5 is real even though its left operand is integral.
        if (l->isRealType() || (OpType == Exponentiation && r->isRealType())) return Tn_VerilogType::createReal();
        return Tn_VerilogType::createScalar(l->isSignedType());
    default:
        if (real) return Tn_VerilogType::createReal();
        // Signed only when both are: signed 8-bit plus unsigned 4-bit gives an unsigned result.
        return Tn_VerilogType::createScalar(l->isSignedType() && r->isSignedType());
    }
}

Tn_VerilogValuePtr Tn_VerilogBinaryOp::evaluate(const Tn_VerilogEvalContext& ctx) const {
    // The operator code selects a function pointer; a null one means there is no evaluation for
    // this code.
    Tn_VerilogValue::BinaryOperation op = Tn_VerilogValue::binaryOperation(static_cast<uint32_t>(OpType));
    if (!op) {
        TN_ISSUE_LOC(UnsupportedBinaryOp, location(),
                               static_cast<int>(OpType));
        return Tn_VerilogValue::createNull();
    }
    if (!LOperand || !ROperand) return Tn_VerilogValue::createNull();
    const Tn_VerilogEvalContext self = ctx.selfDetermined();
    // Past the bound on arithmetic work the result is no value, reported
    // once, where the bound was passed.
    auto overWork = [this](Tn_VerilogValuePtr v) {
        // The work flag is read through Tn_VerilogVector's static interface after the operation,
        // so it reflects the computation just done. It is not state held by this node.
        if (!Tn_VerilogVector::workExceeded()) return v;
        TN_ISSUE_LOC(ArithmeticWorkLimit, location(), BinaryOpTypeInfo.text(OpType),
                     static_cast<unsigned long long>(Tn_VerilogVector::workBound()));
        return Tn_VerilogValue::createNull();
    };
    switch (groupOf(OpType)) {
    case Comparison: {
        // Both logical operands are evaluated self-determined before op is called, yet the result
        // is still sized by the outer ctx.
        if (OpType == LogicalOr || OpType == LogicalAnd)
            return op(LOperand->evaluate(self), ROperand->evaluate(self), ctx);
        // Operands sized to each other, signed only when both are.
        const Tn_VerilogEvalContext inner = ctx.sized(LOperand->isSigned(true) && ROperand->isSigned(true),
                                                      std::max<uint32_t>(LOperand->contextWidth(0), ROperand->contextWidth(0)));
        // Example: a 4-bit operand compared with an 8-bit one gives an inner width of 8, so both
        // are evaluated at 8 bits. A width past the evaluation limit gives no value.
        if (inner.tooWide()) return Tn_VerilogValue::createNull();
        return op(LOperand->evaluate(inner), ROperand->evaluate(inner), ctx);
    }
    case LeftOperand: {
        // The shift amount or exponent stays self-determined; only the left operand and the result
        // take the operand context.
        const Tn_VerilogEvalContext inner = operandContext(ctx);
        if (inner.tooWide()) return Tn_VerilogValue::createNull();
        return overWork(op(LOperand->evaluate(inner), ROperand->evaluate(self), inner));
    }
    default: {
        // Both operands share operandContext(ctx), and the result is produced in that same
        // context.
        const Tn_VerilogEvalContext inner = operandContext(ctx);
        if (inner.tooWide()) return Tn_VerilogValue::createNull();
        return overWork(op(LOperand->evaluate(inner), ROperand->evaluate(inner), inner));
    }
    }
}

// A width of 0 asks for the self-determined width, which is cached per node. A nonzero width is
// the enclosing context and is computed on every call.
uint32_t Tn_VerilogBinaryOp::contextWidth(uint32_t width) const {
    if (!LOperand || !ROperand) return width;
    auto compute = [this](uint32_t w) -> uint32_t {
        switch (groupOf(OpType)) {
        // A comparison's own result is one bit, so its operands never widen it: a == b has
        // self-determined width 1 even with 32-bit operands.
        case Comparison: return std::max<uint32_t>(w, 1);
        case LeftOperand: return LOperand->contextWidth(w);
        // Example: 4-bit plus 8-bit has a self-determined width of 8.
        default: return std::max<uint32_t>(LOperand->contextWidth(w), ROperand->contextWidth(w));
        }
    };
    if (width) return compute(width);
    return Tn_VerilogExpressionCache::ask(this, Tn_VerilogExpressionCache::Width, [&] { return compute(0); });
}

bool Tn_VerilogBinaryOp::isReal() const {
    if (!LOperand || !ROperand) return false;
    // The cache stores an integer, and the lambda's bool converts to it.
    return Tn_VerilogExpressionCache::ask(this, Tn_VerilogExpressionCache::Real, [this]() -> uint32_t {
        switch (groupOf(OpType)) {
        case Comparison: return false;
        // A real exponent makes ** real, but a shift is real only through its left operand,
        // matching typeAs.
        case LeftOperand: return OpType == Exponentiation ? LOperand->isReal() || ROperand->isReal() : LOperand->isReal();
        default: return LOperand->isReal() || ROperand->isReal();
        }
    });
}

bool Tn_VerilogBinaryOp::isSigned(bool contextSigned) const {
    if (!LOperand || !ROperand) return false;
    auto compute = [this](bool signedContext) -> bool {
        switch (groupOf(OpType)) {
        case Comparison: return false;
        case LeftOperand: return LOperand->isSigned(signedContext);
        default: return LOperand->isSigned(signedContext) && ROperand->isSigned(signedContext);
        }
    };
    // Only the signed-context answer is cached; the unsigned one is recomputed on each call.
    if (!contextSigned) return compute(false);
    return Tn_VerilogExpressionCache::ask(this, Tn_VerilogExpressionCache::Signed, [&] { return compute(true); });
}
