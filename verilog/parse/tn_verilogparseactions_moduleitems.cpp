/*
 * Builds syntax tree nodes for module items as the parser reports them: continuous assignments,
 * gate and module instances with their terminals, connections and parameter values, initial and
 * always processes, and task and function scopes. Gates and instances are built in begin, terminal
 * or connection, and end calls that share a Tn_VerilogInstSpec, whose count tells the first
 * instance of a statement from later ones. Parameter values sit on a stack in the shared
 * implementation state, from a mark until instantiationEnd cuts it back. Task and function begin
 * calls push a scope that the matching end call pops, and functionDepth counts the open functions.
 * Simple names used as connections, terminals or assignment targets may be queued as implicit nets
 * for the end of the module.
 */
#include "verilog/parse/tn_verilogparseactionsimpl.h"

#include <cstring>
#include <string>

#include "util/tn_message.h"
#include "verilog/lex/tn_verilogtokentypes.h"

using namespace Tn_VerilogParseActionsImpl;

typedef Tn_VerilogTokenTypes T;

namespace {

// The primitive type of a gate keyword and the number of terminals it allows, checked by gateEnd.
struct GateInfo {
    V::PrimitiveType type;
    int minimum;  // terminals
    int maximum;  // terminals, -1 for any number
};

// Maps a gate keyword token to its type and terminal limits; any token not listed falls to the
// default and is treated as rtranif1 with three terminals.
GateInfo gateInfo(int token) {
    typedef Tn_VerilogTokenTypes T;
    switch (token) {
    case T::K_AND: return {V::And, 2, -1};
    case T::K_NAND: return {V::Nand, 2, -1};
    case T::K_OR: return {V::Or, 2, -1};
    case T::K_NOR: return {V::Nor, 2, -1};
    case T::K_XOR: return {V::Xor, 2, -1};
    case T::K_XNOR: return {V::Xnor, 2, -1};
    // buf and not take one or more outputs and then one input, so two terminals is the least and
    // there is no upper bound.
    case T::K_BUF: return {V::Buf, 2, -1};
    case T::K_NOT: return {V::Not, 2, -1};
    case T::K_BUFIF0: return {V::Bufif0, 3, 3};
    case T::K_BUFIF1: return {V::Bufif1, 3, 3};
    case T::K_NOTIF0: return {V::Notif0, 3, 3};
    case T::K_NOTIF1: return {V::Notif1, 3, 3};
    case T::K_PULLDOWN: return {V::Pulldown, 1, 1};
    case T::K_PULLUP: return {V::Pullup, 1, 1};
    case T::K_CMOS: return {V::Cmos, 4, 4};
    case T::K_RCMOS: return {V::Rcmos, 4, 4};
    case T::K_NMOS: return {V::Nmos, 3, 3};
    case T::K_PMOS: return {V::Pmos, 3, 3};
    case T::K_RNMOS: return {V::Rnmos, 3, 3};
    case T::K_RPMOS: return {V::Rpmos, 3, 3};
    case T::K_TRAN: return {V::Tran, 2, 2};
    case T::K_RTRAN: return {V::Rtran, 2, 2};
    case T::K_TRANIF0: return {V::Tranif0, 3, 3};
    case T::K_TRANIF1: return {V::Tranif1, 3, 3};
    case T::K_RTRANIF0: return {V::Rtranif0, 3, 3};
    default: return {V::Rtranif1, 3, 3};
    }
}

// The direction of terminal i of a gate: outputs first (all but the last
// of buf and not), inout for the two sides of a switch, inputs else.
V::PortDirectionType terminalDirection(V::PrimitiveType type, int32_t i, bool last) {
    switch (type) {
    case V::Buf:
    // Example: not (a, b, c) has three terminals, with a and b as outputs and c as input, which is
    // why gateEnd passes whether the index is the last one.
    case V::Not: return last ? V::InputPort : V::OutputPort;
    case V::Tran:
    case V::Rtran:
    case V::Tranif0:
    case V::Tranif1:
    case V::Rtranif0:
    // For switches the first two terminals are the bidirectional sides; a third terminal, as in
    // tranif0, is the control input.
    case V::Rtranif1: return i < 2 ? V::InoutPort : V::InputPort;
    case V::Pullup:
    case V::Pulldown: return V::OutputPort;
    default: return i == 0 ? V::OutputPort : V::InputPort;
    }
}

// Where Verilog declares a net implicitly (a connection, a terminal, the
// target of a continuous assignment): a simple name, alone or in a
// concatenation, not declared yet, is remembered for the end of the module.
void implicitNets(Impl& d, Tn_VerilogExpression* e) {
    // Nothing is queued outside a unit, for a null expression, or when makeImplicitNets is off.
    // The net type recorded is the default net type of the directives in force at this point.
    if (!d.inUnit() || !e || !d.makeImplicitNets) return;
    if (Tn_VerilogSimpleName* n = Tn_VerilogNode::cast<Tn_VerilogSimpleName>(e)) {
        // A name already known in the current scope is a use, not a new net; a select or any other
        // expression kind queues nothing.
        if (!d.scope().names->find(n->Name))
            d.implicitNets.push_back(Impl::ImplicitNet{d.scope().names, n->Name, n->location(), d.directives.defaultNetType()});
    } else if (Tn_VerilogConcatOp* c = Tn_VerilogNode::cast<Tn_VerilogConcatOp>(e)) {
        // Concatenations are walked recursively, so {a, {b, c}} can queue a, b and c.
        for (Tn_VerilogExpression* o : c->Operand) implicitNets(d, o);
    }
}

}  // namespace

// Files the assignment in the current concurrent region and locates it at its target; the leading
// token is not used.
void Tn_VerilogParseActions::contAssign(const Tn_VerilogTok&, Tn_VerilogAttributes* a, Tn_VerilogDriveStrength* s,
                                        Tn_VerilogDelay* dl, Tn_VerilogExpression* target,
                                        Tn_VerilogExpression* source) {
    Impl& d = *d_;
    Tn_VerilogContAssign* c = d.f().createContAssign(target->location());
    c->setAttributes(a);
    c->DriveStrength = s;
    c->Delay = dl;
    c->Target = target;
    c->Source = source;
    d.scope().concurrent->ContAssign.push_back(c);
    // An undeclared assignment target becomes an implicit net only when v2001() holds; gate
    // terminals and port connections call implicitNets without that test.
    if (v2001()) implicitNets(d, target);
}

namespace {

// A gate or an instance joins the current region alone or, with a range, as
// the one element of an array that repeats it (so its definition is seen).
template <class Item, class Array>
Tn_VerilogNode* place(Impl& d, Item* item, Tn_VerilogRange* r, Tn_VerilogAttributes* attributes,
                      Array* (Tn_VerilogNodeFactory::*createArray)(const Tn_Location&),
                      Tn_NodeList<Item> Tn_VerilogConcurrentRegion::*items,
                      Tn_NodeList<Array> Tn_VerilogConcurrentRegion::*arrays, Tn_NodeList<Item> Array::*elements) {
    // Returns the node that the caller keeps adding terminals or connections to: the array when a
    // range was given, the item otherwise.
    Tn_VerilogConcurrentRegion* region = d.scope().concurrent;
    const Tn_Symbol name = item->Name;
    const Tn_Location& loc = item->location();
    if (r) {
        Array* a = named((d.f().*createArray)(loc), name, region);
        a->Range = r;
        a->setAttributes(attributes);
        // The item becomes the array's child and its only element, so later terminals and
        // connections are put on the array.
        item->Parent = a;
        (a->*elements).push_back(item);
        // When declareName fails the array is still returned and filled, but it is not listed in
        // the region.
        if (declareName(d, a, name, loc)) (region->*arrays).push_back(a);
        return a;
    }
    // Unnamed gates, such as and (o, a, b), skip declaration and are always listed; named items
    // are listed only when declareName accepts the name.
    if (name.IsEmpty() || declareName(d, item, name, loc)) (region->*items).push_back(item);
    return item;
}

}  // namespace

// Called once per gate of a statement such as and #1 g1(o, a, b), g2(p, c, d); s holds the
// keyword, gate type, delay, strength and attributes common to all of them.
Tn_VerilogNode* Tn_VerilogParseActions::gateBegin(Tn_VerilogInstSpec& s, const Tn_VerilogTok& id, Tn_VerilogRange* r,
                                                  const Tn_VerilogTok& paren) {
    Impl& d = *d_;
    // The first gate of a statement is located at its keyword, later ones at their name or, when
    // unnamed, at the opening parenthesis.
    const Tn_Location loc = (s.count == 0 ? s.first : id ? id : paren).location;
    const Tn_Symbol name = id ? id.text : Tn_Symbol();
    Tn_VerilogConcurrentRegion* region = d.scope().concurrent;
    // count is raised before the node is built, but the location above was already chosen from its
    // old value.
    ++s.count;
    Tn_VerilogPrimitive* p = named(d.f().createPrimitive(loc), name, region);
    p->PrimitiveType = gateInfo(s.gateType).type;
    p->Delay = s.delay;
    p->DriveStrength = s.strength;
    p->setAttributes(s.attributes);
    // With a range, type, delay and strength stay on the primitive inside the array, and the array
    // gets the attributes as well.
    return place(d, p, r, s.attributes, &Tn_VerilogNodeFactory::createPrimitiveArray,
                 &Tn_VerilogConcurrentRegion::Primitive, &Tn_VerilogConcurrentRegion::PrimitiveArray,
                 &Tn_VerilogPrimitiveArray::Primitive);
}

void Tn_VerilogParseActions::gateTerminal(Tn_VerilogNode* gate, Tn_VerilogExpression* e) {
    Impl& d = *d_;
    // The node is the one gateBegin returned, so a ranged gate collects its terminals on the array
    // rather than on its primitive.
    Tn_NodeList<Tn_VerilogTermConnection>& terminals =
        gate->isA(V::PrimitiveArray) ? static_cast<Tn_VerilogPrimitiveArray*>(gate)->Terminal
                                     : static_cast<Tn_VerilogPrimitive*>(gate)->Terminal;
    Tn_VerilogTermConnection* t = d.f().createTermConnection(e->location());
    // Index is the zero-based position in order of appearance; gateEnd uses it to pick directions.
    t->Index = static_cast<int32_t>(terminals.size());
    t->Value = e;
    terminals.push_back(t);
    // Every terminal expression may declare an implicit net, whatever the language version.
    implicitNets(d, e);
}

void Tn_VerilogParseActions::gateEnd(Tn_VerilogInstSpec& s, Tn_VerilogNode* gate) {
    const bool array = gate->isA(V::PrimitiveArray);
    Tn_NodeList<Tn_VerilogTermConnection>& terminals = array ? static_cast<Tn_VerilogPrimitiveArray*>(gate)->Terminal
                                                              : static_cast<Tn_VerilogPrimitive*>(gate)->Terminal;
    const GateInfo g = gateInfo(s.gateType);
    const int n = static_cast<int>(terminals.size());
    // Directions can only be set here, once the count is known, because for buf and not only the
    // last terminal is an input; they are set even for a gate that then gets a count message.
    for (Tn_VerilogTermConnection* t : terminals) t->Direction = terminalDirection(g.type, t->Index, t->Index == n - 1);
    // Counts inside minimum and maximum pass; a negative maximum means no upper bound.
    if (n >= g.minimum && (g.maximum < 0 || n <= g.maximum)) return;
    const std::string keyword = textOf(s.first);
    const Tn_Location& where = gate->location();
    // Unbounded gates report too few connections, pullup and pulldown the need for exactly one,
    // the rest their exact count: and (o) gives GateTooFewConnections with 2, cmos (a, b, c) gives
    // GateConnections with 4.
    if (g.maximum < 0)
        TN_ISSUE_LOC(GateTooFewConnections, where, keyword.c_str(), g.minimum);
    else if (g.minimum == 1)
        TN_ISSUE_LOC(GateOneConnection, where, keyword.c_str());
    else
        TN_ISSUE_LOC(GateConnections, where, keyword.c_str(), g.minimum);
}

// Returns the current depth of the parameter value stack as a mark; instanceBegin reads values
// from s.paramsBegin onward and instantiationEnd truncates back to it.
size_t Tn_VerilogParseActions::parameterValuesBegin() { return d_->parameterValues.size(); }

void Tn_VerilogParseActions::paramValue(Tn_VerilogInstSpec&, const Tn_VerilogTok& name, Tn_VerilogExpression* e) {
    Impl& d = *d_;
    // The location falls back from the name to the value to the current token, so an empty named
    // value such as .P() still has one.
    Tn_VerilogParamAssignment* p =
        d.f().createParamAssignment(name ? (name).location : e ? e->location() : tok().location);
    if (name) p->Name = name.text;
    p->Value = e;
    // Positional values have no name and a false NamedParamAssignmentFlag.
    p->NamedParamAssignmentFlag = bool(name);
    d.parameterValues.push_back(p);
}

namespace {

// The `uselib entries in force, for an instance.
void uselib(Impl& d, Tn_VerilogModuleInstance* inst) {
    // Turns each `uselib entry in force into a reference on the instance, chosen by its prefix:
    // libext=.v gives a UselibLibext reference whose value is .v.
    static const struct {
        const char* prefix;
        V::UselibRefType type;
    } kinds[] = {{"lib=", V::UselibLib}, {"libext=", V::UselibLibext}, {"file=", V::UselibFile}, {"dir=", V::UselibDir}};
    for (const Port_String& entry : d.directives.uselib()) {
        bool known = false;
        // Prefixes are tried in table order and the first match ends the search, so an entry
        // yields at most one reference.
        for (const auto& k : kinds) {
            const size_t n = std::strlen(k.prefix);
            if (std::strncmp(entry.c_str(), k.prefix, n) != 0) continue;
            Tn_VerilogUselibRef* r = d.f().createUselibRef(inst->location());
            r->Value = Tn_Symbol(entry.c_str() + n);
            r->RefType = k.type;
            inst->CurrentUseLib.push_back(r);
            known = true;
            break;
        }
        // An entry that matches no prefix is reported and dropped; the entries after it are still
        // processed.
        if (!known)
            TN_ISSUE(UselibKindUnknown);
    }
}

}  // namespace

// Works like gateBegin, but the module's name comes from the statement's first token, and
// parameter values and strength are attached to each instance.
Tn_VerilogNode* Tn_VerilogParseActions::instanceBegin(Tn_VerilogInstSpec& s, const Tn_VerilogTok& id,
                                                      Tn_VerilogRange* r, const Tn_VerilogTok& paren) {
    Impl& d = *d_;
    const Tn_Location loc = (s.count == 0 ? s.first : id ? id : paren).location;
    const Tn_Symbol name = id ? id.text : Tn_Symbol();
    Tn_VerilogConcurrentRegion* region = d.scope().concurrent;
    Tn_VerilogModuleInstance* inst = named(d.f().createModuleInstance(loc), name, region);
    inst->DefName = s.first.text;
    inst->setAttributes(s.attributes);
    // Every instance of the statement has the values written once; the
    // first takes the nodes, the others copies.
    for (size_t i = s.paramsBegin; i < d.parameterValues.size(); ++i) {
        Tn_VerilogParamAssignment* p = d.parameterValues[i];
        // Example: m #(4) u1(...), u2(...); u1 holds the parsed 4 and u2 a clone made through the
        // factory.
        inst->ParamAssignment.push_back(s.count == 0 ? p : static_cast<Tn_VerilogParamAssignment*>(p->clone(d.f())));
    }
    // Drive strength follows the same rule: the first instance takes the node, later ones get a
    // clone.
    if (s.strength)
        inst->DriveStrength =
            s.count == 0 ? s.strength : static_cast<Tn_VerilogDriveStrength*>(s.strength->clone(d.f()));
    // The uselib lookup runs only when some `uselib is in force.
    if (!d.directives.uselib().empty()) uselib(d, inst);
    // count rises only after the clone choices above, so count 0 there still meant the first
    // instance.
    ++s.count;
    return place(d, inst, r, s.attributes, &Tn_VerilogNodeFactory::createModuleArray,
                 &Tn_VerilogConcurrentRegion::ModuleInstance, &Tn_VerilogConcurrentRegion::ModuleArray,
                 &Tn_VerilogModuleArray::ModuleInstance);
}

// Adds a port connection to the node instanceBegin returned, which is an array when a range was
// given.
void Tn_VerilogParseActions::connection(Tn_VerilogNode* inst, Tn_VerilogAttributes* a, const Tn_VerilogTok& where,
                                        const Tn_VerilogTok& name, Tn_VerilogExpression* e) {
    Impl& d = *d_;
    Tn_VerilogPortConnection* c =
        d.f().createPortConnection(name ? (name).location : e ? e->location() : (where).location);
    if (name) c->Name = name.text;
    c->Value = e;
    // Ordered connections have no name and a false NamedPortConnectionFlag.
    c->NamedPortConnectionFlag = bool(name);
    c->setAttributes(a);
    if (inst->isA(V::ModuleArray))
        static_cast<Tn_VerilogModuleArray*>(inst)->PortConnection.push_back(c);
    else
        static_cast<Tn_VerilogModuleInstance*>(inst)->PortConnection.push_back(c);
    implicitNets(d, e);
}

// Pops this statement's parameter values so the stack is back at the depth it had before them.
void Tn_VerilogParseActions::instantiationEnd(Tn_VerilogInstSpec& s) { d_->parameterValues.resize(s.paramsBegin); }

void Tn_VerilogParseActions::process(const Tn_VerilogTok& keyword, Tn_VerilogAttributes* a, Tn_VerilogStatement* s) {
    Impl& d = *d_;
    Tn_VerilogProcess* p;
    // initial gives an Initial and every other keyword an Always; either is filed in the current
    // concurrent region with the statement as its body.
    if (keyword.type == T::K_INITIAL)
        p = d.f().createInitial((keyword).location);
    else
        p = d.f().createAlways((keyword).location);
    p->setAttributes(a);
    p->Statement = s;
    d.scope().concurrent->Process.push_back(p);
}

void Tn_VerilogParseActions::taskBegin(const Tn_VerilogTok& keyword, const Tn_VerilogTok& id, Tn_VerilogAttributes* a,
                                       bool automatic) {
    Impl& d = *d_;
    const Tn_Symbol name = id.text;
    Tn_VerilogTask* t = named(d.f().createTask((keyword).location), name, d.scope().region);
    t->AutomaticFlag = automatic;
    t->setAttributes(a);
    // When declareName fails the task is not listed, yet its scope is still pushed, so taskEnd
    // always has a scope to pop.
    if (declareName(d, t, name, (id).location)) d.scope().concurrent->Task.push_back(t);
    pushScope(d, Impl::TASK, t, nullptr, true);
}

// Pops the scope taskBegin pushed; the two calls must pair.
void Tn_VerilogParseActions::taskEnd(const Tn_VerilogTok&) { d_->scopes.pop_back(); }

void Tn_VerilogParseActions::functionBegin(const Tn_VerilogTok& keyword, const Tn_VerilogTok& id,
                                           Tn_VerilogAttributes* a, bool automatic, Tn_VerilogDeclSpec& result) {
    Impl& d = *d_;
    const Tn_Symbol name = id.text;
    Tn_VerilogFunction* fn = named(d.f().createFunction((keyword).location), name, d.scope().region);
    fn->AutomaticFlag = automatic;
    fn->setAttributes(a);
    // A return type is built only when something was written: function [7:0] f has only a range,
    // so its kind becomes REG, while a bare function f keeps no ReturnType.
    if (result.kind != Tn_VerilogDeclSpec::NONE || result.range || result.isSigned) {
        if (result.kind == Tn_VerilogDeclSpec::NONE) result.kind = Tn_VerilogDeclSpec::REG;
        fn->ReturnType = typeDefOf(d, result);
    }
    if (declareName(d, fn, name, (id).location)) d.scope().concurrent->Function.push_back(fn);
    pushScope(d, Impl::FUNCTION, fn, nullptr, true);
    // The function's name is its result variable inside it.
    d.scope().names->map[name].declaration = fn;
    // functionDepth lets the statement actions report delays, event controls and similar
    // statements inside a function body; functionEnd lowers it.
    ++d.functionDepth;
}

void Tn_VerilogParseActions::functionEnd(const Tn_VerilogTok& end) {
    Impl& d = *d_;
    // The current scope's region must be the function that functionBegin pushed.
    Tn_VerilogFunction* fn = static_cast<Tn_VerilogFunction*>(d.scope().region);
    bool input = false;
    for (Tn_VerilogIODeclaration* io : fn->IODeclaration) input = input || io->isA(V::Input);
    // A function none of whose IO declarations is an input gets FunctionWithoutInput at its end
    // keyword.
    if (!input)
        TN_ISSUE_LOC(FunctionWithoutInput, end.location, fn->Name.c_str());
    d.scopes.pop_back();
    --d.functionDepth;
}

void Tn_VerilogParseActions::procedureBody(Tn_VerilogStatement* s) {
    // Sets the body of the task or function whose scope is current, so it must run before taskEnd
    // or functionEnd pops that scope.
    static_cast<Tn_VerilogProcedure*>(d_->scope().region)->Statement = s;
}
