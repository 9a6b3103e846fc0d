// Bit-, part-, indexed part- and word-selects: their checks and, for the
// first three, constant evaluation by the declared bit numbering.
#include <algorithm>
#include <cstdint>

#include "util/tn_message.h"
#include "verilog/check/tn_verilogconstfuncinterpreter.h"
#include "verilog/check/tn_verilogelabcontext.h"
#include "verilog/model/tn_verilogdeclarations.h"
#include "verilog/model/tn_verilogexpressions.h"

using namespace Tn_Verilog;

namespace {


// Declared bounds of a select's operand: its own, else those of its value.
struct Bounds {
    // Declared bounds in either numbering: msb may lie above or below lsb. Both stay 0 while known
    // is false.
    int32_t msb = 0, lsb = 0;
    bool known = false;

    Bounds() {}
    // Only what the operand itself declares; the typeAs methods use this form, so their range
    // checks never rest on a computed value.
    explicit Bounds(const Tn_VerilogOperand* operand) {
        if (operand) known = operand->bounds(msb, lsb);
    }
    // When the operand yields no bounds, the ones a constant value carries are used, as the
    // evaluate methods need.
    Bounds(const Tn_VerilogOperand* operand, const Tn_VerilogValuePtr& v) : Bounds(operand) {
        if (!known) known = Tn_VerilogExpression::boundsOf(v, msb, lsb);
    }
    // Inclusive in either numbering: with [7:0] and with [0:7], indices 0 to 7 are inside. offset
    // maps index 5 to bit 5 on [7:0] and to bit 2 on [0:7].
    bool contains(int64_t index) const {
        return msb >= lsb ? index >= lsb && index <= msb : index >= msb && index <= lsb;
    }
    // The bit offset of an index (offset 0 is the least significant bit).
    int64_t offset(int64_t index) const { return msb >= lsb ? index - lsb : static_cast<int64_t>(lsb) - index; }
    // Also true when msb equals lsb, so a one-bit range counts as descending.
    bool descending() const { return msb >= lsb; }
};

// What a constant index operand holds.
struct IndexValue {
    // Absent stays for a missing expression; NotConstant also covers a real value or one that
    // cannot be computed, and Unknown a value with x or z bits.
    enum State { Absent, NotConstant, Unknown, Defined } state = Absent;
    int64_t value = 0;
};

// Evaluates quietly, so no message comes from here; IndexCheck issues them.
IndexValue indexValue(const Tn_VerilogExpression* e) {
    IndexValue r;
    if (!e) return r;
    Tn_VerilogValuePtr v = e->evaluate(Tn_VerilogEvalContext::quiet());
    if (v->isNull() || v->isReal()) {
        r.state = IndexValue::NotConstant;
    } else if (v->hasUnknown()) {
        r.state = IndexValue::Unknown;
    } else {
        r.state = IndexValue::Defined;
        const Tn_VerilogVector vec = v->toVector();
        // A value wider than 64 bits keeps only its low 64 bits for the index.
        r.value = vec.width() > 64 ? vec.slice(0, 64).toInt64() : vec.toInt64();
    }
    return r;
}

// width bits of v from offset low upward; bits outside v read as x.
Tn_VerilogValuePtr bitsAt(const Tn_VerilogVector& v, int64_t low, uint64_t width) {
    // A null result rather than a vector for zero width or a width above the evaluator's limit.
    if (width == 0 || width > Tn_VerilogEvalContext::kMaxWidth) return Tn_VerilogValue::createNull();
    const uint32_t w = static_cast<uint32_t>(width);
    // The whole selection lies inside v, so one slice serves.
    if (low >= 0 && static_cast<uint64_t>(low) + width <= v.width())
        return Tn_VerilogValue::createVector(v.slice(static_cast<uint32_t>(low), w));
    // Otherwise starts from the vector allX also builds, whose bits read as x, and copies in only
    // bits that exist: low -2 and width 4 on an 8-bit v gives x, x, bit 0, bit 1 from the bottom
    // up.
    Tn_VerilogVector r(false, w);
    for (uint32_t i = 0; i < w; ++i) {
        const int64_t at = low + i;
        if (at >= 0 && at < static_cast<int64_t>(v.width())) r.setBit(i, v.bit(static_cast<uint32_t>(at)));
    }
    return Tn_VerilogValue::createVector(std::move(r));
}

// Result for an x or z index or an index outside the bounds, with the same width limits as bitsAt.
Tn_VerilogValuePtr allX(uint64_t width) {
    if (width == 0 || width > Tn_VerilogEvalContext::kMaxWidth) return Tn_VerilogValue::createNull();
    return Tn_VerilogValue::createVector(Tn_VerilogVector(false, static_cast<uint32_t>(width)));
}

// The operand's self-determined value when it can be selected from.
Tn_VerilogValuePtr selectable(const Tn_VerilogExpression* operand, const Tn_VerilogEvalContext& ctx) {
    if (!operand) return Tn_VerilogValuePtr();
    // Self-determined, so the operand's own width and not the surrounding context decides which
    // bits exist; real or non-computable operands give null and the evaluate methods then return
    // null.
    Tn_VerilogValuePtr v = operand->evaluate(ctx.selfDetermined());
    return v->isNull() || v->isReal() ? Tn_VerilogValuePtr() : v;
}

// The bits between two indices (in either order) of a constant operand.
Tn_VerilogValuePtr selectRange(const Tn_VerilogOperand* operand, const Tn_VerilogValuePtr& v, int64_t i1, int64_t i2) {
    // With no bounds from operand or value, msb and lsb stay 0, so indices are taken directly as
    // offsets from bit 0.
    Bounds b(operand, v);
    const int64_t o1 = b.offset(i1), o2 = b.offset(i2);
    // The lower offset is the start and the distance plus one the width: on [0:7], indices 2 and 5
    // give offsets 5 and 2, so 4 bits from bit 2.
    return bitsAt(v->toVector(), o1 < o2 ? o1 : o2, static_cast<uint64_t>(o1 < o2 ? o2 - o1 : o1 - o2) + 1);
}

// Checks the operand of a select for a use; it must be integral. False after
// a message (or when its own check failed).
bool checkSelected(Tn_VerilogElabContext& ctx, Tn_VerilogOperand* operand, ValueType use, const Tn_VerilogNode& select,
                   Tn_Msg::Id illegal) {
    // The select's use is passed on, so the operand is checked for the same kind of use as the
    // select.
    Tn_VerilogTypePtr t = Tn_VerilogExpression::typeOf(operand, ctx, use);
    if (t->isError()) return false;
    // Non-integral operands such as reals cannot be selected from; the message names the operand
    // through describe.
    if (!t->isIntegral()) {
        TN_ISSUE_LOC_ONE_OF(illegal, IllegalBitSelect, select.location(), operand->describe().c_str());
        return false;
    }
    return true;
}

// What an index operand does in its select, and what can be wrong with it:
// together they name the message.
enum IndexRole { BitIndex, PartMsb, PartLsb, IndexedBase, IndexedWidth, WordIndex };
// Column order of kIndexMessages; its values index the table directly.
enum IndexProblem { Illegal, NotConstant, Undefined, OutOfRange, NotPositive };
// Marks a cell with no message; only IndexedWidth has a NotPositive message.
constexpr Tn_Msg::Id kNone = Tn_Msg::kCount;
// Rows follow IndexRole and columns IndexProblem, so report finds a message at
// kIndexMessages[role][problem].
constexpr Tn_Msg::Id kIndexMessages[][5] = {
    {Tn_Msg::BitIndexIllegal, Tn_Msg::BitIndexNotConstant, Tn_Msg::BitIndexUndefined, Tn_Msg::BitIndexOutOfRange, kNone},
    {Tn_Msg::PartMsbIllegal, Tn_Msg::PartMsbNotConstant, Tn_Msg::PartMsbUndefined, Tn_Msg::PartMsbOutOfRange, kNone},
    {Tn_Msg::PartLsbIllegal, Tn_Msg::PartLsbNotConstant, Tn_Msg::PartLsbUndefined, Tn_Msg::PartLsbOutOfRange, kNone},
    {Tn_Msg::IndexedBaseIllegal, Tn_Msg::IndexedBaseNotConstant, Tn_Msg::IndexedBaseUndefined,
     Tn_Msg::IndexedBaseOutOfRange, kNone},
    {Tn_Msg::IndexedWidthIllegal, Tn_Msg::IndexedWidthNotConstant, Tn_Msg::IndexedWidthUndefined,
     Tn_Msg::IndexedWidthOutOfRange, Tn_Msg::IndexedWidthNotPositive},
    {Tn_Msg::WordIndexIllegal, Tn_Msg::WordIndexNotConstant, Tn_Msg::WordIndexUndefined, Tn_Msg::WordIndexOutOfRange,
     kNone},
};
// Evaluated at compile time: each message of the word-index row must take the arguments of
// WordIndexIllegal and each other one those of BitIndexIllegal, because report passes that
// prototype's arguments.
constexpr bool indexMessagesAgree() {
    for (int r = 0; r < 6; ++r)
        for (int p = 0; p < 5; ++p) {
            const Tn_Msg::Id id = kIndexMessages[r][p];
            const Tn_Msg::Id proto = r == WordIndex ? Tn_Msg::WordIndexIllegal : Tn_Msg::BitIndexIllegal;
            if (id != kNone && !Tn_Msg::sameArguments(id, proto)) return false;
        }
    return true;
}
static_assert(indexMessagesAgree(), "index messages of a role take the arguments of their prototype");
static_assert(Tn_Msg::sameArguments(Tn_Msg::IllegalPartSelect, Tn_Msg::IllegalBitSelect) &&
                  Tn_Msg::sameArguments(Tn_Msg::IllegalIndexedPartSelect, Tn_Msg::IllegalBitSelect),
              "select operand messages agree");

// The checks of one index operand, reported by its role (and, in a
// word-select, its number from 1). False after a message.
class IndexCheck {
public:
    // use defaults to a value read; only outOfRange consults it.
    IndexCheck(Tn_VerilogElabContext& ctx, const Tn_VerilogNode& select, const Tn_VerilogOperand& target,
               ValueType use = Value)
        : ctx_(ctx), select_(select), target_(target), use_(use) {}

    // A constant bit or part select reaching outside the declared bits. An
    // error, but for a value read under -2005, whose bits outside read as x
    // (code selects fields that a parameter leaves out, in branches the
    // parameter does not choose): then one warning, and true.
    bool outOfRange(IndexRole role) {
        // Leniency applies only to a value read under Verilog-2005 and never to a word index; any
        // other case reports the error. The warning comes once per IndexCheck, so a part-select
        // with both bounds outside gives one warning.
        if (!ctx_.verilog2005() || use_ != Value || role == WordIndex) return report(role, OutOfRange);
        if (!warned_) TN_ISSUE_LOC(SelectOutOfRangeReadsX, select_.location(), target_.describe().c_str());
        warned_ = true;
        return true;
    }

    // An integral operand; constant when required. Sets index.
    bool check(Tn_VerilogExpression* e, IndexRole role, bool mustBeConstant, bool constantOnly, IndexValue& index,
               int number = 0) {
        // A missing expression is treated like one whose own check failed: false, with no message
        // from here.
        Tn_VerilogTypePtr t = e ? e->typeAs(ctx_, Value) : Tn_VerilogType::createError();
        if (t->isError()) return false;
        // constantOnly turns a non-constant expression into the Illegal message instead of
        // NotConstant, as part-select bounds and indexed widths require.
        if (!t->isIntegral() || (constantOnly && !e->isConstant())) return report(role, Illegal, number);
        // A non-constant index passes unless mustBeConstant; index then says NotConstant, so the
        // callers' range checks skip it.
        if (!e->isConstant()) {
            index.state = IndexValue::NotConstant;
            return mustBeConstant ? report(role, NotConstant, number) : true;
        }
        // A constant that evaluates to null or real comes back NotConstant and passes; only x or z
        // bits are reported here.
        index = indexValue(e);
        if (index.state == IndexValue::Unknown) return report(role, Undefined, number);
        return true;
    }
    // Always returns false, so callers can write return report(...) or ok = report(...). A
    // word-select message carries the index number before the operand description.
    bool report(IndexRole role, IndexProblem problem, int number = 0) {
        const Tn_Msg::Id id = kIndexMessages[role][problem];
        if (role == WordIndex)
            TN_ISSUE_LOC_ONE_OF(id, WordIndexIllegal, select_.location(), number, target_.describe().c_str());
        else
            TN_ISSUE_LOC_ONE_OF(id, BitIndexIllegal, select_.location(), target_.describe().c_str());
        return false;
    }

private:
    Tn_VerilogElabContext& ctx_;
    const Tn_VerilogNode& select_;
    const Tn_VerilogOperand& target_;
    ValueType use_;
    // Set by the first out-of-range warning.
    bool warned_ = false;
};

}  // namespace

// ------------------------------------------------------------------ bit-select

Tn_VerilogTypePtr Tn_VerilogBitSelect::typeAs(Tn_VerilogElabContext& ctx, ValueType use) {
    if (!checkAttributes(ctx)) return Tn_VerilogType::createError();
    // The parser reads a word of a memory named hierarchically (mem.bytes[i])
    // as a bit-select: it cannot know what the name denotes. It is the word.
    if (Operand && Operand->isA(SelectedName)) {
        // typeOf is called without the select's use, since the name may turn out to be a memory.
        Tn_VerilogTypePtr t = typeOf(Operand, ctx);
        if (t->isError()) return t;
        // Only a one-dimensional array qualifies: its element must not itself be an array.
        // Anything else goes on as an ordinary bit-select.
        if (t->isArray() && t->elementType() && !t->elementType()->isArray()) {
            IndexCheck c(ctx, *this, *Operand);
            IndexValue index;
            // Reported as word index 1 of a word-select, and its range is not checked here.
            if (!c.check(Index, WordIndex, use == NetLValue, false, index, 1)) return Tn_VerilogType::createError();
            if (!checkLValueUse(*this, use)) return Tn_VerilogType::createError();
            return t->elementType();
        }
    }
    if (!checkSelected(ctx, Operand, use, *this, Tn_Msg::IllegalBitSelect)) return Tn_VerilogType::createError();
    IndexCheck c(ctx, *this, *Operand, use);
    IndexValue index;
    // The index must be constant only when the select is a net assignment target.
    if (!c.check(Index, BitIndex, use == NetLValue, false, index)) return Tn_VerilogType::createError();
    Bounds b(Operand);
    // Range is checked only for a defined index on an operand with declared bounds; an x index was
    // already reported and a non-constant one cannot be checked.
    if (index.state == IndexValue::Defined && b.known && !b.contains(index.value) && !c.outOfRange(BitIndex))
        return Tn_VerilogType::createError();
    // Every accepted bit-select types as one unsigned bit.
    return Tn_VerilogType::createScalar(false);
}

// Null when the operand or index cannot be computed; an x or z index, or one outside the bounds,
// reads as a single x bit. Each result passes through fit with the context.
Tn_VerilogValuePtr Tn_VerilogBitSelect::evaluate(const Tn_VerilogEvalContext& ctx) const {
    Tn_VerilogValuePtr v = selectable(Operand, ctx);
    if (!v) return Tn_VerilogValue::createNull();
    const IndexValue index = indexValue(Index);
    if (index.state == IndexValue::NotConstant) return Tn_VerilogValue::createNull();
    if (index.state == IndexValue::Unknown) return Tn_VerilogValue::fit(allX(1), ctx);
    Bounds b(Operand, v);
    if (!b.contains(index.value)) return Tn_VerilogValue::fit(allX(1), ctx);
    return Tn_VerilogValue::fit(bitsAt(v->toVector(), b.offset(index.value), 1), ctx);
}

// One bit of its own, widened by the context: contextWidth(0) is 1, contextWidth(8) is 8.
uint32_t Tn_VerilogBitSelect::contextWidth(uint32_t width) const { return std::max<uint32_t>(1, width); }

// Constant only when operand and index both are; the lvalue kind follows the operand alone.
bool Tn_VerilogBitSelect::isConstant() const { return Operand && Index && Operand->isConstant() && Index->isConstant(); }
bool Tn_VerilogBitSelect::isNetLValue() const { return Operand && Operand->isNetLValue(); }
bool Tn_VerilogBitSelect::isVarLValue() const { return Operand && Operand->isVarLValue(); }
Port_String Tn_VerilogBitSelect::describe() const { return "bit-select of " + (Operand ? Operand->describe() : Port_String()); }

// ----------------------------------------------------------------- part-select

Tn_VerilogTypePtr Tn_VerilogPartSelect::typeAs(Tn_VerilogElabContext& ctx, ValueType use) {
    if (!checkAttributes(ctx)) return Tn_VerilogType::createError();
    if (!checkSelected(ctx, Operand, use, *this, Tn_Msg::IllegalPartSelect)) return Tn_VerilogType::createError();
    IndexCheck c(ctx, *this, *Operand, use);
    IndexValue m, l;
    // Both bounds are checked before returning, so each gets its own message; constantOnly makes a
    // variable bound illegal.
    bool ok = c.check(Msb, PartMsb, true, true, m);
    if (!c.check(Lsb, PartLsb, true, true, l)) ok = false;
    if (!ok) return Tn_VerilogType::createError();
    Bounds b(Operand);
    // Each bound outside the declared bits is handled separately; under the lenient read the
    // second adds no warning.
    if (b.known && m.state == IndexValue::Defined && !b.contains(m.value) && !c.outOfRange(PartMsb)) ok = false;
    if (b.known && l.state == IndexValue::Defined && !b.contains(l.value) && !c.outOfRange(PartLsb)) ok = false;
    // Bound order must match the declaration: on [7:0], [2:5] puts m below l while the declaration
    // descends, so it is reported. Equal bounds select one bit in either numbering.
    if (ok && b.known && m.state == IndexValue::Defined && l.state == IndexValue::Defined && m.value != l.value &&
        (m.value > l.value) != b.descending()) {
        TN_ISSUE_LOC(PartSelectReversed, location(), Operand->describe().c_str());
        ok = false;
    }
    return ok ? Tn_VerilogType::createScalar(false) : Tn_VerilogType::createError();
}

Tn_VerilogValuePtr Tn_VerilogPartSelect::evaluate(const Tn_VerilogEvalContext& ctx) const {
    Tn_VerilogValuePtr v = selectable(Operand, ctx);
    if (!v) return Tn_VerilogValue::createNull();
    const IndexValue m = indexValue(Msb), l = indexValue(Lsb);
    if (m.state == IndexValue::NotConstant || l.state == IndexValue::NotConstant) return Tn_VerilogValue::createNull();
    // An x or z bound gives x bits as wide as contextWidth(0), which is 1 because the bounds are
    // not both defined.
    if (m.state == IndexValue::Unknown || l.state == IndexValue::Unknown) return Tn_VerilogValue::fit(allX(contextWidth(0)), ctx);
    Bounds b(Operand, v);
    // A reversed select evaluates to null; the bounds here may come from the value.
    if (m.value != l.value && (m.value > l.value) != b.descending()) return Tn_VerilogValue::createNull();
    return Tn_VerilogValue::fit(selectRange(Operand, v, m.value, l.value), ctx);
}

// Own width is the distance between defined bounds plus one, capped at UINT32_MAX, and the larger
// of it and the context wins: [7:4] gives 4 in a 2-bit context and 16 in a 16-bit one.
uint32_t Tn_VerilogPartSelect::contextWidth(uint32_t width) const {
    const IndexValue m = indexValue(Msb), l = indexValue(Lsb);
    if (m.state != IndexValue::Defined || l.state != IndexValue::Defined) return std::max<uint32_t>(1, width);
    const uint64_t own = static_cast<uint64_t>(m.value > l.value ? m.value - l.value : l.value - m.value) + 1;
    return own > width ? static_cast<uint32_t>(own > UINT32_MAX ? UINT32_MAX : own) : width;
}

bool Tn_VerilogPartSelect::isConstant() const {
    return Operand && Msb && Lsb && Operand->isConstant() && Msb->isConstant() && Lsb->isConstant();
}
bool Tn_VerilogPartSelect::isNetLValue() const { return Operand && Operand->isNetLValue(); }
bool Tn_VerilogPartSelect::isVarLValue() const { return Operand && Operand->isVarLValue(); }
Port_String Tn_VerilogPartSelect::describe() const { return "part-select of " + (Operand ? Operand->describe() : Port_String()); }

// --------------------------------------------------------- indexed part-select

Tn_VerilogTypePtr Tn_VerilogIndexedPartSelect::typeAs(Tn_VerilogElabContext& ctx, ValueType use) {
    if (!checkAttributes(ctx)) return Tn_VerilogType::createError();
    if (!checkSelected(ctx, Operand, use, *this, Tn_Msg::IllegalIndexedPartSelect))
        return Tn_VerilogType::createError();
    IndexCheck c(ctx, *this, *Operand, use);
    IndexValue base, width;
    // The base may vary unless the select is a net target; the width must always be a constant
    // expression.
    bool ok = c.check(Base, IndexedBase, use == NetLValue, false, base);
    if (!c.check(Width, IndexedWidth, true, true, width)) ok = false;
    if (!ok) return Tn_VerilogType::createError();
    Bounds b(Operand);
    const bool baseDefined = base.state == IndexValue::Defined;
    // A base outside the bounds decides the result alone, and the width is then not examined.
    if (baseDefined && b.known && !b.contains(base.value)) {
        ok = c.outOfRange(IndexedBase);
    } else if (width.state == IndexValue::Defined) {
        // The width runs out of range when the selection leaves the declared
        // bits: from a known base, or wider than the operand from any base.
        const int64_t span = static_cast<int64_t>(b.msb) - b.lsb;
        // Last index reached: base 4 and width 3 end at 6 for +: and at 2 for -:.
        const int64_t end = NegativeFlag ? base.value - width.value + 1 : base.value + width.value - 1;
        // A width of zero or less is reported as not positive before any range test. Otherwise a
        // defined base needs its end inside the bounds, and a non-constant base only a width no
        // larger than the declared bit count, so 9 on [7:0] fails from any base.
        if (width.value <= 0) ok = c.report(IndexedWidth, NotPositive);
        else if (b.known && (baseDefined ? !b.contains(end) : width.value > (span < 0 ? -span : span) + 1))
            ok = c.outOfRange(IndexedWidth);
    }
    return ok ? Tn_VerilogType::createScalar(false) : Tn_VerilogType::createError();
}

Tn_VerilogValuePtr Tn_VerilogIndexedPartSelect::evaluate(const Tn_VerilogEvalContext& ctx) const {
    Tn_VerilogValuePtr v = selectable(Operand, ctx);
    if (!v) return Tn_VerilogValue::createNull();
    const IndexValue base = indexValue(Base), width = indexValue(Width);
    // Null unless the width is a positive defined number and the base is constant; an x or z base
    // gives width.value x bits.
    if (width.state != IndexValue::Defined || width.value <= 0 || base.state == IndexValue::NotConstant)
        return Tn_VerilogValue::createNull();
    if (base.state == IndexValue::Unknown) return Tn_VerilogValue::fit(allX(static_cast<uint64_t>(width.value)), ctx);
    // +: counts up from the base, -: down from it, in index values.
    const int64_t other = NegativeFlag ? base.value - width.value + 1 : base.value + width.value - 1;
    // selectRange takes the two ends in either order, so -: needs no separate path.
    return Tn_VerilogValue::fit(selectRange(Operand, v, base.value, other), ctx);
}

// A positive defined width counts as its own width, else 1; the context can only widen it.
uint32_t Tn_VerilogIndexedPartSelect::contextWidth(uint32_t width) const {
    const IndexValue w = indexValue(Width);
    if (w.state != IndexValue::Defined || w.value <= 0) return std::max<uint32_t>(1, width);
    return std::max<uint32_t>(w.value > UINT32_MAX ? UINT32_MAX : static_cast<uint32_t>(w.value), width);
}

bool Tn_VerilogIndexedPartSelect::isConstant() const {
    return Operand && Base && Width && Operand->isConstant() && Base->isConstant() && Width->isConstant();
}
bool Tn_VerilogIndexedPartSelect::isNetLValue() const { return Operand && Operand->isNetLValue(); }
bool Tn_VerilogIndexedPartSelect::isVarLValue() const { return Operand && Operand->isVarLValue(); }
Port_String Tn_VerilogIndexedPartSelect::describe() const {
    return "indexed part-select of " + (Operand ? Operand->describe() : Port_String());
}

// ----------------------------------------------------------------- word-select

Tn_VerilogTypePtr Tn_VerilogWordSelect::typeAs(Tn_VerilogElabContext& ctx, ValueType use) {
    if (!checkAttributes(ctx)) return Tn_VerilogType::createError();
    Tn_VerilogTypePtr t = typeOf(Operand, ctx);
    if (t->isError()) return t;
    // A parameter cannot be word-selected; the operand's own type check runs first, so a bad
    // operand gives its own message.
    if (Operand->declarationAs<Tn_VerilogParameter>()) {
        TN_ISSUE_LOC(ParameterWordSelect, location());
        return Tn_VerilogType::createError();
    }
    // One index per dimension.
    std::vector<Tn_VerilogTypePtr> dimensions;
    // Collects the array types from the operand's type down through its element types, stopping at
    // the first that is not an array.
    for (Tn_VerilogTypePtr a = t; a && a->isArray(); a = a->elementType()) dimensions.push_back(a);
    // Exactly one index per dimension is required; a non-array operand has no dimensions and is
    // reported here too.
    if (dimensions.empty() || dimensions.size() != Index.size()) {
        TN_ISSUE_LOC(IllegalWordSelect, location(), Operand->describe().c_str());
        return Tn_VerilogType::createError();
    }
    bool ok = true;
    for (size_t i = 0; i < Index.size(); ++i) {
        const int number = static_cast<int>(i + 1);
        // A fresh IndexCheck per index, with the default use.
        IndexCheck c(ctx, *this, *Operand);
        IndexValue index;
        if (!c.check(Index[i], WordIndex, use == NetLValue, false, index, number)) {
            ok = false;
            continue;
        }
        // Bounds come from the dimension, not the operand's bit range, and are always treated as
        // known.
        Bounds b;
        b.msb = dimensions[i]->msb();
        b.lsb = dimensions[i]->lsb();
        // report returns false, so an out-of-range index leaves ok false for the rest of the loop;
        // a word index never gets the Verilog-2005 leniency.
        if (index.state == IndexValue::Defined && !b.contains(index.value)) ok = c.report(WordIndex, OutOfRange, number);
    }
    if (!ok) return Tn_VerilogType::createError();
    if (!checkLValueUse(*this, use)) return Tn_VerilogType::createError();
    // The element type of the last dimension collected, which is the word itself.
    return dimensions.back()->elementType();
}

// Arrays hold no constants; asking anyway is reported.
Tn_VerilogValuePtr Tn_VerilogWordSelect::evaluate(const Tn_VerilogEvalContext& ctx) const {
    // Only the memories of a running constant function have words to read.
    Tn_VerilogValuePtr word;
    // readWord succeeds only while a constant function runs; anywhere else the select has no
    // value, with a message only when the context asks for reports.
    if (Tn_VerilogConstFuncInterpreter::readWord(*this, word)) return Tn_VerilogValue::fit(word, ctx);
    if (ctx.report)
        TN_ISSUE_LOC(WordSelectNotEvaluated, location());
    return Tn_VerilogValue::createNull();
}

// A word is as wide as the operand's declaration, widened by the context; without a declaration
// only the context width counts.
uint32_t Tn_VerilogWordSelect::contextWidth(uint32_t width) const {
    Tn_VerilogDeclaration* d = Operand ? Operand->declaration() : nullptr;
    return d ? std::max<uint32_t>(d->width(), width) : width;
}

// Signed only when the context allows it and the declaration is signed.
bool Tn_VerilogWordSelect::isSigned(bool contextSigned) const {
    Tn_VerilogDeclaration* d = Operand ? Operand->declaration() : nullptr;
    return contextSigned && d && d->isSigned();
}

bool Tn_VerilogWordSelect::isReal() const {
    Tn_VerilogDeclaration* d = Operand ? Operand->declaration() : nullptr;
    return d && d->isReal();
}

// A bit- or part-select applied to a word checks its index against these declared bits.
bool Tn_VerilogWordSelect::bounds(int32_t& msb, int32_t& lsb) const {
    Tn_VerilogDeclaration* d = Operand ? Operand->declaration() : nullptr;
    return d && d->bounds(msb, lsb);
}

// Never constant, even though evaluate can read words inside a running constant function.
bool Tn_VerilogWordSelect::isConstant() const { return false; }

bool Tn_VerilogWordSelect::isNetLValue() const {
    // The lvalue kind follows the array declaration: a net array makes the word a net target and a
    // variable array a variable target; any other declaration makes it neither.
    Tn_VerilogArrayVar* a = Operand ? Operand->declarationAs<Tn_VerilogArrayVar>() : nullptr;
    return a && a->isNet();
}

bool Tn_VerilogWordSelect::isVarLValue() const {
    Tn_VerilogArrayVar* a = Operand ? Operand->declarationAs<Tn_VerilogArrayVar>() : nullptr;
    return a && a->isVariable();
}

Port_String Tn_VerilogWordSelect::describe() const { return "word-select of " + (Operand ? Operand->describe() : Port_String()); }
