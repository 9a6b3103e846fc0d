/*
 * Types and evaluates the ?: operator. typeAs checks the condition and both branches even after
 * the condition failed, so that every problem is reported. evaluate uses the condition's value to
 * pick a branch, or merges both branches when the value is ambiguous. The branches share one
 * operand context and become real together. Self-determined width, realness and signed-context
 * signedness are cached per node.
 */
#include "util/tn_message.h"
#include "verilog/check/tn_verilogexpressioncache.h"
#include "verilog/check/tn_verilogelabcontext.h"
#include "verilog/model/tn_verilogexpressions.h"

using namespace Tn_Verilog;

Tn_VerilogTypePtr Tn_VerilogConditionalOp::typeAs(Tn_VerilogElabContext& ctx, ValueType) {
    if (!checkAttributes(ctx)) return Tn_VerilogType::createError();
    bool failed = false;
    Tn_VerilogTypePtr c = typeOf(Condition, ctx);
    if (c->isError()) {
        failed = true;
    } else if (!c->isValueType()) {
        TN_ISSUE_LOC(IllegalConditionOperand, location());
        failed = true;
    }
    Tn_VerilogTypePtr t = typeOf(TrueOperand, ctx);
    Tn_VerilogTypePtr f = typeOf(FalseOperand, ctx);
    if (t->isError() || f->isError()) return Tn_VerilogType::createError();
    if (!t->isValueType() || !f->isValueType()) {
        TN_ISSUE_LOC(IllegalConditionalOperand, location());
        return Tn_VerilogType::createError();
    }
    // The condition's failure is returned only now, after both branches were checked.
    if (failed) return Tn_VerilogType::createError();
    if (t->isRealType() || f->isRealType()) return Tn_VerilogType::createReal();
    // Signed only when both branches are signed.
    return Tn_VerilogType::createScalar(t->isSignedType() && f->isSignedType());
}

Tn_VerilogValuePtr Tn_VerilogConditionalOp::evaluate(const Tn_VerilogEvalContext& ctx) const {
    if (!Condition || !TrueOperand || !FalseOperand) return Tn_VerilogValue::createNull();
    Tn_VerilogValuePtr c = Condition->evaluate(ctx.selfDetermined());
    // A condition with no value gives no value.
    if (c->isNull()) return c;
    const Tn_VerilogEvalContext inner = operandContext(ctx);
    if (inner.tooWide()) return Tn_VerilogValue::createNull();
    // A real on either side makes the result real.
    const bool real = isReal();
    auto operand = [&](const Tn_VerilogExpression* e) {
        Tn_VerilogValuePtr v = e->evaluate(inner);
        return real && !v->isNull() && !v->isReal() ? Tn_VerilogValue::createReal(v->toReal()) : v;
    };
    // True when some bit is 1; false only when every bit is 0.
    if (c->toBool()) return operand(TrueOperand);
    if (!c->hasUnknown()) return operand(FalseOperand);
    // With unknown bits and no 1 bit the condition is ambiguous, so both branches are evaluated
    // and combined by merge in the operand context.
    return Tn_VerilogValue::merge(operand(TrueOperand), operand(FalseOperand), inner);
}

uint32_t Tn_VerilogConditionalOp::contextWidth(uint32_t width) const {
    if (!TrueOperand || !FalseOperand) return width;
    auto compute = [this](uint32_t w) {
        uint32_t t = TrueOperand->contextWidth(w), f = FalseOperand->contextWidth(w);
        return t > f ? t : f;
    };
    if (width) return compute(width);
    // Only the self-determined width 0 is cached.
    return Tn_VerilogExpressionCache::ask(this, Tn_VerilogExpressionCache::Width, [&] { return compute(0); });
}

bool Tn_VerilogConditionalOp::isReal() const {
    return Tn_VerilogExpressionCache::ask(this, Tn_VerilogExpressionCache::Real, [this]() -> uint32_t {
        return (TrueOperand && TrueOperand->isReal()) || (FalseOperand && FalseOperand->isReal());
    });
}

bool Tn_VerilogConditionalOp::isSigned(bool contextSigned) const {
    auto compute = [this](bool signedContext) {
        return TrueOperand && FalseOperand && TrueOperand->isSigned(signedContext) &&
               FalseOperand->isSigned(signedContext);
    };
    // The unsigned-context answer is recomputed on each call; only the signed one is cached.
    if (!contextSigned) return compute(false);
    return Tn_VerilogExpressionCache::ask(this, Tn_VerilogExpressionCache::Signed, [&] { return compute(true); });
}
