/*
 * Parser actions that turn declarations into tree nodes in the current scope: ports, nets,
 * variables, genvars, parameters, specparams and defparams, plus the attributes, ranges, delays
 * and drive strengths they carry. Each node comes from the factory d.f() and is named in
 * d.scope().region. declareName decides whether the node is also added to the region's lists.
 * Unpacked dimensions collect on the shared d.dimensions stack: dimensionsBegin returns its size
 * as a mark, dimensionAdd pushes ranges, and declareObject takes every range above the mark as an
 * array's dimensions and pops them. A port declared with a net or reg kind gets both an IO
 * declaration and a variable.
 */
#include "verilog/parse/tn_verilogparseactionsimpl.h"

#include "verilog/lex/tn_verilogtokentypes.h"

using namespace Tn_VerilogParseActionsImpl;

typedef Tn_VerilogTokenTypes T;

namespace {

// A scalar or array variable of the current scope (nets, regs, integers,
// events...), with the unpacked dimensions collected since dims.
Tn_VerilogVariable* declareObject(Impl& d, Tn_VerilogDeclSpec& s, const Tn_VerilogTok& id, size_t dims) {
    const Tn_Symbol name = id.text;
    const Tn_Location loc = (id).location;
    Tn_VerilogTypeDef* type = typeDefOf(d, s);
    Tn_VerilogVariable* v;
    // Ranges pushed after the mark dims make this an array. For example, with dims 1 and three
    // entries in d.dimensions, entries 1 and 2 become the array's Range in order. The stack is
    // then cut back to one entry, so an enclosing declaration still finds its own dimensions.
    if (dims < d.dimensions.size()) {
        Tn_VerilogArrayVar* a = d.f().createArrayVar(loc);
        for (size_t i = dims; i < d.dimensions.size(); ++i) a->Range.push_back(d.dimensions[i]);
        d.dimensions.resize(dims);
        v = a;
    } else {
        v = d.f().createScalarVar(loc);
    }
    named(v, name, d.scope().region);
    v->TypeDef = type;
    v->setAttributes(s.attributes);
    // The variable enters the region's Variable table only when declareName returns true; either
    // way the named, typed node is returned.
    if (declareName(d, v, name, loc)) d.scope().region->Variable.insert(name, v);
    return v;
}

// Makes an input, output or inout declaration from s.direction; any direction other than input or
// output gives inout. tf marks task and function ports.
Tn_VerilogIODeclaration* makeIO(Impl& d, Tn_VerilogDeclSpec& s, const Tn_VerilogTok& id, bool tf) {
    const Tn_Symbol name = id.text;
    const Tn_Location loc = (id).location;
    Tn_VerilogIODeclaration* io;
    if (s.direction == Tn_VerilogTokenTypes::K_INPUT)
        io = d.f().createInput(loc);
    else if (s.direction == Tn_VerilogTokenTypes::K_OUTPUT)
        io = d.f().createOutput(loc);
    else
        io = d.f().createInout(loc);
    named(io, name, d.scope().region);
    io->TfFlag = tf;
    io->SignedFlag = s.isSigned;
    io->Range = s.range;
    io->setAttributes(s.attributes);
    // Redeclaration is checked through the entry's io slot, apart from its other declaration. This
    // lets a port name also be declared as a net or reg. A second IO declaration is reported and
    // kept out of the region's list, but the new node is still returned.
    Impl::Entry& e = d.scope().names->map[name];
    if (e.io) {
        TN_ISSUE_LOC(IllegalRedeclaration, loc, name.c_str());
    } else {
        e.io = io;
        d.scope().region->IODeclaration.push_back(io);
    }
    return io;
}

}  // namespace

Tn_VerilogAttributes* Tn_VerilogParseActions::attributesBegin(const Tn_VerilogTok& open) {
    return d_->f().createAttributes((open).location);
}

void Tn_VerilogParseActions::attributeAdd(Tn_VerilogAttributes* a, const Tn_VerilogTok& id, Tn_VerilogExpression* e) {
    Impl& d = *d_;
    Tn_VerilogAttribute* at = d.f().createAttribute((id).location);
    at->Name = id.text;
    at->Expr = e;
    a->Attribute.push_back(at);
}

namespace {

// An initial value written in a variable declaration: kept on the variable
// and, in a module, performed by an initial process.
void variableInit(Impl& d, Tn_VerilogVariable* v, Tn_VerilogExpression* e) {
    // Only a scalar variable records e; for an array variable the call returns here.
    Tn_VerilogScalarVar* s = Tn_VerilogNode::cast<Tn_VerilogScalarVar>(v);
    if (!s) return;
    s->InitExpr = e;
    // Without a concurrent region in the scope, only InitExpr is set and no initial process is
    // made.
    Tn_VerilogConcurrentRegion* region = d.scope().concurrent;
    if (!region) return;
    Tn_VerilogSimpleName* n = d.f().createSimpleName(v->location());
    n->Name = v->Name;
    Tn_VerilogBlockingAssign* assign = d.f().createBlockingAssign(v->location());
    assign->Target = n;
    // The assignment's source is a clone made by the factory, not e itself, so the variable and
    // the process do not hold the same expression node.
    assign->Source = static_cast<Tn_VerilogExpression*>(e->clone(d.f()));
    Tn_VerilogInitial* initial = d.f().createInitial(v->location());
    initial->Statement = assign;
    region->Process.push_back(initial);
}

// Linear search of the names in the UDP's port list.
bool inUdpPortList(const Impl& d, const Tn_Symbol& name) {
    for (const Impl::UdpPort& p : d.udpPorts)
        if (p.name == name) return true;
    return false;
}

}  // namespace

void Tn_VerilogParseActions::declarePort(Tn_VerilogDeclSpec& s, const Tn_VerilogTok& id, Tn_VerilogExpression* init) {
    Impl& d = *d_;
    const Tn_Symbol name = id.text;
    switch (d.scope().kind) {
    // A UDP port missing from the port list is reported but still declared. A reg port also gets a
    // variable, and passing the stack size as the mark makes it a scalar.
    case Impl::UDP:
        if (!inUdpPortList(d, name))
            TN_ISSUE_LOC(UdpDeclarationNotInPorts, id.location, name.c_str());
        makeIO(d, s, id, false);
        if (s.kind == Tn_VerilogDeclSpec::REG) declareObject(d, s, id, d.dimensions.size());
        if (init) udpInitialValue(d, (id).location, name, (id).location, init);
        break;
    case Impl::TASK:
    // Task and function ports carry their TypeDef directly; no variable is made for them.
    case Impl::FUNCTION: makeIO(d, s, id, true)->TypeDef = typeDefOf(d, s); break;
    default: {
        // A non-ANSI declaration must name a port from the module header; finding it marks that
        // port reference as declared.
        if (!s.ansi) {
            auto it = d.portIndex.find(name);
            if (it == d.portIndex.end())
                TN_ISSUE_LOC(SignalNotInPorts, id.location, name.c_str());
            else
                d.portReferences[it->second].declared = true;
        }
        Tn_VerilogIODeclaration* io = makeIO(d, s, id, false);
        // An ANSI port with no explicit kind defaults to a net, so every ANSI port also gets a
        // variable.
        if (s.ansi && s.kind == Tn_VerilogDeclSpec::NONE) s.kind = Tn_VerilogDeclSpec::NET;
        if (s.kind != Tn_VerilogDeclSpec::NONE) {
            Tn_VerilogVariable* v = declareObject(d, s, id, d.dimensions.size());
            io->TypeDef = v->TypeDef;
            if (init) variableInit(d, v, init);
        }
        // ANSI ports also build the module's Port list in declaration order, so the third ANSI
        // port gets Index 2.
        if (s.ansi) {
            Tn_VerilogPort* p = named(d.f().createPort((id).location), name, d.module);
            p->EffectiveName = name;
            p->Index = static_cast<int32_t>(d.module->Port.size());
            p->Direction = directionOf(io);
            p->LoConn = simpleName(id);
            d.module->Port.push_back(p);
        }
        break;
    }
    }
}

// The returned size is the mark passed later as dims: ranges added after this call belong to the
// name about to be declared.
size_t Tn_VerilogParseActions::dimensionsBegin() { return d_->dimensions.size(); }

void Tn_VerilogParseActions::dimensionAdd(Tn_VerilogRange* r) { d_->dimensions.push_back(r); }

void Tn_VerilogParseActions::declareNet(Tn_VerilogDeclSpec& s, const Tn_VerilogTok& id, size_t dims,
                                        Tn_VerilogExpression* e) {
    Impl& d = *d_;
    declareObject(d, s, id, dims);
    // An initializer on a net becomes a continuous assignment to that net in the current
    // concurrent region, with the declaration's drive strength.
    if (!e) return;
    Tn_VerilogContAssign* a = d.f().createContAssign((id).location);
    a->Target = simpleName(id);
    a->Source = e;
    a->DriveStrength = s.strength;
    d.scope().concurrent->ContAssign.push_back(a);
}

void Tn_VerilogParseActions::declareVariable(Tn_VerilogDeclSpec& s, const Tn_VerilogTok& id, size_t dims,
                                             Tn_VerilogExpression* e) {
    Impl& d = *d_;
    // In a UDP, a variable must also appear in the port list; if not, it is reported and still
    // declared.
    if (d.scope().kind == Impl::UDP && !inUdpPortList(d, id.text))
        TN_ISSUE_LOC(UdpDeclarationNotInPorts, id.location, id.text.c_str());
    Tn_VerilogVariable* v = declareObject(d, s, id, dims);
    if (e) variableInit(d, v, e);
}

void Tn_VerilogParseActions::declareGenvar(const Tn_VerilogTok& id, Tn_VerilogAttributes* a) {
    Impl& d = *d_;
    const Tn_Symbol name = id.text;
    Tn_VerilogGenVar* g = named(d.f().createGenVar((id).location), name, d.scope().region);
    g->setAttributes(a);
    // Genvars go to the concurrent region's GenVar list, not to the region's variables.
    if (declareName(d, g, name, (id).location)) d.scope().concurrent->GenVar.push_back(g);
}

void Tn_VerilogParseActions::declareParameter(Tn_VerilogParamSpec& s, const Tn_VerilogTok& id,
                                              Tn_VerilogExpression* e) {
    Impl& d = *d_;
    const Tn_Symbol name = id.text;
    const Tn_Location loc = (id).location;
    // A specparam's DeclType only tells a range from none, and the specparam is added to the
    // module's SpecParam list rather than the current region's.
    if (s.specparam) {
        Tn_VerilogSpecParam* p = named(d.f().createSpecParam(loc), name, d.scope().region);
        p->DeclType = s.range ? V::UnsignedParam : V::NoTypeNoRangeParam;
        p->Range = s.range;
        p->Expr = e;
        p->setDelaySelection(d.options.delaySelection());
        p->setAttributes(s.attributes);
        if (declareName(d, p, name, loc)) d.module->SpecParam.push_back(p);
        return;
    }
    // When v2001() is false, a parameter range is reported at the declaration's first token (or
    // the name) and dropped, so the type choice below falls to the no-range cases.
    if (!v2001() && s.range) {
        TN_ISSUE_LOC(ParameterRangeIgnored, ((s.first ? s.first : id).location));
        s.range = nullptr;
    }
    Tn_VerilogParameter* p = named(d.f().createParameter(loc), name, d.scope().region);
    p->LocalFlag = s.local;
    // For example, parameter signed [3:0] P gives SignedParam and a plain parameter P gives
    // NoTypeNoRangeParam. Integer, real/realtime and time pick DeclType whatever the sign or
    // range, but SignedFlag and Range are still stored.
    switch (s.type) {
    case Tn_VerilogDeclSpec::INTEGER: p->DeclType = V::IntegerParam; break;
    case Tn_VerilogDeclSpec::REAL:
    case Tn_VerilogDeclSpec::REALTIME: p->DeclType = V::RealParam; break;
    case Tn_VerilogDeclSpec::TIME: p->DeclType = V::TimeParam; break;
    default:
        p->DeclType = s.range ? (s.isSigned ? V::SignedParam : V::UnsignedParam)
                              : (s.isSigned ? V::SignedNoRangeParam : V::NoTypeNoRangeParam);
    }
    p->SignedFlag = s.isSigned;
    p->Range = s.range;
    p->Expr = e;
    p->setAttributes(s.attributes);
    if (declareName(d, p, name, loc)) d.scope().region->Parameter.push_back(p);
}

Tn_VerilogExpression* Tn_VerilogParseActions::pulseLimits(const Tn_VerilogTok& paren, Tn_VerilogExpression* reject,
                                                          Tn_VerilogExpression* err) {
    Impl& d = *d_;
    Tn_VerilogListOp* l = d.f().createListOp((paren).location);
    l->Operand.push_back(reject);
    l->Operand.push_back(err);
    return deep(d, l, {reject, err});
}

void Tn_VerilogParseActions::defparam(const Tn_VerilogTok& keyword, Tn_VerilogAttributes* a,
                                      Tn_VerilogExpression* target, Tn_VerilogExpression* value) {
    Impl& d = *d_;
    Tn_VerilogName* n = Tn_VerilogNode::cast<Tn_VerilogName>(target);
    // Only a name can be a defparam target; anything else is a syntax error thrown at the keyword.
    if (!n) throw TN_SYNTAX_ERROR(keyword, DefparamTargetNotName);
    Tn_VerilogDefParam* p = d.f().createDefParam(target->location());
    p->Scope = d.scope().region;
    p->Target = n;
    p->Source = value;
    p->setAttributes(a);
    d.scope().concurrent->DefParam.push_back(p);
}

Tn_VerilogDriveStrength* Tn_VerilogParseActions::driveStrengthBegin(const Tn_VerilogTok& paren) {
    Tn_VerilogDriveStrength* s = d_->f().createDriveStrength((paren).location);
    // Both sides default to strong, and each keyword given afterwards overwrites one side.
    s->DriveStrength0 = V::Strong;
    s->DriveStrength1 = V::Strong;
    return s;
}

void Tn_VerilogParseActions::driveStrengthAdd(Tn_VerilogDriveStrength* s, int keyword) {
    switch (keyword) {
    case T::K_SUPPLY0: s->DriveStrength0 = V::Supply; break;
    case T::K_STRONG0: s->DriveStrength0 = V::Strong; break;
    case T::K_PULL0: s->DriveStrength0 = V::Pull; break;
    case T::K_WEAK0: s->DriveStrength0 = V::Weak; break;
    case T::K_HIGHZ0: s->DriveStrength0 = V::HighZ; break;
    case T::K_SUPPLY1: s->DriveStrength1 = V::Supply; break;
    case T::K_STRONG1: s->DriveStrength1 = V::Strong; break;
    case T::K_PULL1: s->DriveStrength1 = V::Pull; break;
    case T::K_WEAK1: s->DriveStrength1 = V::Weak; break;
    // Any keyword not listed sets the 1 side to highz.
    default: s->DriveStrength1 = V::HighZ; break;
    }
}

Tn_VerilogRange* Tn_VerilogParseActions::makeRange(const Tn_VerilogTok& bracket, Tn_VerilogExpression* msb,
                                                   Tn_VerilogExpression* lsb) {
    Impl& d = *d_;
    Tn_VerilogRange* r = d.f().createRange((bracket).location);
    r->Msb = msb;
    r->Lsb = lsb;
    return deep(d, r, {msb, lsb});
}

Tn_VerilogDelay* Tn_VerilogParseActions::delayBegin(const Tn_VerilogTok& hash) {
    return d_->f().createDelay((hash).location);
}

void Tn_VerilogParseActions::delayAdd(Tn_VerilogDelay* dl, Tn_VerilogExpression* e) {
    // Delays fill Delay1, Delay2 and Delay3 in the order written; for #(1,2,3), 1 goes to Delay1
    // and 3 to Delay3.
    if (!dl->Delay1)
        dl->Delay1 = e;
    else if (!dl->Delay2)
        dl->Delay2 = e;
    else
        dl->Delay3 = e;
    deepen(*d_, dl, e);
}
