/*
 * Shared helpers of the construction hooks: they map net keywords to net types, build one type
 * definition per declaration, and turn a sequential UDP's initial value into an initial statement
 * on the UDP. makeState creates the Impl that every hook reaches through d_, so it must run before
 * any hook.
 */
#include "verilog/parse/tn_verilogparseactionsimpl.h"

#include "verilog/lex/tn_verilogtokentypes.h"

using namespace Tn_VerilogParseActionsImpl;

namespace {

// Any token not listed maps to Wire.
V::NetType netType(int token) {
    typedef Tn_VerilogTokenTypes T;
    switch (token) {
    case T::K_SUPPLY0: return V::Supply0;
    case T::K_SUPPLY1: return V::Supply1;
    case T::K_TRI: return V::Tri;
    case T::K_TRIAND: return V::TriAnd;
    case T::K_TRIOR: return V::TriOr;
    case T::K_TRI0: return V::Tri0;
    case T::K_TRI1: return V::Tri1;
    case T::K_WAND: return V::Wand;
    case T::K_WOR: return V::Wor;
    case T::K_TRIREG: return V::Trireg;
    case T::K_UWIRE: return V::Uwire;
    default: return V::Wire;
    }
}

}  // namespace

Tn_VerilogParseActions::Tn_VerilogParseActions() {}

Tn_VerilogParseActions::~Tn_VerilogParseActions() {}

void Tn_VerilogParseActions::makeState(const Tn_VerilogOptions& options, Tn_VerilogDirectiveState& directives,
                                       Tn_VerilogTokenStreamFilter& filter) {
    // Replaces any state left from an earlier call.
    d_ = std::make_unique<Impl>(options, directives, filter);
}

namespace Tn_VerilogParseActionsImpl {

// The type definition of a declaration, made once for all its names.
Tn_VerilogTypeDef* typeDefOf(Impl& d, Tn_VerilogDeclSpec& s) {
    // The node is cached in s, so every name of the declaration shares the one made for its first
    // name.
    if (s.typeDef) return s.typeDef;
    const Tn_Location loc = (s.first).location;
    switch (s.kind) {
    case Tn_VerilogDeclSpec::NET: {
        Tn_VerilogNet* n = d.f().createNet(loc);
        // A net written without a net keyword takes the default net type.
        n->NetType = s.netType ? netType(s.netType) : d.defaultNet();
        n->Grouping.raw() = s.grouping;
        // An unset charge strength (-1) on a trireg becomes 1, which is medium; other nets keep
        // -1.
        n->ChargeStrength.raw() = s.chargeStrength < 0 && n->NetType == V::Trireg ? 1 : s.chargeStrength;
        n->SignedFlag = s.isSigned;
        n->Range = s.range;
        n->Delay = s.delay;
        s.typeDef = n;
        break;
    }
    case Tn_VerilogDeclSpec::INTEGER: s.typeDef = d.f().createIntegerVar(loc); break;
    case Tn_VerilogDeclSpec::TIME: s.typeDef = d.f().createTimeVar(loc); break;
    case Tn_VerilogDeclSpec::REAL:
    case Tn_VerilogDeclSpec::REALTIME: s.typeDef = d.f().createRealVar(loc); break;
    case Tn_VerilogDeclSpec::EVENT: s.typeDef = d.f().createEvent(loc); break;
    // Both REG and NONE make a reg.
    default: {
        Tn_VerilogReg* r = d.f().createReg(loc);
        r->SignedFlag = s.isSigned;
        r->Range = s.range;
        s.typeDef = r;
        break;
    }
    }
    return s.typeDef;
}

// The initial value of a sequential UDP's output (from an initial statement
// or from the output's declaration): a single bit.
void udpInitialValue(Impl& d, const Tn_Location& loc, const Tn_Symbol& target, const Tn_Location& targetLoc,
                     Tn_VerilogExpression* e) {
    // Only the first initial value counts; a later one is reported and dropped.
    if (d.udpHasInitial) {
        TN_ISSUE_LOC(UdpInitialRepeated, loc);
        return;
    }
    d.udpHasInitial = true;
    bool number = false, single = false;
    // Examples: 0, 1 and 1'b1 are single bits. 2'b01 and unsized 'b1 are numbers but not bits, so
    // they are reported and kept. A string constant is not a number and is replaced by a 1-bit x.
    if (Tn_VerilogIntegerConst* c = Tn_VerilogNode::cast<Tn_VerilogIntegerConst>(e)) {
        number = true;
        single = c->Value == 0 || c->Value == 1;
    } else if (Tn_VerilogVectorConst* v = Tn_VerilogNode::cast<Tn_VerilogVectorConst>(e)) {
        number = v->Value.base() != V::String;
        single = number && !v->Value.isUnsized() && v->Value.width() == 1;
    }
    if (!number) {
        TN_ISSUE_LOC(UdpNoInitializer, loc);
        Tn_VerilogVectorConst* x = d.f().createVectorConst(loc);
        x->Value = Tn_VerilogVector(V::Binary, false, 1, "x", 1);
        e = x;
    } else if (!single) {
        TN_ISSUE_LOC(UdpInitialNotBit, loc);
    }
    // The value is stored as the blocking assignment target = value, wrapped in an initial
    // statement.
    Tn_VerilogSimpleName* n = d.f().createSimpleName(targetLoc);
    n->Name = target;
    Tn_VerilogBlockingAssign* assign = d.f().createBlockingAssign(loc);
    assign->Target = n;
    assign->Source = e;
    Tn_VerilogInitial* initial = d.f().createInitial(loc);
    initial->Statement = assign;
    d.udp->Initial = initial;
}

}  // namespace Tn_VerilogParseActionsImpl
