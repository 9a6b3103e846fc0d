/*
 * Walks the hierarchy and connects each instance's connection values to its module copy's ports by
 * setting HiConn. On entering a module array, connectArray checks the elements' port sizes, maps
 * the array's connections to ports, and splits or copies each value so every element gets its own
 * connections. On entering a concurrent region, connectInstance handles each of its instances,
 * named or positional, and reports wrong counts, unknown names and repeats. Stubs only have their
 * connection names checked, and top-level modules keep every port open.
 */
#include "verilog/elab/tn_verilogportconnector.h"

#include <algorithm>
#include <vector>

#include "util/tn_message.h"
#include "verilog/elab/tn_verilogconnectionslicer.h"
#include "verilog/elab/tn_verilogelaboration.h"
#include "verilog/model/tn_verilogdeclarations.h"
#include "verilog/model/tn_verilogexpressions.h"
#include "verilog/model/tn_veriloginstances.h"
#include "verilog/model/tn_verilogscopes.h"
#include "verilog/model/tn_verilogstatements.h"
#include "verilog/model/tn_verilogtypedefs.h"

using namespace Tn_Verilog;

Tn_VerilogPortConnector::Tn_VerilogPortConnector(Tn_VerilogElaboration& e)
    : Tn_VerilogHierarchyWalker(e.context()), e_(e) {}

namespace {

Tn_VerilogPort* portNamed(Tn_VerilogModule* m, const Tn_Symbol& name) {
    // Matches on EffectiveName; the first match wins.
    for (Tn_VerilogPort* p : m->Port)
        if (p->EffectiveName == name) return p;
    return nullptr;
}

int32_t positionOf(Tn_VerilogModule* m, const Tn_VerilogPort* port) {
    // Returns -1 when the port is absent; the callers pass only ports found by portNamed on the
    // same module.
    for (size_t i = 0; i < m->Port.size(); ++i)
        if (m->Port[i] == port) return static_cast<int32_t>(i);
    return -1;
}

// Each unconnected port gets a null HiConn and the list's named flag.
void leaveEmpty(Tn_VerilogModule* m, const std::vector<bool>& connected, bool named) {
    for (size_t i = 0; i < m->Port.size(); ++i)
        if (!connected[i]) {
            m->Port[i]->HiConn = nullptr;
            m->Port[i]->NamedPortConnectionFlag = named;
        }
}

// Everything other than an input, including inout, must be connected to a net lvalue.
bool isOutputLike(const Tn_VerilogPort* p) { return p->Direction != InputPort; }

// Whether a legal connection of the port's direction: a value for an input,
// a net lvalue otherwise.
bool legalConnection(const Tn_VerilogPort* p, const Tn_VerilogExpression* e, const Tn_VerilogTypePtr& t) {
    if (isOutputLike(p)) return e->isNetLValue();
    return t->isValueType() || t->isUnknown();
}

}  // namespace

// -------------------------------------------------------- single instances

void Tn_VerilogPortConnector::connectInstance(Tn_VerilogModuleInstance* inst) {
    Tn_VerilogModule* m = inst->Module;
    if (!m) return;
    const Tn_NodeList<Tn_VerilogPortConnection>& conns = inst->PortConnection;
    // An empty list counts as named, so a module with no connections has all its ports left open
    // with the named flag set.
    const bool named = conns.empty() || conns.front()->NamedPortConnectionFlag;
    if (!inst->SourceModule) {
        // A stub has no ports: only its connection names can be wrong.
        if (!named || (inst->Parent && inst->Parent->isA(ModuleArray))) return;
        std::vector<Tn_Symbol> seen;
        for (Tn_VerilogPortConnection* c : conns) {
            // Linear scan; each later repeat of a name is reported.
            if (std::find(seen.begin(), seen.end(), c->Name) != seen.end())
                TN_ISSUE(PortConnectedTwice, c->locationText().c_str(), c->Name.c_str(), inst->DefName.c_str());
            else
                seen.push_back(c->Name);
        }
        return;
    }
    std::vector<bool> connected(m->Port.size(), false);
    // A top-level module's ports stay open.
    if (m->Parent && m->Parent->isRoot()) {
        leaveEmpty(m, connected, false);
        return;
    }
    if (!named) {
        // Pairs connections and ports by index. Example: three connections on two ports connect
        // ports 0 and 1, and then too many is reported.
        size_t i = 0;
        for (; i < conns.size() && i < m->Port.size(); ++i) {
            m->Port[i]->HiConn = conns[i]->Value;
            m->Port[i]->NamedPortConnectionFlag = false;
            connected[i] = true;
        }
        if (i < conns.size())
            TN_ISSUE(TooManyPortConnections, inst->locationText().c_str(), inst->Name.c_str(), inst->DefName.c_str());
        else if (i < m->Port.size())
            TN_ISSUE(TooFewPortConnections, inst->locationText().c_str(), inst->Name.c_str(), inst->DefName.c_str());
        leaveEmpty(m, connected, false);
        return;
    }
    for (Tn_VerilogPortConnection* c : conns) {
        Tn_VerilogPort* p = portNamed(m, c->Name);
        if (!p) {
            TN_ISSUE(NoSuchPort, c->locationText().c_str(), inst->DefName.c_str(), c->Name.c_str());
            continue;
        }
        const int32_t i = positionOf(m, p);
        // A port named twice keeps its first value; the later connection is only reported.
        if (connected[static_cast<size_t>(i)]) {
            TN_ISSUE(PortConnectedTwice, c->locationText().c_str(), c->Name.c_str(), inst->DefName.c_str());
            continue;
        }
        p->HiConn = c->Value;
        p->NamedPortConnectionFlag = true;
        connected[static_cast<size_t>(i)] = true;
    }
    leaveEmpty(m, connected, true);
}

// ------------------------------------------------------------------ arrays

void Tn_VerilogPortConnector::connectArray(Tn_VerilogModuleArray* array) {
    std::vector<Tn_VerilogModuleInstance*> elements;
    // Only elements with a module copy take part; their order decides which slice each gets.
    for (Tn_VerilogModuleInstance* inst : array->ModuleInstance)
        if (inst && inst->Module) elements.push_back(inst);
    // Stubs have no ports to connect.
    if (elements.empty() || !elements.front()->SourceModule) return;
    Tn_VerilogElabContext& ctx = context();
    Tn_VerilogModule* first = elements.front()->Module;
    const size_t ports = first->Port.size();
    const uint32_t n = static_cast<uint32_t>(elements.size());
    const Tn_Symbol& defName = elements.front()->DefName;

    // Every element must have the same port sizes for a connection to split.
    bool sizesAgree = true;
    std::vector<uint32_t> sizes(ports);
    for (size_t j = 0; j < ports; ++j) {
        Tn_VerilogPort* p = first->Port[j];
        sizes[j] = p->size();
        for (size_t k = 1; k < elements.size(); ++k) {
            Tn_VerilogModule* m = elements[k]->Module;
            if (j < m->Port.size() && m->Port[j]->size() == sizes[j]) continue;
            if (p->EffectiveName.IsEmpty())
                TN_ISSUE(ArrayAnonymousPortSizeDiffers, array->locationText().c_str(), static_cast<int>(j) + 1,
                         array->Name.c_str());
            else
                TN_ISSUE(ArrayPortSizeDiffers, array->locationText().c_str(), p->EffectiveName.c_str(), array->Name.c_str());
            sizesAgree = false;
            break;
        }
    }

    // Which port each connection goes to.
    const Tn_NodeList<Tn_VerilogPortConnection>& conns = array->PortConnection;
    // Connections are matched against the first element's ports, by position or by name, as for
    // single instances.
    const bool named = conns.empty() || conns.front()->NamedPortConnectionFlag;
    std::vector<Tn_VerilogPortConnection*> byPort(ports, nullptr);
    std::vector<bool> connected(ports, false);
    if (!named) {
        for (size_t i = 0; i < conns.size() && i < ports; ++i) {
            byPort[i] = conns[i];
            connected[i] = true;
        }
        if (conns.size() > ports)
            TN_ISSUE(ArrayTooManyConnections, array->locationText().c_str(), array->Name.c_str(), defName.c_str());
        else if (conns.size() < ports)
            TN_ISSUE(ArrayTooFewConnections, array->locationText().c_str(), array->Name.c_str(), defName.c_str());
    } else {
        for (Tn_VerilogPortConnection* c : conns) {
            Tn_VerilogPort* p = portNamed(first, c->Name);
            if (!p) {
                TN_ISSUE(NoSuchPort, c->locationText().c_str(), defName.c_str(), c->Name.c_str());
                continue;
            }
            const size_t j = static_cast<size_t>(positionOf(first, p));
            if (connected[j]) {
                TN_ISSUE(PortConnectedTwice, c->locationText().c_str(), c->Name.c_str(), defName.c_str());
                continue;
            }
            byPort[j] = c;
            connected[j] = true;
        }
    }

    // What each element receives on each port.
    std::vector<std::vector<Tn_VerilogExpression*>> values(elements.size(), std::vector<Tn_VerilogExpression*>(ports));
    // When sizes disagree, values stay null; the loop at the end still adds each connection to
    // every element, with a null value.
    for (size_t j = 0; sizesAgree && j < ports; ++j) {
        Tn_VerilogPortConnection* c = byPort[j];
        if (!c || !c->Value) continue;
        Tn_VerilogPort* p = first->Port[j];
        Tn_VerilogExpression* e = c->Value;
        // Output-like ports are typed as lvalues, inputs as values.
        Tn_VerilogTypePtr t = e->typeAs(ctx, isOutputLike(p) ? LValue : Value);
        // A value whose type is already an error is skipped without another message.
        if (t->isError()) continue;
        const bool anonymous = p->EffectiveName.IsEmpty();
        const int position = static_cast<int>(j) + 1;
        if (!legalConnection(p, e, t)) {
            if (isOutputLike(p)) {
                if (anonymous)
                    TN_ISSUE(ArrayAnonymousConnectionNotNet, e->locationText().c_str(), position, array->Name.c_str());
                else
                    TN_ISSUE(ArrayConnectionNotNet, e->locationText().c_str(), p->EffectiveName.c_str(), array->Name.c_str());
            } else if (anonymous) {
                TN_ISSUE(ArrayAnonymousConnectionIllegal, e->locationText().c_str(), position, array->Name.c_str());
            } else {
                TN_ISSUE(ArrayConnectionIllegal, e->locationText().c_str(), p->EffectiveName.c_str(), array->Name.c_str());
            }
            continue;
        }
        // Equal widths give each element its own copy of the whole value. Example: with port size
        // s 4 and 3 elements, width 4 is copied to each, width 12 is split, and any other width is
        // reported with 4 and 12.
        const uint32_t w = e->contextWidth(0), s = sizes[j];
        if (w == s) {
            for (size_t k = 0; k < elements.size(); ++k) values[k][j] = e->elaborateCopy(ctx);
            continue;
        }
        // The product is taken in 64 bits, so a large s times n cannot wrap before the comparison.
        if (static_cast<uint64_t>(w) != static_cast<uint64_t>(s) * n) {
            if (anonymous)
                TN_ISSUE(ArrayAnonymousConnectionSize, e->locationText().c_str(), position, array->Name.c_str(),
                         static_cast<int>(w), static_cast<int>(s), static_cast<int>(s * n));
            else
                TN_ISSUE(ArrayConnectionSize, e->locationText().c_str(), p->EffectiveName.c_str(), array->Name.c_str(),
                         static_cast<int>(w), static_cast<int>(s), static_cast<int>(s * n));
            continue;
        }
        // The first element takes the most significant slice. An input that
        // cannot be taken apart is driven onto a net of the array first.
        Tn_VerilogConnectionSlicer slicer(e_, array, position);
        Tn_VerilogExpression* whole = e;
        // Tries a slice of the lowest s bits first. An input whose value cannot be sliced is
        // replaced by a net of width w, and the slices are taken from that net.
        if (!isOutputLike(p) && !slicer.slice(e, s - 1, 0)) whole = slicer.viaNet(e, w);
        for (size_t k = 0; k < elements.size(); ++k) {
            // Element k takes part n-1-k. With s 4 and n 3, element 0 gets bits 11:8, element 1
            // gets 7:4 and element 2 gets 3:0.
            const uint32_t part = n - 1 - static_cast<uint32_t>(k);
            Tn_VerilogExpression* piece = slicer.slice(whole, s * (part + 1) - 1, s * part);
            // If a slice cannot be made, the element receives a copy of the whole value.
            values[k][j] = piece ? piece : whole->elaborateCopy(ctx);
        }
    }

    Tn_VerilogNodeFactory& f = e_.factory();
    // Each element's ports are reset first. Ports with a connection then get a new connection
    // added to the instance and HiConn set to that element's value. Ports beyond the element's own
    // port count are skipped.
    for (size_t k = 0; k < elements.size(); ++k) {
        Tn_VerilogModuleInstance* inst = elements[k];
        Tn_VerilogModule* m = inst->Module;
        for (size_t j = 0; j < ports && j < m->Port.size(); ++j) {
            Tn_VerilogPort* p = m->Port[j];
            p->HiConn = nullptr;
            p->NamedPortConnectionFlag = named;
            if (!byPort[j]) continue;
            Tn_VerilogPortConnection* pc = f.createPortConnection(byPort[j]->location());
            pc->Name = byPort[j]->Name;
            pc->NamedPortConnectionFlag = named;
            pc->Value = values[k][j];
            inst->PortConnection.push_back(pc);
            p->HiConn = values[k][j];
        }
    }
}

// -------------------------------------------------------------------- walk

bool Tn_VerilogPortConnector::enter(Tn_VerilogScope* newScope, Tn_VerilogScope*) {
    // The array is connected before its elements are visited as children. A region's instances are
    // connected one by one, the elements of its arrays being left to the array case.
    if (Tn_VerilogModuleArray* a = Tn_VerilogNode::cast<Tn_VerilogModuleArray>(newScope)) {
        connectArray(a);
    } else if (Tn_VerilogConcurrentRegion* r = Tn_VerilogNode::cast<Tn_VerilogConcurrentRegion>(newScope)) {
        for (Tn_VerilogModuleInstance* inst : r->ModuleInstance) connectInstance(inst);
    }
    // Children are always visited, so nested arrays and regions are reached.
    return true;
}
