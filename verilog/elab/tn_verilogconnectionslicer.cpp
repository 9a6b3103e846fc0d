/*
 * Builds, for one connection of an instance array, the expression that feeds one element: bits hi
 * down to lo of the connection, counted from the least significant bit. slice works according to
 * the expression's form. Constants give a vector constant of their bits. Names and constant
 * part-selects give a new part-select whose offsets are mapped onto the declared index direction.
 * Concatenations recurse over their operands from the least significant end. viaNet declares a
 * wire in the array scope, drives it from the connection by a continuous assignment, and returns a
 * fresh reference to it, which slice can then cut.
 */
#include "verilog/elab/tn_verilogconnectionslicer.h"

#include <algorithm>
#include <vector>

#include "verilog/elab/tn_verilogelaboration.h"
#include "verilog/model/tn_verilogdeclarations.h"
#include "verilog/model/tn_verilogexpressions.h"
#include "verilog/model/tn_veriloginstances.h"
#include "verilog/model/tn_verilogstatements.h"
#include "verilog/model/tn_verilogtypedefs.h"

namespace {

// The cast narrows the value to 32 bits; callers pass widths and declared indices.
Tn_VerilogIntegerConst* integer(Tn_VerilogNodeFactory& f, const Tn_Location& at, int64_t v) {
    Tn_VerilogIntegerConst* c = f.createIntegerConst(at);
    c->Value = static_cast<int32_t>(v);
    return c;
}

}  // namespace

Tn_VerilogExpression* Tn_VerilogConnectionSlicer::viaNet(Tn_VerilogExpression* e, uint32_t width) {
    Tn_VerilogNodeFactory& f = e_.factory();
    const Tn_Location at = e->location();
    // The array scope declares nothing else, so the name cannot collide.
    const Tn_Symbol name(Port_String::doFormat("%s$port%d", array_->Name.c_str(), static_cast<int>(position_)));
    Tn_VerilogNet* net = f.createNet(at);
    net->NetType = Tn_Verilog::Wire;
    Tn_VerilogRange* range = f.createRange(at);
    // The net is declared [width-1:0], e.g. [7:0] for width 8, so its offsets and its indices
    // coincide.
    range->Msb = integer(f, at, static_cast<int64_t>(width) - 1);
    range->Lsb = integer(f, at, 0);
    net->Range = range;
    Tn_VerilogScalarVar* var = f.createScalarVar(at);
    var->Name = name;
    var->Parent = array_;
    var->TypeDef = net;
    array_->Variable.insert(name, var);
    // Each call builds a new name node, so the assignment target and the returned reference are
    // distinct nodes.
    auto reference = [&]() {
        Tn_VerilogSimpleName* n = f.createSimpleName(at);
        n->Name = name;
        n->Scope = array_;
        return n;
    };
    Tn_VerilogContAssign* assign = f.createContAssign(at);
    assign->Target = reference();
    assign->Source = e->elaborateCopy(e_.context());
    array_->ContAssign.push_back(assign);
    return reference();
}

Tn_VerilogExpression* Tn_VerilogConnectionSlicer::slice(Tn_VerilogExpression* e, uint32_t hi, uint32_t lo) {
    // Null for a missing expression or an inverted range.
    if (!e || hi < lo) return nullptr;
    Tn_VerilogNodeFactory& f = e_.factory();
    Tn_VerilogElabContext& ctx = e_.context();
    const Tn_Location at = e->location();
    if (e->isConstant()) {
        Tn_VerilogValuePtr v = e->value();
        // Null and real constants have no bits to cut; slice takes lo and a length, e.g. hi 5 and
        // lo 2 give four bits starting at bit 2.
        if (v->isNull() || v->isReal()) return nullptr;
        Tn_VerilogVectorConst* c = f.createVectorConst(at);
        c->Value = v->toVector().slice(lo, hi - lo + 1);
        return c;
    }
    // Offsets count from the least significant bit; declared indices run
    // either way.
    auto select = [&](Tn_VerilogOperand* operand, int32_t msb, int32_t lsb) -> Tn_VerilogExpression* {
        // For msb 7, lsb 0, offset 3 is index 3; for msb 0, lsb 7, offset 3 is index 4.
        auto index = [&](uint32_t offset) -> int64_t {
            return msb >= lsb ? static_cast<int64_t>(lsb) + offset : static_cast<int64_t>(lsb) - offset;
        };
        Tn_VerilogPartSelect* p = f.createPartSelect(at);
        p->Operand = static_cast<Tn_VerilogOperand*>(operand->elaborateCopy(ctx));
        p->Msb = integer(f, at, index(hi));
        p->Lsb = integer(f, at, index(lo));
        return p;
    };
    if (Tn_VerilogName* n = Tn_VerilogNode::cast<Tn_VerilogName>(e)) {
        int32_t msb, lsb;
        // A name without bounds is scalar: only offsets 0 to 0 can be taken, and they are the
        // whole name.
        if (!n->bounds(msb, lsb)) return hi == 0 && lo == 0 ? n->elaborateCopy(ctx) : nullptr;
        return select(n, msb, lsb);
    }
    if (Tn_VerilogPartSelect* p = Tn_VerilogNode::cast<Tn_VerilogPartSelect>(e)) {
        Tn_VerilogValuePtr m = p->Msb ? p->Msb->value() : Tn_VerilogValuePtr();
        Tn_VerilogValuePtr l = p->Lsb ? p->Lsb->value() : Tn_VerilogValuePtr();
        Tn_VerilogName* base = Tn_VerilogNode::cast<Tn_VerilogName>(p->Operand.get());
        // Only a part-select of a plain name with both bounds known and free of unknown bits can
        // be cut again; its bounds become the declared indices, e.g. a[10:3] cut at hi 2, lo 1
        // gives a[5:4].
        if (!base || !m || !l || m->isNull() || l->isNull() || m->hasUnknown() || l->hasUnknown()) return nullptr;
        return select(base, m->toInt(), l->toInt());
    }
    if (Tn_VerilogBitSelect* b = Tn_VerilogNode::cast<Tn_VerilogBitSelect>(e))
        return hi == 0 && lo == 0 ? b->elaborateCopy(ctx) : nullptr;
    if (Tn_VerilogConcatOp* c = Tn_VerilogNode::cast<Tn_VerilogConcatOp>(e)) {
        // Operands are written most significant first.
        std::vector<Tn_VerilogExpression*> pieces;
        uint64_t base = 0;
        // Here base is the offset of the current operand's lowest bit, and the walk stops once
        // base passes hi. For example, {a[3:0], b[3:0]} cut at hi 5, lo 2 takes b's offsets 3 to 2
        // and a's offsets 1 to 0.
        for (size_t i = c->Operand.size(); i-- > 0 && base <= hi;) {
            Tn_VerilogExpression* op = c->Operand[i];
            const uint32_t w = op ? op->contextWidth(0) : 0;
            if (w && base + w - 1 >= lo) {
                const uint32_t from = static_cast<uint32_t>(std::max<uint64_t>(lo, base) - base);
                const uint32_t to = static_cast<uint32_t>(std::min<uint64_t>(hi, base + w - 1) - base);
                // An operand covered whole is copied as it is; otherwise it is cut recursively,
                // and any piece that cannot be cut makes the whole slice null.
                Tn_VerilogExpression* piece = from == 0 && to == w - 1 ? op->elaborateCopy(ctx) : slice(op, to, from);
                if (!piece) return nullptr;
                pieces.push_back(piece);
            }
            base += w;
        }
        if (pieces.empty()) return nullptr;
        if (pieces.size() == 1) return pieces.front();
        Tn_VerilogConcatOp* r = f.createConcatOp(at);
        // Pieces were gathered least significant first, so they are reversed into written order.
        for (size_t i = pieces.size(); i-- > 0;) r->Operand.push_back(pieces[i]);
        return r;
    }
    return nullptr;
}
