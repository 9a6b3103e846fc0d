// Ranges and delays: the small nodes declarations and items share.
#include <cstdint>
#include <initializer_list>

#include "util/tn_message.h"
#include "util/tn_messagecheckpoint.h"
#include "verilog/check/tn_verilogelabcontext.h"
#include "verilog/check/tn_verilogexpressioncache.h"
#include "verilog/model/tn_verilogcorenodes.h"
#include "verilog/model/tn_verilogexpressions.h"

namespace {

// A defined integral value of a bound, or null.
Tn_VerilogValuePtr boundValue(const Tn_VerilogExpression* e) {
    if (!e) return Tn_VerilogValuePtr();
    Tn_VerilogValuePtr v = e->evaluate(Tn_VerilogEvalContext::quiet());
    if (v->isNull() || v->isReal() || v->hasUnknown()) return Tn_VerilogValuePtr();
    return v;
}

// Checks one bound; false after a message (or when the bound's own check failed).
// The messages of one bound: not an integer, not constant, undefined.
struct BoundMessages {
    Tn_Msg::Id notInteger, notConstant, undefined;
};
constexpr BoundMessages kMsb = {Tn_Msg::RangeMsbNotInteger, Tn_Msg::RangeMsbNotConstant, Tn_Msg::RangeMsbUndefined};
constexpr BoundMessages kLsb = {Tn_Msg::RangeLsbNotInteger, Tn_Msg::RangeLsbNotConstant, Tn_Msg::RangeLsbUndefined};
static_assert(Tn_Msg::sameArguments(Tn_Msg::RangeLsbUndefined, Tn_Msg::RangeMsbNotInteger) &&
                  Tn_Msg::sameArguments(Tn_Msg::RangeMsbNotConstant, Tn_Msg::RangeMsbNotInteger),
              "range bound messages agree");

bool checkBound(Tn_VerilogElabContext& ctx, Tn_VerilogExpression* e, const BoundMessages& which,
                const Tn_VerilogNode& range) {
    if (!e) return true;
    Tn_VerilogTypePtr t = e->typeAs(ctx, Tn_Verilog::Value);
    if (t->isError()) return false;
    Tn_Msg::Id problem = Tn_Msg::kCount;
    Tn_VerilogValuePtr v;
    if (t->isRealType()) {
        problem = which.notInteger;
    } else if (!e->isConstant()) {
        problem = which.notConstant;
    } else if ((v = e->evaluate(Tn_VerilogEvalContext::quiet()))->isNull()) {
        // A constant that cannot be computed: evaluating again says why (a
        // constant function that fails, say), or else it is not constant.
        Tn_MessageCheckpoint checkpoint;
        e->value();
        if (checkpoint.errorsIssued()) return false;
        problem = which.notConstant;
    } else if (v->isReal()) {
        problem = which.notInteger;
    } else if (v->hasUnknown()) {
        problem = which.undefined;
    }
    if (problem == Tn_Msg::kCount) return true;
    TN_ISSUE_LOC_ONE_OF(problem, RangeMsbNotInteger, range.location());
    return false;
}

}  // namespace

Tn_VerilogTypePtr Tn_VerilogRange::check(Tn_VerilogElabContext& ctx) {
    bool ok = checkBound(ctx, Msb, kMsb, *this);
    if (!checkBound(ctx, Lsb, kLsb, *this)) ok = false;
    return ok ? Tn_VerilogType::createVoid() : Tn_VerilogType::createError();
}

bool Tn_VerilogRange::bounds(int32_t& msb, int32_t& lsb) const {
    // Asked for every width of every name declared with the range.
    return Tn_VerilogExpressionCache::askBounds(this, msb, lsb, [this](int32_t& m, int32_t& l) {
        Tn_VerilogValuePtr mv = boundValue(Msb), lv = boundValue(Lsb);
        if (!mv || !lv) return false;
        m = mv->toInt();
        l = lv->toInt();
        return true;
    });
}

uint32_t Tn_VerilogRange::width() const {
    int32_t msb, lsb;
    if (!bounds(msb, lsb)) return 1;
    int64_t d = static_cast<int64_t>(msb) - lsb;
    uint64_t w = static_cast<uint64_t>(d < 0 ? -d : d) + 1;
    return w > UINT32_MAX ? UINT32_MAX : static_cast<uint32_t>(w);
}

void Tn_VerilogRange::resolveNames(const Tn_VerilogScope* scope) {
    if (Msb) Msb->resolveNames(scope);
    if (Lsb) Lsb->resolveNames(scope);
}

bool Tn_VerilogRange::isLiteral() const { return Msb && Lsb && Msb->isLiteral() && Lsb->isLiteral(); }

Tn_VerilogTypePtr Tn_VerilogDelay::check(Tn_VerilogElabContext& ctx) {
    bool ok = true;
    for (Tn_VerilogExpression* e : {Delay1.get(), Delay2.get(), Delay3.get()}) {
        if (!e) continue;
        Tn_VerilogTypePtr t = e->typeAs(ctx, Tn_Verilog::Value);
        if (t->isError()) {
            ok = false;
        } else if (!t->isValueType()) {
            TN_ISSUE_LOC(IllegalDelayValue, e->location());
            ok = false;
        }
    }
    return ok ? Tn_VerilogType::createVoid() : Tn_VerilogType::createError();
}
