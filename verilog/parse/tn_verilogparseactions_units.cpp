/*
 * Builds Verilog design units, meaning modules and user-defined primitives, as the parser reaches
 * their parts, and stores finished units in the library. beginModule and udpBegin check the unit's
 * name against units already parsed, start a fresh unit whose factory makes the nodes, and push
 * the unit's scope. The actions between them record declarations, port references, implicit nets
 * and constant calls in the Impl state d_, which all actions share. endModule turns that state
 * into completed ports, implicit nets, port directions and constant functions. finishUnit then
 * hands the unit to the library and switches node creation back to the scratch unit. enterModule
 * and leaveModule set up and clear the scopes for a module they are given, without creating or
 * storing a unit.
 */
#include "verilog/parse/tn_verilogparseactionsimpl.h"

#include <antlr/Token.hpp>
#include <algorithm>
#include <cctype>
#include <cstring>
#include <string>
#include <unordered_map>
#include <vector>

#include "library/tn_library.h"
#include "port/port_file.h"
#include "util/tn_message.h"
#include "util/tn_ostream.h"
#include "verilog/lex/tn_veriloglexer.h"
#include "verilog/lex/tn_verilogtokentypes.h"

using namespace Tn_VerilogParseActionsImpl;

typedef Tn_VerilogTokenTypes T;

namespace {

// Only a's characters are lowered, so b must already be lowercase: "Attribute" matches
// "attribute", but nothing matches "ATTRIBUTE".
bool iequals(const std::string& a, const char* b) {
    size_t n = std::strlen(b);
    if (a.size() != n) return false;
    for (size_t i = 0; i < n; ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != b[i]) return false;
    return true;
}

// Names a port expression or connection refers to: simple names, also
// inside selects and concatenations.
void namesIn(Tn_VerilogNode* e, std::vector<Tn_VerilogSimpleName*>& out) {
    if (!e) return;
    // Names come out in source order, so {a[3], b[1:0]} yields a, then b. Any other kind of
    // expression contributes no names.
    if (Tn_VerilogSimpleName* n = Tn_VerilogNode::cast<Tn_VerilogSimpleName>(e)) {
        out.push_back(n);
    } else if (Tn_VerilogConcatOp* c = Tn_VerilogNode::cast<Tn_VerilogConcatOp>(e)) {
        for (Tn_VerilogExpression* o : c->Operand) namesIn(o, out);
    } else if (Tn_VerilogBitSelect* b = Tn_VerilogNode::cast<Tn_VerilogBitSelect>(e)) {
        namesIn(b->Operand, out);
    } else if (Tn_VerilogPartSelect* p = Tn_VerilogNode::cast<Tn_VerilogPartSelect>(e)) {
        namesIn(p->Operand, out);
    }
}

// The location is recorded even for a redeclaration, so finishUnit can use it. A redeclaration is
// reported at both places, but the unit is still built.
void checkUnitName(Impl& d, const Tn_Symbol& name, const Tn_Location& loc) {
    d.unitNameLocation = loc;
    // Only units parsed in this run under the current library's name are compared.
    auto it = d.parsed.find(d.library->name());
    if (it == d.parsed.end()) return;
    auto first = it->second.find(name);
    if (first == it->second.end()) return;
    TN_ISSUE_LOC(IllegalRedeclaration, loc, name.c_str());
    TN_ISSUE_LOC(UnitFirstDefined, first->second, name.c_str());
}

// Clears every per-unit list so nothing carries over from the previous unit. The new unit's
// factory is installed before the root is created through d.f().
void startUnit(Impl& d, const Tn_Symbol& name, int32_t kind) {
    d.unit.reset(new Tn_VerilogDesignUnit(d.library->name(), name, d.options, kind));
    d.useFactory(&d.unit->factory());
    d.unit->setRoot(d.f().createRoot());
    d.scopes.clear();
    d.namesArena.clear();
    d.generateNumber = 0;
    d.portReferences.clear();
    d.portIndex.clear();
    d.implicitNets.clear();
    d.constantCalls.clear();
    d.constantCallSet.clear();
    d.callsInFunctions.clear();
    d.functionDepth = 0;
    d.udpPorts.clear();
    d.udpHasInitial = false;
}

// Attributes read before a unit began (in the scratch unit), copied into it.
Tn_VerilogAttributes* adopt(Impl& d, Tn_VerilogAttributes* a) {
    if (!a) return nullptr;
    Tn_VerilogAttributes* c = static_cast<Tn_VerilogAttributes*>(a->clone(d.f()));
    for (Tn_VerilogAttribute* at : c->Attribute) at->OnDefinitionFlag = true;
    d.scratch.reset(new Tn_VerilogDesignUnit(d.library->name(), Port_String(), d.options));
    return c;
}

void finishUnit(Impl& d, Tn_Msg::Id status) {
    // The name is copied because d.unit is empty after the move into the library below.
    const Port_String name = d.unit->name();
    d.scopes.clear();
    d.namesArena.clear();
    TN_ISSUE_ONE_OF(status, ModuleCompiled, name.c_str());
    if (d.dump) {
        Tn_OFileStream out(Port::File::getCout(), false);
        d.unit->print(out);
    }
    d.unit->nodes().trim();
    d.library->add(std::move(d.unit));
    // emplace fails for a name already parsed under this library, which checkUnitName has
    // reported. The first location is kept, and each name is appended to the compiled list once.
    if (d.parsed[d.library->name()].emplace(name, d.unitNameLocation).second && d.compiled)
        d.compiled->push_back(name);
    d.module = nullptr;
    d.udp = nullptr;
    // Nodes made between units, such as attributes before the next module, go to the scratch unit.
    d.useFactory(&d.scratch->factory());
}

// Attribute pragma comments (+pls_client) for the module: each names an
// attribute, an object of the module and a value.
void applyPragma(Impl& d, const std::string& text) {
    std::vector<std::pair<size_t, size_t>> words;  // begin, end
    for (size_t i = 0; i < text.size();) {
        while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
        size_t b = i;
        while (i < text.size() && text[i] != ' ' && text[i] != '\t') ++i;
        if (i > b) words.emplace_back(b, i);
    }
    auto word = [&](size_t k) { return text.substr(words[k].first, words[k].second - words[k].first); };
    std::string lowered(text);
    for (char& c : lowered) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    size_t k = 0;
    while (k < words.size() && !iequals(word(k), "attribute")) ++k;
    std::string object, attribute;
    size_t valueFrom;
    if (lowered.find("exemplar") != std::string::npos) {
        if (k + 2 >= words.size()) return;
        object = word(k + 1);
        attribute = word(k + 2);
        valueFrom = words[k + 2].second;
    } else {
        if (k + 1 >= words.size()) return;
        attribute = word(k + 1);
        size_t o = k + 2;
        if (o < words.size() && word(o) == "of") ++o;
        if (o >= words.size()) return;
        object = word(o);
        valueFrom = o + 1 < words.size() && word(o + 1) == "is" ? words[o + 1].second : words[o].second;
    }
    std::string value = text.substr(valueFrom);
    // The order of the trims matters. "\"fast\" ;" loses ";", then the space, then the quotes,
    // leaving fast.
    auto trim = [&](const char* set) {
        size_t b = value.find_first_not_of(set), e = value.find_last_not_of(set);
        value = b == std::string::npos ? std::string() : value.substr(b, e - b + 1);
    };
    trim(";");
    trim(" \t\r\n\f");
    trim("\"");

    Tn_VerilogModule* m = d.module;
    const Tn_Symbol name(object.c_str());
    Tn_VerilogAttributedNode* target = nullptr;
    // Only the module's outermost scope is searched. A net or variable declaration is preferred
    // over its direction declaration. An unknown object is ignored without a message.
    if (const Impl::Entry* e = d.scopes.front().names->map.find(name))
        target = e->declaration ? static_cast<Tn_VerilogAttributedNode*>(e->declaration) : e->io;
    else if (name == m->Name)
        target = m;
    if (!target) return;
    const Tn_Location& loc = m->location();
    if (!target->Attributes()) target->setAttributes(d.f().createAttributes(loc));
    Tn_VerilogAttribute* a = d.f().createAttribute(loc);
    a->Name = Tn_Symbol(attribute.c_str());
    // An attribute with no value gets the integer 1; any other value is kept as a string constant.
    if (value.empty()) {
        Tn_VerilogIntegerConst* one = d.f().createIntegerConst(loc);
        one->Value = 1;
        a->Expr = one;
    } else {
        Tn_VerilogVectorConst* s = d.f().createVectorConst(loc);
        s->Value = Tn_VerilogVector(V::String, false, 0, value.data(), value.size());
        a->Expr = s;
    }
    target->Attributes()->Attribute.push_back(a);
}

void applyPragmas(Impl& d) {
    if (!d.pragmas || !d.module) return;
    std::vector<Port_String>& texts = d.filter.lexer().pragmaComments();
    for (const Port_String& t : texts) applyPragma(d, t.str());
    texts.clear();
}

// A port with a direction but no net or variable gets a net of the default
// net type (a wire when the default is none); the direction declaration
// takes the type of its net or variable.
void completePorts(Impl& d, Tn_VerilogModule* m) {
    Impl::Names* names = d.scopes.front().names;
    for (Tn_VerilogIODeclaration* io : m->IODeclaration) {
        Impl::Entry& e = names->map[io->Name];
        Tn_VerilogVariable* v = Tn_VerilogNode::cast<Tn_VerilogVariable>(e.declaration);
        // A net is made only when the name has no declaration at all. A declaration that is not a
        // variable leaves v null, and the direction's TypeDef is left unchanged.
        if (!v && !e.declaration) {
            Tn_VerilogNet* net = d.f().createNet(io->location());
            net->NetType = d.defaultNet();
            net->Grouping.raw() = -1;
            net->ChargeStrength.raw() = net->NetType == V::Trireg ? 1 : -1;
            net->SignedFlag = io->SignedFlag;
            net->Range = io->Range;
            v = named(d.f().createScalarVar(io->location()), io->Name, m);
            v->TypeDef = net;
            // The range and sign come from the direction, so "output [7:0] q;" on its own gives an
            // 8-bit net q.
            m->Variable.insert(io->Name, v);
            e.declaration = v;
        }
        if (v) io->TypeDef = v->TypeDef;
    }
}

// Runs once the whole module has been read, so a name used before its later declaration is found
// at the next check and gets no net.
void declareImplicitNets(Impl& d) {
    for (const Impl::ImplicitNet& n : d.implicitNets) {
        if (n.names->find(n.name)) continue;  // declared after its use, or made for an earlier use
        V::NetType type;
        if (!defaultNetType(n.netType, type)) {
            TN_ISSUE_LOC(UndeclaredIdentifier, n.location, n.name.c_str());
            // The empty entry makes the check above skip later uses of the same name, so the error
            // is given once.
            n.names->map[n.name];  // reported once
            continue;
        }
        Tn_VerilogNet* net = d.f().createNet(n.location);
        net->NetType = type;
        net->Grouping.raw() = -1;
        net->ChargeStrength.raw() = type == V::Trireg ? 1 : -1;
        Tn_VerilogScalarVar* v = named(d.f().createScalarVar(n.location), n.name, n.names->region);
        v->TypeDef = net;
        n.names->region->Variable.insert(n.name, v);
        n.names->map[n.name].declaration = v;
    }
}

// A port takes its direction from the direction declarations of the names in its connection. Names
// without one are ignored, and a port with none keeps its Direction.
void portDirections(Impl& d, Tn_VerilogModule* m) {
    Impl::Names* names = d.scopes.front().names;
    std::vector<Tn_VerilogSimpleName*> refs;
    for (Tn_VerilogPort* p : m->Port) {
        refs.clear();
        namesIn(p->LoConn, refs);
        int direction = -1;
        for (Tn_VerilogSimpleName* n : refs) {
            const Impl::Entry* e = names->map.find(n->Name);
            if (!e || !e->io) continue;
            const int here = directionOf(e->io);
            // One differing direction makes the port mixed: with a as input and b as output, a
            // port connected to {a,b} becomes MixedIOPort.
            direction = direction < 0 || direction == here ? here : V::MixedIOPort;
        }
        if (direction >= 0) p->Direction = static_cast<V::PortDirectionType>(direction);
    }
}

// Functions called from constant expressions, and the functions those call
// in turn, are constant functions; their names are kept on the module.
void constantFunctions(Impl& d, Tn_VerilogModule* m) {
    if (d.constantCalls.empty()) return;
    std::unordered_map<Tn_Symbol, Tn_VerilogFunction*> functions;
    for (Tn_VerilogFunction* fn : m->Function) functions.emplace(fn->Name, fn);
    std::unordered_multimap<Tn_VerilogFunction*, Tn_Symbol> calls(d.callsInFunctions.begin(), d.callsInFunctions.end());
    std::vector<Tn_Symbol>& names = d.constantCalls;
    // The list grows while it is walked, so an index is used instead of an iterator. ConstantFlag
    // stops recursive functions from looping, and constantCallSet keeps a callee from being queued
    // twice.
    for (size_t i = 0; i < names.size(); ++i) {
        auto fn = functions.find(names[i]);
        if (fn == functions.end() || fn->second->ConstantFlag) continue;
        fn->second->ConstantFlag = true;
        auto range = calls.equal_range(fn->second);
        for (auto c = range.first; c != range.second; ++c)
            if (d.constantCallSet.insert(c->second).second) names.push_back(c->second);
    }
    // Every queued name is recorded, including names that match no function of this module.
    for (const Tn_Symbol& name : names) {
        Tn_VerilogSimpleName* n = d.f().createSimpleName(m->location());
        n->Name = name;
        m->ConstFuncCall.push_back(n);
    }
}

}  // namespace

void Tn_VerilogParseActions::skipConfiguration(const Tn_VerilogTok&) {
    // Configurations are read past, not built: nothing in Tarn uses them.
    while (la(1) != T::K_ENDCONFIG) {
        // Reaching end of input before endconfig is reported as a mismatch against the expected
        // endconfig.
        if (la(1) == antlr::Token::EOF_TYPE) mismatch(T::K_ENDCONFIG);
        dropToken();
    }
    dropToken();
}

// checkUnitName runs before startUnit, and startUnit runs before any node is made. The compiler
// directives in force at this point are stored on the module.
void Tn_VerilogParseActions::beginModule(const Tn_VerilogTok& keyword, const Tn_VerilogTok& id,
                                         Tn_VerilogAttributes* a) {
    Impl& d = *d_;
    const Tn_Symbol name = id.text;
    const Tn_Location loc = (keyword).location;
    checkUnitName(d, name, (id).location);
    startUnit(d, name, Tn_LibraryUnit::VERILOG_DESIGN_UNIT);
    Tn_VerilogModule* m = named(d.f().createModule(loc), name, d.unit->root());
    m->DefName = name;
    m->DefLocation = loc;
    m->setAttributes(adopt(d, a));
    // Any unconnected-drive text other than pull0 or pull1 maps to none.
    m->CellFlag = d.directives.cellDefine();
    m->HasTimescale = d.directives.timescaleGiven();
    m->TimeUnit = d.directives.timeUnit();
    m->TimePrecision = d.directives.timePrecision();
    const Port_String& drive = d.directives.unconnectedDrive();
    m->UnconnectedDrive = drive == "pull0"   ? V::UnconnectedPull0
                          : drive == "pull1" ? V::UnconnectedPull1
                                             : V::UnconnectedNone;
    d.unit->setNode(m);
    d.module = m;
    pushScope(d, Impl::MODULE, m, m, true);
    applyPragmas(d);
}

// Undeclared port references are reported first. The completion steps then run in order, each one
// relying on the names entered by the steps before it.
void Tn_VerilogParseActions::endModule(const Tn_VerilogTok&) {
    Impl& d = *d_;
    Tn_VerilogModule* m = d.module;
    for (const Impl::PortReference& p : d.portReferences)
        if (!p.declared)
            TN_ISSUE_LOC(PortNotDeclared, p.location, p.name.c_str());
    // Ports get their nets before implicit nets are made, so a port name is found and not treated
    // as implicit.
    completePorts(d, m);
    declareImplicitNets(d);
    portDirections(d, m);
    constantFunctions(d, m);
    applyPragmas(d);
    // The weight is the unit's node count, taken before finishUnit trims the node list.
    m->Weight = static_cast<int32_t>(d.unit->nodes().size());
    finishUnit(d, Tn_Msg::ModuleCompiled);
}

// Clears the per-module lists as startUnit does, but keeps the current unit, the UDP state and the
// generate counter.
void Tn_VerilogParseActions::enterModule(Tn_VerilogModule* m) {
    Impl& d = *d_;
    d.scopes.clear();
    d.namesArena.clear();
    d.portReferences.clear();
    d.portIndex.clear();
    d.implicitNets.clear();
    d.constantCalls.clear();
    d.constantCallSet.clear();
    d.callsInFunctions.clear();
    d.functionDepth = 0;
    d.module = m;
    pushScope(d, Impl::MODULE, m, m, true);
}

void Tn_VerilogParseActions::leaveModule() {
    Impl& d = *d_;
    Tn_VerilogModule* m = d.module;
    for (const Impl::PortReference& p : d.portReferences)
        if (!p.declared)
            TN_ISSUE_LOC(PortNotDeclared, p.location, p.name.c_str());
    completePorts(d, m);
    portDirections(d, m);
    d.scopes.clear();
    d.namesArena.clear();
    d.module = nullptr;
}

void Tn_VerilogParseActions::modulePort(const Tn_VerilogTok& where, const Tn_VerilogTok& name,
                                        Tn_VerilogExpression* e) {
    Impl& d = *d_;
    Tn_VerilogModule* m = d.module;
    // The location comes from the explicit port name, else from the expression, else from the
    // current token.
    Tn_Location loc = name ? (name).location : e ? e->location() : tok().location;
    Tn_VerilogPort* p = d.f().createPort(loc);
    p->Parent = m;
    if (name)
        p->EffectiveName = name.text;
    else if (Tn_VerilogSimpleName* n = Tn_VerilogNode::cast<Tn_VerilogSimpleName>(e))
        p->EffectiveName = n->Name;
    p->Name = p->EffectiveName;
    // Index is the port's position in the header. A port such as {a,b}, with no name and no
    // simple-name expression, keeps the default EffectiveName.
    p->Index = static_cast<int32_t>(m->Port.size());
    p->LoConn = e;
    p->NamedPortConnectionFlag = bool(name);
    m->Port.push_back(p);
    (void)where;
}

// Records the first reference to each port name, in order. portIndex maps the name to its place in
// portReferences, so later declarations can mark it declared.
Tn_VerilogExpression* Tn_VerilogParseActions::portReferenceName(const Tn_VerilogTok& id) {
    Impl& d = *d_;
    Tn_VerilogExpression* n = simpleName(id);
    const Tn_Symbol name = id.text;
    // A repeated reference is not added again, so an undeclared port is reported once.
    if (d.portIndex.emplace(name, d.portReferences.size()).second)
        d.portReferences.push_back(Impl::PortReference{name, (id).location, false});
    return n;
}

void Tn_VerilogParseActions::udpBegin(const Tn_VerilogTok& keyword, const Tn_VerilogTok& id, Tn_VerilogAttributes* a) {
    Impl& d = *d_;
    const Tn_Symbol name = id.text;
    const Tn_Location loc = (keyword).location;
    checkUnitName(d, name, (id).location);
    startUnit(d, name, Tn_LibraryUnit::VERILOG_DESIGN_UNIT_2);
    Tn_VerilogUdpDefn* u = named(d.f().createUdpDefn(loc), name, d.unit->root());
    u->DefName = name;
    u->DefLocation = loc;
    // Every primitive starts as combinational; the table decides the final type.
    u->PrimitiveType = V::Comb;
    u->setAttributes(adopt(d, a));
    d.unit->setNode(u);
    d.udp = u;
    pushScope(d, Impl::UDP, u, nullptr, true);
}

// Ports are kept in header order and checked when the table begins.
void Tn_VerilogParseActions::udpPort(const Tn_VerilogTok& id) {
    Impl& d = *d_;
    d.udpPorts.push_back(Impl::UdpPort{id.text, (id).location});
}

void Tn_VerilogParseActions::udpInitialStatement(const Tn_VerilogTok& keyword, const Tn_VerilogTok& id,
                                                 Tn_VerilogExpression* e) {
    Impl& d = *d_;
    udpInitialValue(d, (keyword).location, id.text, (id).location, e);
}

// The first port must be an output and the rest inputs. The primitive is sequential when its
// output is declared reg.
void Tn_VerilogParseActions::udpTableBegin(const Tn_VerilogTok&) {
    Impl& d = *d_;
    Impl::Names* names = d.scope().names;
    for (size_t i = 0; i < d.udpPorts.size(); ++i) {
        const Impl::UdpPort& p = d.udpPorts[i];
        const Impl::Entry* e = names->map.find(p.name);
        Tn_VerilogIODeclaration* io = e ? e->io : nullptr;
        if (!io)
            TN_ISSUE_LOC(UdpPortWithoutMode, p.location, p.name.c_str());
        else if (i == 0 && !io->isA(V::Output))
            TN_ISSUE_LOC(UdpFirstPortNotOutput, p.location, p.name.c_str());
        else if (i > 0 && !io->isA(V::Input))
            TN_ISSUE_LOC(UdpPortNotInput, p.location, p.name.c_str());
    }
    bool sequential = false;
    if (!d.udpPorts.empty()) {
        if (const Impl::Entry* e = names->map.find(d.udpPorts.front().name))
            if (Tn_VerilogVariable* v = Tn_VerilogNode::cast<Tn_VerilogVariable>(e->declaration))
                sequential = v->TypeDef && v->TypeDef->isA(V::Reg);
    }
    d.udp->PrimitiveType = sequential ? V::Seq : V::Comb;
    // The column count is the number of inputs: primitive p(q, a, b) gives 2, and a primitive with
    // no ports gives 0.
    d.table.reset(d.udpPorts.empty() ? 0 : d.udpPorts.size() - 1, sequential);
}

bool Tn_VerilogParseActions::udpSequential() { return d_->udp && d_->udp->PrimitiveType == V::Seq; }

// The symbol after the next one being a colon marks a row that starts with a current-state column.
bool Tn_VerilogParseActions::udpStateColumn() { return la(2) == T::COLON; }

void Tn_VerilogParseActions::udpRowBegin(const Tn_VerilogTok& first) {
    d_->rowStart = first;
    d_->table.beginRow();
}

// Only the first character of the token is passed to the table.
void Tn_VerilogParseActions::udpRowSymbol(const Tn_VerilogTok& symbol) { d_->table.symbol(textOf(symbol)[0]); }

void Tn_VerilogParseActions::udpRowEdgeOpen(const Tn_VerilogTok&) { d_->table.openEdge(); }

void Tn_VerilogParseActions::udpRowEdgeClose(const Tn_VerilogTok&) { d_->table.closeEdge(); }

// The first row says whether the table is sequential (with a current-state
// column) or combinational; the declarations are held against that when the
// design is checked. Later rows must have the first row's shape.
void Tn_VerilogParseActions::udpRowColon(const Tn_VerilogTok& colon) {
    Impl& d = *d_;
    d.table.colon();
    // A second colon, when earlier rows made the table combinational, is a syntax error. The first
    // row is exempt because it decides the type.
    if (d.table.parts() == 2 && !d.udp->TableEntry.empty() && !udpSequential())
        throw TN_SYNTAX_ERROR(colon, UdpRowSemicolonExpected);
}

// Each row is checked for its problems and then stored. A reported problem does not drop the row.
void Tn_VerilogParseActions::udpRowEnd(const Tn_VerilogTok& semi) {
    Impl& d = *d_;
    std::string text;
    bool edge = false;
    long conflict = -1;
    if (d.udp->TableEntry.empty()) {
        // The first row fixes the type: two colon-separated parts make the table sequential,
        // otherwise it is combinational.
        d.udp->PrimitiveType = d.table.parts() == 2 ? V::Seq : V::Comb;
        d.table.setSequential(d.udp->PrimitiveType == V::Seq);
    }
    const Tn_VerilogUdpTable::Problem problem = d.table.endRow(text, edge, conflict);
    const bool sequential = udpSequential();
    // A row in a sequential table must contain exactly two colons in the text returned by endRow.
    if (sequential && std::count(text.begin(), text.end(), ':') != 2)
        throw TN_SYNTAX_ERROR(semi, UdpRowColonExpected);
    const Tn_Location loc = (d.rowStart).location;
    switch (problem) {
    case Tn_VerilogUdpTable::COLUMN_COUNT:
        TN_ISSUE_LOC(UdpTableColumns, loc);
        break;
    case Tn_VerilogUdpTable::MULTIPLE_EDGES: TN_ISSUE_LOC(UdpMultipleEdges, loc); break;
    case Tn_VerilogUdpTable::INVALID_EDGE: TN_ISSUE_LOC(UdpInvalidEdge, loc); break;
    case Tn_VerilogUdpTable::EDGE_IN_COMBINATIONAL:
        TN_ISSUE_LOC(UdpCombinationalEdge, loc);
        break;
    case Tn_VerilogUdpTable::NO_CHANGE_IN_COMBINATIONAL:
        TN_ISSUE_LOC(UdpCombinationalDash, loc);
        break;
    case Tn_VerilogUdpTable::OK: break;
    }
    // conflict indexes an earlier entry, and that entry's location is named in the message.
    if (conflict >= 0 && static_cast<size_t>(conflict) < d.udp->TableEntry.size())
        TN_ISSUE_LOC(UdpEntryConflict, loc,
              d.udp->TableEntry[static_cast<size_t>(conflict)]->location().text().c_str());
    Tn_VerilogTableEntry* entry = d.f().createTableEntry(loc);
    entry->TableRow = Tn_Symbol(text.data(), text.size());
    // Rows of a combinational table are combinational. Otherwise, a row with an edge is an edge
    // row and any other row is a level row.
    entry->RowType = !sequential ? V::CombinationalRow : edge ? V::EdgeRow : V::LevelRow;
    d.udp->TableEntry.push_back(entry);
}

// A primitive is finished and stored the same way as a module.
void Tn_VerilogParseActions::udpEnd(const Tn_VerilogTok&) { finishUnit(*d_, Tn_Msg::UdpCompiled); }
