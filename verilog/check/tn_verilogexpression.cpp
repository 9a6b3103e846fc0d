// What every expression shares: the defaults of the expression interface, the
// operand-wise elaborated copy, and the attribute checks of attributed nodes.
#include "util/tn_message.h"
#include "verilog/check/tn_verilogexpressioncache.h"
#include "verilog/check/tn_verilogelabcontext.h"
#include "verilog/model/tn_veriloglibraryunit.h"
#include "verilog/model/tn_verilogexpressions.h"

// LValue and PortLValue share one test, and any other use, Value among them, passes. kCount marks
// that no problem was found.
bool checkLValueUse(const Tn_VerilogOperand& e, Tn_Verilog::ValueType use) {
    Tn_Msg::Id problem = Tn_Msg::kCount;
    switch (use) {
    case Tn_Verilog::LValue:
    case Tn_Verilog::PortLValue:
        if (!e.isLValue()) problem = Tn_Msg::NotLValue;
        break;
    case Tn_Verilog::NetLValue:
        if (!e.isNetLValue()) problem = Tn_Msg::NotNetLValue;
        break;
    case Tn_Verilog::VarLValue:
        if (!e.isVarLValue()) problem = Tn_Msg::NotVarLValue;
        break;
    default: break;
    }
    // All three messages go through one call that names NotLValue, so they must take the same
    // arguments; the build stops if they ever differ.
    static_assert(Tn_Msg::sameArguments(Tn_Msg::NotNetLValue, Tn_Msg::NotLValue) &&
                      Tn_Msg::sameArguments(Tn_Msg::NotVarLValue, Tn_Msg::NotLValue),
                  "lvalue messages agree");
    if (problem == Tn_Msg::kCount) return true;
    TN_ISSUE_LOC_ONE_OF(problem, NotLValue, e.location(), e.describe().c_str());
    return false;
}

// ------------------------------------------------------------ attributed nodes

bool Tn_VerilogAttributedNode::checkAttributes(Tn_VerilogElabContext& ctx) {
    // A node without attributes passes; otherwise the attribute list's check decides.
    return !Attributes() || !Attributes()->check(ctx)->isError();
}

Tn_VerilogTypePtr Tn_VerilogAttributedNode::check(Tn_VerilogElabContext& ctx) {
    return checkAttributes(ctx) ? Tn_VerilogType::createVoid() : Tn_VerilogType::createError();
}

// Every attribute is checked even after one fails, so each reports its own problems.
Tn_VerilogTypePtr Tn_VerilogAttributes::check(Tn_VerilogElabContext& ctx) {
    bool ok = true;
    for (Tn_VerilogAttribute* a : Attribute)
        if (a && a->check(ctx)->isError()) ok = false;
    return ok ? Tn_VerilogType::createVoid() : Tn_VerilogType::createError();
}

Tn_VerilogTypePtr Tn_VerilogAttribute::check(Tn_VerilogElabContext& ctx) {
    // An attribute without a value is accepted. One with a value must type as a value and be
    // constant, and a type error is returned as is, without the constant message.
    if (!Expr) return Tn_VerilogType::createVoid();
    Tn_VerilogTypePtr t = Expr->typeAs(ctx, Tn_Verilog::Value);
    if (t->isError()) return t;
    if (!Expr->isConstant()) {
        TN_ISSUE_LOC(AttributeNotConstant, Expr->location());
        return Tn_VerilogType::createError();
    }
    return Tn_VerilogType::createVoid();
}

// ---------------------------------------------------------- event expressions

Tn_VerilogTypePtr Tn_VerilogEventExpression::check(Tn_VerilogElabContext& ctx) { return typeAs(ctx, Tn_Verilog::Value); }

// Only the attributes are checked here. The result is the unknown type, not the event type, unless
// an attribute fails.
Tn_VerilogTypePtr Tn_VerilogEventExpression::typeAs(Tn_VerilogElabContext& ctx, Tn_Verilog::ValueType) {
    return checkAttributes(ctx) ? Tn_VerilogType::createUnknown() : Tn_VerilogType::createError();
}

// ---------------------------------------------------------------- expressions

Tn_VerilogValuePtr Tn_VerilogExpression::evaluate(const Tn_VerilogEvalContext&) const {
    // The base evaluation gives a null value, which callers such as the parameter code read as no
    // value.
    return Tn_VerilogValue::createNull();
}

// The base width is the context width unchanged, so contextWidth(0) gives 0, which Operand::bounds
// reads as having no bounds.
uint32_t Tn_VerilogExpression::contextWidth(uint32_t width) const { return width; }

bool Tn_VerilogExpression::isSigned(bool) const { return false; }

// Null and real values have no bounds. A vector keeps its own msb and lsb, so 0:7 stays 0:7; any
// other value counts from width-1 down to 0, so an 8-bit value gives 7:0.
bool Tn_VerilogExpression::boundsOf(const Tn_VerilogValuePtr& v, int32_t& msb, int32_t& lsb) {
    if (!v || v->isNull() || v->isReal()) return false;
    if (const Tn_VerilogVector* vec = v->vector()) {
        msb = vec->msb();
        lsb = vec->lsb();
    } else {
        msb = static_cast<int32_t>(v->width()) - 1;
        lsb = 0;
    }
    return true;
}

Tn_VerilogExpression* Tn_VerilogExpression::copyAs(Tn_VerilogElabContext& ctx, Tn_VerilogCopyMode mode) {
    return copyWithOperands(ctx, mode);
}

namespace {

// Replaces the children of a fresh member-wise copy: expressions by their
// copies in the mode their parent asks for, anything else by a clone.
class OperandCopier : public Tn_VerilogChildVisitor {
public:
    OperandCopier(const Tn_VerilogExpression& source, Tn_VerilogElabContext& ctx, Tn_VerilogCopyMode mode)
        : source_(source), ctx_(ctx), mode_(mode) {}
    // Each non-null child of the copy is replaced: expressions by copyAs in the mode the source
    // picks for that operand, other nodes by a clone in the design's factory. A null copy marks
    // the whole copy failed, but the remaining children are still visited.
    void eachChild(const Tn_FieldInfo&, Tn_VerilogNode*& child) override {
        if (!child) return;
        if (Tn_VerilogExpression* e = Tn_VerilogNode::cast<Tn_VerilogExpression>(child)) {
            child = e->copyAs(ctx_, source_.operandCopyMode(e, mode_));
            if (!child) failed = true;
        } else {
            child = child->clone(ctx_.factory());
        }
    }
    bool failed = false;

private:
    const Tn_VerilogExpression& source_;
    Tn_VerilogElabContext& ctx_;
    Tn_VerilogCopyMode mode_;
};

// Folds a test over the expression children. Holds turns false at the first failing child and
// stays false; other children are ignored, and with no expression children it holds.
class OperandTest : public Tn_VerilogChildVisitor {
public:
    explicit OperandTest(bool (*test)(const Tn_VerilogExpression&)) : test_(test) {}
    void eachChild(const Tn_FieldInfo&, Tn_VerilogNode*& child) override {
        if (const Tn_VerilogExpression* e = Tn_VerilogNode::cast<Tn_VerilogExpression>(child))
            if (!test_(*e)) holds = false;
    }
    bool holds = true;

private:
    bool (*test_)(const Tn_VerilogExpression&);
};

// Resolves every expression child against one scope; each child's own resolveNames recurses
// further down.
class NameResolver : public Tn_VerilogChildVisitor {
public:
    explicit NameResolver(const Tn_VerilogScope* scope) : scope_(scope) {}
    void eachChild(const Tn_FieldInfo&, Tn_VerilogNode*& child) override {
        if (Tn_VerilogExpression* e = Tn_VerilogNode::cast<Tn_VerilogExpression>(child)) e->resolveNames(scope_);
    }

private:
    const Tn_VerilogScope* scope_;
};

}  // namespace

// Operands first: the index of an indexed name must have its value before
// the name can be resolved.
void Tn_VerilogExpression::resolveNames(const Tn_VerilogScope* scope) {
    // Without a scope, nothing is resolved.
    if (!scope) return;
    NameResolver resolver(scope);
    visitFields(resolver);
    // Only an unresolved name is resolved, so repeated calls, as when a parameter's value is
    // computed again, leave an earlier binding in place.
    if (Tn_VerilogName* n = Tn_VerilogNode::cast<Tn_VerilogName>(this))
        if (!n->isResolved()) n->resolve(scope);
}

// The copy from newCopy still points at the source's children; the visitor swaps each one for its
// own copy.
Tn_VerilogExpression* Tn_VerilogExpression::copyWithOperands(Tn_VerilogElabContext& ctx, Tn_VerilogCopyMode mode) {
    Tn_VerilogExpression* copy = static_cast<Tn_VerilogExpression*>(newCopy(ctx.factory()));
    // Every operand is copied, so each one reports what it must.
    OperandCopier copier(*this, ctx, mode);
    copy->visitFields(copier);
    // A single failed operand makes the whole copy null.
    return copier.failed ? nullptr : copy;
}

// True when the test holds for every direct expression child, and also for an expression that has
// none.
bool Tn_VerilogExpression::allOperands(bool (*test)(const Tn_VerilogExpression&)) const {
    OperandTest t(test);
    // The visitor only reads; visitFields hands out references for the writers.
    const_cast<Tn_VerilogExpression*>(this)->visitFields(t);
    return t.holds;
}

// ------------------------------------------------------------------- operands

Port_String Tn_VerilogOperand::describe() const { return Port_String(); }

// Bounds come from the self-determined width: a width of 8 gives 7:0. A width of 0 means the width
// is unknown, so there are no bounds.
bool Tn_VerilogOperand::bounds(int32_t& msb, int32_t& lsb) const {
    uint32_t w = contextWidth(0);
    if (w == 0) return false;
    msb = static_cast<int32_t>(w - 1);
    lsb = 0;
    return true;
}

// Without bounds, both msb and lsb return an empty pointer rather than a null value.
Tn_VerilogValuePtr Tn_VerilogOperand::msb() const {
    int32_t m, l;
    return bounds(m, l) ? Tn_VerilogValue::createInteger(m) : Tn_VerilogValuePtr();
}

Tn_VerilogValuePtr Tn_VerilogOperand::lsb() const {
    int32_t m, l;
    return bounds(m, l) ? Tn_VerilogValue::createInteger(l) : Tn_VerilogValuePtr();
}

// ----------------------------------------------------------------- operations

bool Tn_VerilogOperation::isLiteral() const {
    // An operation with no expression operands counts as literal.
    return allOperands([](const Tn_VerilogExpression& e) { return e.isLiteral(); });
}

// The answer is asked of the expression cache under the Constant key; the lambda computes it from
// the operands when the cache needs it.
bool Tn_VerilogOperation::isConstant() const {
    return Tn_VerilogExpressionCache::ask(this, Tn_VerilogExpressionCache::Constant, [this]() -> uint32_t {
        return allOperands([](const Tn_VerilogExpression& e) { return e.isConstant(); });
    });
}
