/*
 * Elaborates instance arrays into their elements. A module array is copied into the scope, and one
 * instance is built and walked by the builder for each index. A module array whose definition is a
 * UDP, and a gate array, both become primitive arrays with one primitive per index. bounds
 * resolves the range and passes the element count to e_.take before any element is made. For
 * primitive arrays, checkTerminals validates each terminal once, and distribute then gives each
 * element either its own bit of an n-bit connection or a copy of a 1-bit one.
 */
#include "verilog/elab/tn_verilogarrayexpander.h"

#include "library/tn_designunitlocator.h"
#include "util/tn_message.h"
#include "verilog/check/tn_verilogelabcontext.h"
#include "verilog/elab/tn_verilogconnectionslicer.h"
#include "verilog/elab/tn_verilogelaboration.h"
#include "verilog/elab/tn_veriloginstancebuilder.h"
#include "verilog/elab/tn_verilogscopebuilder.h"
#include "verilog/model/tn_verilogdesignunit.h"
#include "verilog/model/tn_verilogexpressions.h"
#include "verilog/model/tn_veriloginstances.h"
#include "verilog/model/tn_verilogprimitives.h"
#include "verilog/model/tn_verilogscopes.h"

namespace {

// Clones a node through the factory and gives it back with the argument's static type.
template <class T>
T* cloneOf(T* n, Tn_VerilogNodeFactory& f) {
    return static_cast<T*>(Tn_VerilogNode::clone(n, f));
}

// The index is stored as a 32-bit integer. The callers pass indices that lie between two int32
// bounds, so the narrowing loses nothing.
Tn_VerilogIntegerConst* indexConst(Tn_VerilogNodeFactory& f, const Tn_Location& at, int64_t v) {
    Tn_VerilogIntegerConst* c = f.createIntegerConst(at);
    c->Value = static_cast<int32_t>(v);
    return c;
}

// Indices from left towards right, both included.
template <class F>
void eachIndex(int32_t left, int32_t right, F f) {
    const int64_t step = left <= right ? 1 : -1;
    for (int64_t i = left;; i += step) {
        if (!f(i) || i == right) break;
    }
}

}  // namespace

// Fails without a range, or without constant bounds, which check then reports. Otherwise the
// element count, span plus one, goes to e_.take, whose answer is returned. [7:0] and [0:7] both
// give 8, and the 64-bit span keeps [INT32_MIN:INT32_MAX] from overflowing.
bool Tn_VerilogArrayExpander::bounds(Tn_VerilogRange* range, Tn_VerilogConcurrentRegion* scope,
                                     const Tn_VerilogNode* where, int32_t& left, int32_t& right) {
    if (!range) return false;
    range->resolveNames(scope);
    if (!range->bounds(left, right)) {
        range->check(builder_.context());
        return false;
    }
    const int64_t span = static_cast<int64_t>(left) - right;
    return e_.take(static_cast<uint64_t>(span < 0 ? -span : span) + 1, where);
}

void Tn_VerilogArrayExpander::expand(Tn_VerilogModuleArray* source, Tn_VerilogConcurrentRegion* scope) {
    // An array without an instance has no element to copy from.
    if (source->ModuleInstance.empty()) return;
    Tn_VerilogModuleInstance* element = source->ModuleInstance[0];
    // The definition is looked up only in a recursive elaboration that has a locator; a UDP
    // definition turns the array into a primitive array.
    if (e_.recursive() && e_.locator()) {
        Tn_LibraryUnit* unit = e_.locator()->findVerilogUnit(element->DefName.str());
        if (Tn_VerilogUdpDefn* udp = unit ? Tn_VerilogNode::cast<Tn_VerilogUdpDefn>(
                                                static_cast<Tn_VerilogDesignUnit*>(unit)->node())
                                          : nullptr) {
            expandUdp(source, udp, scope);
            return;
        }
    }
    Tn_VerilogNodeFactory& f = e_.factory();
    Tn_VerilogModuleArray* copy = f.createModuleArray(source->location());
    copy->Name = source->Name;
    copy->Parent = scope;
    copy->setAttributes(cloneOf(source->Attributes(), f));
    copy->Range = cloneOf(source->Range.get(), f);
    for (Tn_VerilogPortConnection* c : source->PortConnection) {
        Tn_VerilogPortConnection* pc = f.createPortConnection(c->location());
        pc->setAttributes(cloneOf(c->Attributes(), f));
        pc->Name = c->Name;
        pc->NamedPortConnectionFlag = c->NamedPortConnectionFlag;
        pc->Value = c->Value ? c->Value->elaborateCopy(e_.context()) : nullptr;
        copy->PortConnection.push_back(pc);
    }
    // The copy joins the scope before its range is checked, so a bad range still leaves the array
    // node in the scope, with no elements.
    scope->ModuleArray.push_back(copy);
    int32_t left, right;
    if (!bounds(copy->Range, scope, source, left, right)) return;
    // The early return above comes before enterPath, so every enterPath is matched by the
    // leavePath after the loop.
    builder_.enterPath(copy);
    eachIndex(left, right, [&](int64_t i) {
        // Every element is created from the first source instance; a result that is not a module
        // instance stops the loop.
        Tn_VerilogNode* made = builder_.instances().create(element, copy);
        Tn_VerilogModuleInstance* inst = Tn_VerilogNode::cast<Tn_VerilogModuleInstance>(made);
        if (!inst) return false;
        copy->ModuleInstance.push_back(inst);
        if (inst->Module) inst->Module->Index = indexConst(f, source->location(), i);
        // One missing definition is reported once, not once per element.
        if (!inst->Module) {
            builder_.instances().admit(inst, builder_.ancestors());
            return false;
        }
        // admit decides whether an element is walked; each walked element is recorded with its
        // source module in e_.madeSubtrees().
        if (builder_.instances().admit(inst, builder_.ancestors())) {
            builder_.walk(inst->Module, inst->SourceModule);
            e_.madeSubtrees().push_back(Tn_VerilogElaboration::ScopeRecord{inst->Module, inst->SourceModule});
        }
        // The loop ends as soon as the builder reports it has stopped.
        return !builder_.stopped();
    });
    builder_.leavePath();
}

// Connections are taken by position: terminal 0 is the output and every other terminal an input,
// the port order of a UDP. Connection names are dropped.
void Tn_VerilogArrayExpander::expandUdp(Tn_VerilogModuleArray* source, Tn_VerilogUdpDefn* udp,
                                        Tn_VerilogConcurrentRegion* scope) {
    Tn_VerilogNodeFactory& f = e_.factory();
    Tn_VerilogPrimitiveArray* copy = f.createPrimitiveArray(source->location());
    copy->Name = source->Name;
    copy->Parent = scope;
    copy->setAttributes(cloneOf(source->Attributes(), f));
    copy->Range = cloneOf(source->Range.get(), f);
    copy->IsUdpArray = true;
    Tn_VerilogInstanceBuilder::checkConnectedByPosition(source->PortConnection, source);
    int32_t index = 0;
    for (Tn_VerilogPortConnection* c : source->PortConnection) {
        Tn_VerilogTermConnection* t = f.createTermConnection(c->location());
        t->Index = index;
        t->Direction = index == 0 ? Tn_Verilog::OutputPort : Tn_Verilog::InputPort;
        t->Value = c->Value ? c->Value->elaborateCopy(e_.context()) : nullptr;
        copy->Terminal.push_back(t);
        ++index;
    }
    scope->PrimitiveArray.push_back(copy);
    int32_t left, right;
    if (!bounds(copy->Range, scope, source, left, right)) return;
    const int64_t span = static_cast<int64_t>(left) - right;
    // n is the same element count bounds passed on; the terminals are checked once for all
    // elements.
    const uint32_t n = static_cast<uint32_t>(span < 0 ? -span : span) + 1;
    const std::vector<Tn_VerilogExpression*> sources = checkTerminals(copy, n);
    uint32_t k = 0;
    eachIndex(left, right, [&](int64_t i) {
        // Each element comes from udpInstance over the first source instance. Its terminals are
        // cleared so that distribute supplies all of them.
        Tn_VerilogPrimitive* p = builder_.instances().udpInstance(source->ModuleInstance[0], udp, copy);
        p->Index = indexConst(f, source->location(), i);
        p->Terminal.clear();
        // k counts elements from the left index, so the first element gets bit n-1 of an n-bit
        // connection.
        distribute(copy, p, k++, n, sources);
        copy->Primitive.push_back(p);
        return true;
    });
}

// A gate array is rebuilt from its first primitive: its name, type, delay and strength are cloned
// into every element, and only Index and the terminals differ.
void Tn_VerilogArrayExpander::expand(Tn_VerilogPrimitiveArray* source, Tn_VerilogConcurrentRegion* scope) {
    if (source->Primitive.empty()) return;
    Tn_VerilogNodeFactory& f = e_.factory();
    Tn_VerilogPrimitiveArray* copy = f.createPrimitiveArray(source->location());
    copy->Name = source->Name;
    copy->Parent = scope;
    copy->setAttributes(cloneOf(source->Attributes(), f));
    copy->Range = cloneOf(source->Range.get(), f);
    copy->IsUdpArray = source->IsUdpArray;
    for (Tn_VerilogTermConnection* t : source->Terminal) {
        Tn_VerilogTermConnection* c = f.createTermConnection(t->location());
        c->Index = t->Index;
        c->Direction = t->Direction;
        c->Value = t->Value ? t->Value->elaborateCopy(e_.context()) : nullptr;
        copy->Terminal.push_back(c);
    }
    scope->PrimitiveArray.push_back(copy);
    int32_t left, right;
    if (!bounds(copy->Range, scope, source, left, right)) return;
    const int64_t span = static_cast<int64_t>(left) - right;
    const uint32_t n = static_cast<uint32_t>(span < 0 ? -span : span) + 1;
    Tn_VerilogPrimitive* gate = source->Primitive[0];
    const std::vector<Tn_VerilogExpression*> sources = checkTerminals(copy, n);
    uint32_t k = 0;
    eachIndex(left, right, [&](int64_t i) {
        Tn_VerilogPrimitive* p = f.createPrimitive(gate->location());
        p->Name = gate->Name;
        p->Parent = copy;
        p->setAttributes(cloneOf(gate->Attributes(), f));
        p->PrimitiveType = gate->PrimitiveType;
        p->DefName = gate->DefName;
        p->Delay = cloneOf(gate->Delay.get(), f);
        p->DriveStrength = cloneOf(gate->DriveStrength.get(), f);
        p->Index = indexConst(f, source->location(), i);
        distribute(copy, p, k++, n, sources);
        copy->Primitive.push_back(p);
        return true;
    });
}

// Returns one entry per terminal, in terminal order, with null for a terminal that has no value or
// fails its check, so distribute can index the result by position.
std::vector<Tn_VerilogExpression*> Tn_VerilogArrayExpander::checkTerminals(Tn_VerilogPrimitiveArray* array,
                                                                           uint32_t n) {
    std::vector<Tn_VerilogExpression*> sources;
    sources.reserve(array->Terminal.size());
    for (Tn_VerilogTermConnection* t : array->Terminal) {
        Tn_VerilogExpression* v = t->Value;
        if (!v || !checkTerminal(array, t, n)) {
            sources.push_back(nullptr);
            continue;
        }
        // An n-bit input that cannot be taken apart bit by bit is driven
        // onto a net of the array first, and the net is.
        if (n > 1 && t->Direction == Tn_Verilog::InputPort && v->contextWidth(0) == n) {
            // The original expression is kept only if a trial slice of its full width succeeds;
            // otherwise viaNet's result replaces it.
            Tn_VerilogConnectionSlicer slicer(e_, array, t->Index + 1);
            if (!slicer.slice(v, n - 1, 0)) v = slicer.viaNet(v, n);
        }
        sources.push_back(v);
    }
    return sources;
}

// Inputs need a value type or an unknown one, outputs must be net lvalues, and the width must be 1
// or n. For an array [3:0], n is 4: a 4-bit input is split, a 1-bit one goes to every element, and
// a 2-bit one is reported with the widths 2, 1 and 4.
bool Tn_VerilogArrayExpander::checkTerminal(Tn_VerilogPrimitiveArray* array, Tn_VerilogTermConnection* t, uint32_t n) {
    Tn_VerilogExpression* v = t->Value;
    // A missing value passes the check.
    if (!v) return true;
    const bool input = t->Direction == Tn_Verilog::InputPort;
    Tn_VerilogTypePtr type = v->typeAs(builder_.context(), input ? Tn_Verilog::Value : Tn_Verilog::LValue);
    // A type error fails the check without a further message here.
    if (type->isError()) return false;
    const int index = static_cast<int>(t->Index);
    if (input && !type->isValueType() && !type->isUnknown()) {
        TN_ISSUE_LOC(TerminalArrayConnectionIllegal, v->location(), index, array->Name.c_str());
        return false;
    }
    if (!input && !v->isNetLValue()) {
        TN_ISSUE_LOC(TerminalArrayConnectionNotNet, v->location(), index, array->Name.c_str());
        return false;
    }
    const uint32_t w = v->contextWidth(0);
    if (w != 1 && w != n) {
        TN_ISSUE_LOC(TerminalArrayConnectionSize, v->location(), index, array->Name.c_str(),
                 static_cast<int>(w), 1, static_cast<int>(n));
        return false;
    }
    return true;
}

void Tn_VerilogArrayExpander::distribute(Tn_VerilogPrimitiveArray* array, Tn_VerilogPrimitive* element, uint32_t k,
                                         uint32_t n, const std::vector<Tn_VerilogExpression*>& sources) {
    Tn_VerilogNodeFactory& f = e_.factory();
    // For [3:0], element k 0 (index 3) gets bit 3 and element k 3 (index 0) gets bit 0; in either
    // direction the first element takes the top bit.
    const uint32_t bit = n - 1 - k;
    for (size_t j = 0; j < array->Terminal.size(); ++j) {
        Tn_VerilogTermConnection* t = array->Terminal[j];
        Tn_VerilogTermConnection* c = f.createTermConnection(t->location());
        c->Index = t->Index;
        c->Direction = t->Direction;
        // A terminal whose sources entry is missing or null is left without a value.
        Tn_VerilogExpression* v = j < sources.size() ? sources[j] : nullptr;
        if (v) {
            v->resolveNames(array);
            Tn_VerilogExpression* piece = nullptr;
            // Only an n-bit value with n above 1 is sliced. A failed slice, like any 1-bit
            // connection, falls back to a copy of the whole value.
            if (n > 1 && v->contextWidth(0) == n) {
                Tn_VerilogConnectionSlicer slicer(e_, array, t->Index);
                piece = slicer.slice(v, bit, bit);
            }
            c->Value = piece ? piece : v->elaborateCopy(e_.context());
        }
        element->Terminal.push_back(c);
    }
}
