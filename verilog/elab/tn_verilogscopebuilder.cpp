/*
 * Fills an elaborated scope from its source while the hierarchy walk descends. Entering a region
 * copies its items through one node map and then prepares its constant functions. It also records
 * the scope for the deferred loop when the source holds instance arrays, gate arrays or generate
 * statements. nextChild then makes children one per call: first the source's module instances,
 * then its generate regions. The cursor remembers where each list stopped, and each item costs one
 * unit of the elaboration's budget through take. Leaving a module copy that has an instance
 * applies that instance's parameter overrides through the instance builder.
 */
#include "verilog/elab/tn_verilogscopebuilder.h"

#include <vector>

#include "verilog/elab/tn_verilogconstfuncpreparer.h"
#include "verilog/elab/tn_verilogelaboration.h"
#include "verilog/model/tn_verilogdeclarations.h"
#include "verilog/model/tn_verilogexpressions.h"
#include "verilog/model/tn_veriloginstances.h"
#include "verilog/model/tn_verilognodemap.h"
#include "verilog/model/tn_verilogprimitives.h"
#include "verilog/model/tn_verilogscopes.h"
#include "verilog/model/tn_verilogspecify.h"
#include "verilog/model/tn_verilogstatements.h"

// Delegates with the elaboration's own context.
Tn_VerilogScopeBuilder::Tn_VerilogScopeBuilder(Tn_VerilogElaboration& e) : Tn_VerilogScopeBuilder(e, e.context()) {}

Tn_VerilogScopeBuilder::Tn_VerilogScopeBuilder(Tn_VerilogElaboration& e, Tn_VerilogElabContext& ctx)
    : Tn_VerilogHierarchyWalker(ctx), e_(e), instances_(e) {}

namespace {

// Copies nodes through one map, so that what they share stays shared and
// references among them are redirected once every item is copied.
class ItemCopier {
public:
    ItemCopier(Tn_VerilogNodeFactory& f, Tn_VerilogNodeMap& map) : f_(f), map_(map) {}
    template <class T>
    T* operator()(T* n) {
        if (!n) return nullptr;
        // Copying through the map records each source node against its copy, which remapAll later
        // relies on.
        T* c = static_cast<T*>(n->copy(f_, map_));
        copied_.push_back(c);
        return c;
    }
    template <class T>
    void list(const Tn_NodeList<T>& from, Tn_NodeList<T>& to) {
        for (T* n : from) to.push_back((*this)(n));
    }
    // This must run only after every item is copied. A reference from an early item to a later one
    // finds its copy in the map only then.
    void remapAll() {
        for (Tn_VerilogNode* n : copied_) n->remap(map_);
    }

private:
    Tn_VerilogNodeFactory& f_;
    Tn_VerilogNodeMap& map_;
    std::vector<Tn_VerilogNode*> copied_;
};

}  // namespace

// Names of the source that happen to be resolved point into the source
// scopes: the map sends the source scope and those enclosing it within its
// definition to their copies.
void Tn_VerilogScopeBuilder::copyItems(Tn_VerilogConcurrentRegion* target, Tn_VerilogConcurrentRegion* source) {
    // The map is seeded with scope pairs before any item is copied.
    Tn_VerilogNodeMap map;
    Tn_VerilogScope* s = source;
    Tn_VerilogScope* t = target;
    // Source and target parents are walked in step. The walk stops after mapping the module or
    // root, so scopes outside the definition keep pointing at the source. It also stops when
    // either chain ends.
    for (; s && t; s = s->Parent, t = t->Parent) {
        map.add(s, t);
        if (s->isA(Tn_Verilog::Module) || s->isRoot()) break;
    }
    ItemCopier copy(e_.factory(), map);
    copy.list(source->IODeclaration, target->IODeclaration);
    copy.list(source->Parameter, target->Parameter);
    // Variables sit in a keyed map rather than a list; each copy goes in under its source key.
    for (const Tn_NodeMapBase::Entry& v : source->Variable.entries())
        target->Variable.insert(v.key, copy(static_cast<Tn_VerilogVariable*>(v.node.get())));
    copy.list(source->Block, target->Block);
    copy.list(source->GenVar, target->GenVar);
    copy.list(source->Task, target->Task);
    copy.list(source->Function, target->Function);
    copy.list(source->ContAssign, target->ContAssign);
    copy.list(source->Process, target->Process);
    copy.list(source->Primitive, target->Primitive);
    Tn_VerilogModule* sm = Tn_VerilogNode::cast<Tn_VerilogModule>(source);
    Tn_VerilogModule* tm = Tn_VerilogNode::cast<Tn_VerilogModule>(target);
    // Ports, specparams and specify items exist only on modules, so a generate region skips them.
    if (sm && tm) {
        copy.list(sm->Port, tm->Port);
        copy.list(sm->SpecParam, tm->SpecParam);
        copy.list(sm->Path, tm->Path);
        copy.list(sm->PulseControl, tm->PulseControl);
        copy.list(sm->Tchk, tm->Tchk);
    }
    copy.remapAll();
}

bool Tn_VerilogScopeBuilder::enter(Tn_VerilogScope* newScope, Tn_VerilogScope* sourceScope) {
    Tn_VerilogConcurrentRegion* target = Tn_VerilogNode::cast<Tn_VerilogConcurrentRegion>(newScope);
    Tn_VerilogConcurrentRegion* source = Tn_VerilogNode::cast<Tn_VerilogConcurrentRegion>(sourceScope);
    // Nothing is copied when either scope is not a region or the budget is exhausted.
    if (!target || !source || e_.exhausted()) return false;
    copyItems(target, source);
    // Runs after copyItems, so the target already holds the copied functions.
    Tn_VerilogConstFuncPreparer::prepare(e_, target, source);
    if (!source->ModuleArray.empty() || !source->PrimitiveArray.empty() || !source->GenerateStatement.empty())
        e_.deferred().push_back(Tn_VerilogElaboration::ScopeRecord{target, source});
    return true;
}

void Tn_VerilogScopeBuilder::leave(Tn_VerilogScope* newScope, Tn_VerilogScope* sourceScope) {
    Tn_VerilogModule* m = Tn_VerilogNode::cast<Tn_VerilogModule>(newScope);
    if (m && sourceScope && m->Instance) instances_.overrideParameters(m->Instance);
}

bool Tn_VerilogScopeBuilder::nextChild(Tn_VerilogScope* newScope, Tn_VerilogScope* sourceScope, Cursor& c,
                                       Tn_VerilogScope*& childNew, Tn_VerilogScope*& childSource) {
    Tn_VerilogConcurrentRegion* target = Tn_VerilogNode::cast<Tn_VerilogConcurrentRegion>(newScope);
    Tn_VerilogConcurrentRegion* source = Tn_VerilogNode::cast<Tn_VerilogConcurrentRegion>(sourceScope);
    if (!target || !source) return false;
    // c.index is advanced before any test, so a skipped or refused instance is not looked at again
    // on the next call.
    while (c.index < source->ModuleInstance.size()) {
        Tn_VerilogModuleInstance* s = source->ModuleInstance[c.index++];
        // A failed take skips just this instance, unless the budget is exhausted, in which case
        // stop() ends the walk.
        if (!s || !e_.take(1, s)) {
            if (e_.exhausted()) stop();
            continue;
        }
        Tn_VerilogNode* made = instances_.create(s, target);
        if (!made) continue;
        // Gate instances are filed among the target's primitives and not descended into.
        if (Tn_VerilogPrimitive* p = Tn_VerilogNode::cast<Tn_VerilogPrimitive>(made)) {
            target->Primitive.push_back(p);
            continue;
        }
        Tn_VerilogModuleInstance* inst = static_cast<Tn_VerilogModuleInstance*>(made);
        // The instance is kept in the target even when admit refuses it; only its module copy is
        // then left unwalked.
        target->ModuleInstance.push_back(inst);
        if (!instances_.admit(inst, ancestors())) continue;
        childNew = inst->Module;
        childSource = inst->SourceModule;
        return true;
    }
    // Generate regions come after the instances (c.list counts them).
    while (c.list < static_cast<int>(source->Generate.size())) {
        Tn_VerilogGenerate* g = source->Generate[static_cast<size_t>(c.list++)];
        if (!g || !e_.take(1, g)) {
            if (e_.exhausted()) stop();
            continue;
        }
        // The copy gets only its name, parent, cloned attributes and source link here; its items
        // arrive when the walk enters it.
        Tn_VerilogGenerate* copy = e_.factory().createGenerate(g->location());
        copy->Name = g->Name;
        copy->Parent = target;
        copy->setAttributes(static_cast<Tn_VerilogAttributes*>(Tn_VerilogNode::clone(g->Attributes(), e_.factory())));
        copy->SourceGenerate = g;
        target->Generate.push_back(copy);
        childNew = copy;
        childSource = g;
        return true;
    }
    return false;
}
