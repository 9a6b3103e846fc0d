// Concatenation and replication: self-determined integral operands, first
// operand most significant, unsigned result.
#include <algorithm>
#include <limits>

#include "util/tn_message.h"
#include "verilog/check/tn_verilogelabcontext.h"
#include "verilog/model/tn_verilogexpressions.h"

using namespace Tn_Verilog;

namespace {

// Clamps at the uint32_t maximum instead of wrapping, so a huge sum cannot come out small:
// 0xFFFFFFF0 + 0x20 gives 0xFFFFFFFF.
uint32_t saturatingAdd(uint32_t a, uint32_t b) {
    return a > std::numeric_limits<uint32_t>::max() - b ? std::numeric_limits<uint32_t>::max() : a + b;
}

// A replication whose count is 0 adds nothing to an enclosing concatenation.
bool isEmptyReplication(const Tn_VerilogExpression* e) {
    // A count that cannot be evaluated gives -1, so such a replication is not treated as empty.
    const Tn_VerilogMultipleConcatOp* m = Tn_VerilogNode::cast<Tn_VerilogMultipleConcatOp>(const_cast<Tn_VerilogExpression*>(e));
    return m && m->countValue() == 0;
}

// Checks each operand for a use; they must be integral. False after a message
// (message names the operator) or when an operand reported.
bool checkOperands(Tn_VerilogElabContext& ctx, const Tn_NodeList<Tn_VerilogExpression>& operands, ValueType use,
                   const Tn_VerilogNode& op, Tn_Msg::Id message) {
    // An empty operand list counts as illegal. A typing error on any operand suppresses the
    // message, even when another operand is non-integral.
    bool failed = false, illegal = operands.empty();
    for (Tn_VerilogExpression* e : operands) {
        Tn_VerilogTypePtr t = Tn_VerilogExpression::typeOf(e, ctx, use);
        if (t->isError()) failed = true;
        else if (!t->isIntegral()) illegal = true;
    }
    if (failed) return false;
    if (illegal) {
        TN_ISSUE_LOC_ONE_OF(message, IllegalConcatOperand, op.location());
        return false;
    }
    return true;
}

uint32_t operandWidth(const Tn_NodeList<Tn_VerilogExpression>& operands) {
    uint32_t sum = 0;
    // Null operands and zero-count replications add nothing: {a[3:0], {0{b}}, c[7:0]} is 12 bits.
    for (Tn_VerilogExpression* e : operands)
        if (e && !isEmptyReplication(e)) sum = saturatingAdd(sum, e->contextWidth(0));
    return sum;
}

// The operands' self-determined values concatenated, without fitting.
Tn_VerilogValuePtr concatenate(const Tn_NodeList<Tn_VerilogExpression>& operands, const Tn_VerilogEvalContext& ctx) {
    // Each operand is self-determined, whatever the outer context.
    const Tn_VerilogEvalContext self = ctx.selfDetermined();
    std::vector<Tn_VerilogValuePtr> values;
    values.reserve(operands.size());
    for (Tn_VerilogExpression* e : operands) {
        // A missing operand makes the whole value null.
        if (!e) return Tn_VerilogValue::createNull();
        if (isEmptyReplication(e)) continue;
        values.push_back(e->evaluate(self));
    }
    // The joined value is unsigned and unsized here; each operator's evaluate fits it to its own
    // context afterwards.
    return Tn_VerilogValue::concatenation(values, ctx.sized(false, 0));
}

// A result wider than values are computed for is reported as an over-wide
// literal is: there would be no value, and no message saying why.
bool fitsWidth(uint64_t width, const Tn_VerilogNode& op, const char* name) {
    // Takes 64 bits so that a replication's count times its width is checked before it could wrap.
    if (width <= Tn_VerilogEvalContext::kMaxWidth) return true;
    TN_ISSUE(OperationTooWide, op.locationText().c_str(), name, Tn_VerilogEvalContext::kMaxWidth);
    return false;
}

bool allLValues(const Tn_NodeList<Tn_VerilogExpression>& operands, bool (Tn_VerilogExpression::*test)() const) {
    // An empty list is no lvalue, and every operand must pass test.
    if (operands.empty()) return false;
    for (Tn_VerilogExpression* e : operands)
        if (!e || !(e->*test)()) return false;
    return true;
}

}  // namespace

// ------------------------------------------------------------- concatenation

Tn_VerilogTypePtr Tn_VerilogConcatOp::typeAs(Tn_VerilogElabContext& ctx, ValueType use) {
    if (!checkAttributes(ctx)) return Tn_VerilogType::createError();
    // The use is passed on, so when a concatenation is an assignment target its operands are typed
    // for that use.
    if (!checkOperands(ctx, Operand, use, *this, Tn_Msg::IllegalConcatOperand))
        return Tn_VerilogType::createError();
    // The width is checked only after the operands typed cleanly.
    if (!fitsWidth(operandWidth(Operand), *this, "concatenation")) return Tn_VerilogType::createError();
    return Tn_VerilogType::createScalar(false);
}

Tn_VerilogValuePtr Tn_VerilogConcatOp::evaluate(const Tn_VerilogEvalContext& ctx) const {
    // The concatenation is built at its own width and only then fitted to ctx.
    return Tn_VerilogValue::fit(concatenate(Operand, ctx), ctx);
}

uint32_t Tn_VerilogConcatOp::contextWidth(uint32_t width) const {
    uint32_t own = operandWidth(Operand);
    // A concatenation is never narrower than the sum of its operands' widths.
    return own > width ? own : width;
}

bool Tn_VerilogConcatOp::isReal() const { return false; }
bool Tn_VerilogConcatOp::isSigned(bool) const { return false; }
// Assignable as a net or as a variable only when every operand is.
bool Tn_VerilogConcatOp::isNetLValue() const { return allLValues(Operand, &Tn_VerilogExpression::isNetLValue); }
bool Tn_VerilogConcatOp::isVarLValue() const { return allLValues(Operand, &Tn_VerilogExpression::isVarLValue); }

// --------------------------------------------------------------- replication

int64_t Tn_VerilogMultipleConcatOp::countValue() const {
    // -1 marks a count that is missing, has no value, or is real, unknown or negative; callers
    // treat it as no usable count.
    if (!Count) return -1;
    Tn_VerilogValuePtr v = Count->evaluate(Tn_VerilogEvalContext::quiet());
    if (v->isNull() || v->isReal() || v->hasUnknown()) return -1;
    const Tn_VerilogVector vec = v->toVector();
    if (vec.isNegative()) return -1;
    // Counts of 2^31 and more are far beyond what can be built.
    for (uint32_t offset = 31; offset < vec.width(); ++offset)
        if (vec.bit(offset) != 0) return std::numeric_limits<int32_t>::max();
    return vec.toInt64();
}

Tn_VerilogTypePtr Tn_VerilogMultipleConcatOp::typeAs(Tn_VerilogElabContext& ctx, ValueType) {
    if (!checkAttributes(ctx)) return Tn_VerilogType::createError();
    bool failed = false;
    Tn_VerilogTypePtr t = typeOf(Count, ctx);
    if (t->isError()) {
        failed = true;
    } else if (!t->isIntegral()) {
        TN_ISSUE_LOC(IllegalReplicationCount, location());
        failed = true;
    } else if (!Count->isConstant()) {
        TN_ISSUE_LOC(ReplicationCountNotConstant, location());
        failed = true;
    } else {
        Tn_VerilogValuePtr v = Count->evaluate(Tn_VerilogEvalContext::quiet());
        // kCount serves as the no-problem marker.
        Tn_Msg::Id problem = Tn_Msg::kCount;
        if (v->isNull()) problem = Tn_Msg::ReplicationCountNotEvaluated;
        else if (v->hasUnknown()) problem = Tn_Msg::ReplicationCountUndefined;
        else if (v->isSigned() && v->toVector().isNegative()) problem = Tn_Msg::ReplicationCountNegative;
        if (problem != Tn_Msg::kCount) {
            TN_ISSUE_LOC_ONE_OF(problem, ReplicationCountUndefined, location());
            failed = true;
        }
    }
    // Replications are values only: their operands are checked as such.
    if (!checkOperands(ctx, Operand, Value, *this, Tn_Msg::IllegalReplicationOperand))
        failed = true;
    // Runs only when nothing failed. countValue is at most INT32_MAX and operandWidth at most
    // UINT32_MAX, so the 64-bit product cannot wrap.
    if (!failed && !fitsWidth(static_cast<uint64_t>(std::max<int64_t>(countValue(), 0)) * operandWidth(Operand), *this,
                              "multiple concatenation"))
        failed = true;
    return failed ? Tn_VerilogType::createError() : Tn_VerilogType::createScalar(false);
}

Tn_VerilogValuePtr Tn_VerilogMultipleConcatOp::evaluate(const Tn_VerilogEvalContext& ctx) const {
    const int64_t count = countValue();
    // A zero or unusable count gives no value here; inside a concatenation, a zero-count
    // replication is skipped before evaluate is reached.
    if (count <= 0) return Tn_VerilogValue::createNull();
    Tn_VerilogValuePtr once = concatenate(Operand, ctx);
    if (once->isNull()) return once;
    const uint64_t total = static_cast<uint64_t>(count) * once->width();
    // Checked before building, so no vector wider than kMaxWidth is ever made.
    if (total > Tn_VerilogEvalContext::kMaxWidth) return Tn_VerilogValue::createNull();
    // By the bits of the count: log(count) concatenations instead of count.
    Tn_VerilogVector power = once->toVector(), result;
    bool started = false;
    // Trace for count 5 (binary 101): result takes one copy, power doubles to 2 then 4 copies, and
    // the last bit appends those 4, giving 5. Every copy is equal, so the concatenation order does
    // not matter.
    for (uint64_t n = static_cast<uint64_t>(count);;) {
        if (n & 1) {
            result = started ? result.concat(power) : power;
            started = true;
        }
        n >>= 1;
        if (!n) break;
        power = power.concat(power);
    }
    return Tn_VerilogValue::fit(Tn_VerilogValue::createVector(std::move(result)), ctx);
}

uint32_t Tn_VerilogMultipleConcatOp::contextWidth(uint32_t width) const {
    const int64_t count = countValue();
    uint64_t own = count > 0 ? static_cast<uint64_t>(count) * operandWidth(Operand) : 0;
    // Clamped so that a huge replication does not wrap when narrowed to uint32_t.
    if (own > std::numeric_limits<uint32_t>::max()) own = std::numeric_limits<uint32_t>::max();
    return own > width ? static_cast<uint32_t>(own) : width;
}

bool Tn_VerilogMultipleConcatOp::isReal() const { return false; }
bool Tn_VerilogMultipleConcatOp::isSigned(bool) const { return false; }
// A replication is never assignable.
bool Tn_VerilogMultipleConcatOp::isNetLValue() const { return false; }
bool Tn_VerilogMultipleConcatOp::isVarLValue() const { return false; }
