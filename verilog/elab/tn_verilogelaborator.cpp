/*
 * Creates a new design and root, then drives every pass through one shared Tn_VerilogElaboration,
 * which carries the error state, the instance budget and the deferred records from pass to pass.
 * Passes 1 to 3 walk the whole tree once. The deferred loop then takes the records left by the
 * previous walk, expands them with one long-lived builder, and reruns defparam resolution and
 * parameter evaluation only over the subtrees just made. Those three loop walkers keep their own
 * contexts and paths across iterations, and the Moves object caps their combined movement. The
 * source references are dropped whatever happened, and the design is returned even after errors.
 */
#include "verilog/elab/tn_verilogelaborator.h"

#include <utility>
#include <vector>

#include "options/tn_verilogoptions.h"
#include "verilog/elab/tn_verilogarrayexpander.h"
#include "verilog/elab/tn_verilogdefparamresolver.h"
#include "verilog/elab/tn_verilogdesignchecker.h"
#include "verilog/elab/tn_verilogelaboration.h"
#include "verilog/elab/tn_veriloggenerateexpander.h"
#include "verilog/elab/tn_verilogparameterevaluator.h"
#include "verilog/elab/tn_verilogportconnector.h"
#include "verilog/elab/tn_verilogscopebuilder.h"
#include "verilog/elab/tn_verilogtimestamppropagator.h"
#include "verilog/model/tn_verilogdesign.h"
#include "verilog/model/tn_veriloggenerates.h"
#include "verilog/model/tn_veriloginstances.h"
#include "verilog/model/tn_verilogprimitives.h"
#include "verilog/model/tn_verilogscopes.h"

namespace {

// Drops the references from module copies, generate scopes and UDP
// instances to the parsed units, which outlive no flow.
class SourceForgetter : public Tn_VerilogHierarchyWalker {
public:
    using Tn_VerilogHierarchyWalker::Tn_VerilogHierarchyWalker;

protected:
    // Clears SourceUdpDefn on each primitive of the region, both the loose ones and those inside
    // primitive arrays; returning true lets the walk go on into the children.
    bool enter(Tn_VerilogScope* newScope, Tn_VerilogScope*) override {
        if (Tn_VerilogConcurrentRegion* r = Tn_VerilogNode::cast<Tn_VerilogConcurrentRegion>(newScope)) {
            for (Tn_VerilogPrimitive* p : r->Primitive) p->SourceUdpDefn = nullptr;
            for (Tn_VerilogPrimitiveArray* a : r->PrimitiveArray)
                for (Tn_VerilogPrimitive* p : a->Primitive) p->SourceUdpDefn = nullptr;
        }
        return true;
    }
    // Runs after the scope's children are walked. It clears a module copy's link to its source
    // module and a generate scope's link to its source generate.
    void leave(Tn_VerilogScope* newScope, Tn_VerilogScope*) override {
        if (Tn_VerilogModule* m = Tn_VerilogNode::cast<Tn_VerilogModule>(newScope)) {
            if (m->Instance) m->Instance->SourceModule = nullptr;
        } else if (Tn_VerilogGenerate* g = Tn_VerilogNode::cast<Tn_VerilogGenerate>(newScope)) {
            g->SourceGenerate = nullptr;
        }
    }
};

// The moves of the deferred loop's walkers so far, against their bound.
struct Moves {
    Tn_VerilogElaboration& e;
    const Tn_VerilogHierarchyWalker* walkers[3];
    // Sums the moves of all three loop walkers, for example 10 + 5 + 5 = 20, and asks the
    // elaboration whether that total passes the bound. Callers stop their loop on false.
    bool check(const Tn_VerilogNode* where) const {
        uint64_t n = 0;
        for (const Tn_VerilogHierarchyWalker* w : walkers) n += w->moves();
        return e.checkMoves(n, where);
    }
};

// One iteration of the deferred loop over the scopes recorded by the last.
void expandDeferred(Tn_VerilogElaboration& e, Tn_VerilogScopeBuilder& builder, const Moves& moves,
                    const std::vector<Tn_VerilogElaboration::ScopeRecord>& records) {
    // Both expanders are made fresh each iteration but share the long-lived builder, so the
    // builder's path carries over from one record to the next.
    Tn_VerilogArrayExpander arrays(e, builder);
    Tn_VerilogGenerateExpander generates(e, builder);
    for (const Tn_VerilogElaboration::ScopeRecord& r : records) {
        Tn_VerilogConcurrentRegion* target = Tn_VerilogNode::cast<Tn_VerilogConcurrentRegion>(r.newScope);
        Tn_VerilogConcurrentRegion* source = Tn_VerilogNode::cast<Tn_VerilogConcurrentRegion>(r.sourceScope);
        // Records whose scopes are not concurrent regions are skipped. Once the builder is
        // stopped, for example because the budget ran out, the remaining records are passed over.
        if (!target || !source || builder.stopped()) continue;
        // Puts the builder's path at target first, since the expanders require the path to end at
        // the scope they fill; the move is counted before the check.
        builder.moveTo(target, source);
        if (!moves.check(target)) return;
        // Module arrays, then primitive arrays, then generate statements, each rechecking stopped
        // so that work ends at the first exhausted budget.
        for (Tn_VerilogModuleArray* a : source->ModuleArray)
            if (!builder.stopped()) arrays.expand(a, target);
        for (Tn_VerilogPrimitiveArray* a : source->PrimitiveArray)
            if (!builder.stopped()) arrays.expand(a, target);
        for (Tn_VerilogGenerateStatement* g : source->GenerateStatement)
            if (!builder.stopped()) generates.expand(g, target);
    }
}

// A pass over each subtree the running iteration made. The walker keeps its
// path from one subtree, and one iteration, to the next: recursion through
// generate constructs makes one level per iteration, each below the last.
void overSubtrees(Tn_VerilogHierarchyWalker& pass, const Moves& moves,
                  const std::vector<Tn_VerilogElaboration::ScopeRecord>& subtrees) {
    for (const Tn_VerilogElaboration::ScopeRecord& s : subtrees) {
        // Moves the path to the subtree's parent first, so walk starts newScope one level below
        // it.
        pass.moveTo(s.newScope->Parent);
        if (!moves.check(s.newScope)) return;
        pass.walk(s.newScope, s.sourceScope);
    }
}

}  // namespace

std::unique_ptr<Tn_VerilogDesign> Tn_VerilogElaborator::elaborate(Tn_VerilogDesign& container,
                                                                  Tn_DesignUnitLocator* locator, bool recursive) {
    // The new design takes the container's library, name and options. The container itself is only
    // read.
    std::unique_ptr<Tn_VerilogDesign> design(
        new Tn_VerilogDesign(container.libraryName(), container.name(), container.options()));
    Tn_VerilogElaboration e(*design, locator, recursive);
    Tn_VerilogRoot* source = container.root();
    // The container may have no root. The new root then gets a default location, and the passes
    // walk with a null source.
    Tn_VerilogRoot* root = e.factory().createRoot(source ? source->location() : Tn_Location());
    if (source) root->Name = source->Name;
    design->setRoot(root);

    {
        Tn_VerilogScopeBuilder pass1(e);
        pass1.walk(root, source);
    }
    // Each later pass runs only while no error has been issued, so a failed pass 1 skips defparams
    // and evaluation.
    if (!e.failed()) {
        Tn_VerilogDefParamResolver pass2(e);
        pass2.walk(root, source);
    }
    if (!e.failed()) {
        Tn_VerilogParameterEvaluator pass3(e.context());
        pass3.walk(root, source);
    }
    {
        // The walkers of the deferred loop live through it, each on a context of its own.
        std::unique_ptr<Tn_VerilogElabContext> buildContext = e.newContext(), defparamContext = e.newContext(),
                                               evaluateContext = e.newContext();
        Tn_VerilogScopeBuilder builder(e, *buildContext);
        Tn_VerilogDefParamResolver defparams(e, *defparamContext);
        Tn_VerilogParameterEvaluator evaluator(*evaluateContext);
        // The bound covers the movement of only these three loop walkers, not the whole-tree
        // passes above.
        const Moves moves{e, {&builder, &defparams, &evaluator}};
        // Each iteration swaps the deferred records out, so anything the expanders defer lands in
        // an empty vector for the next round. The loop ends when a round defers nothing or an
        // error is issued.
        while (!e.failed() && !e.deferred().empty()) {
            std::vector<Tn_VerilogElaboration::ScopeRecord> records;
            records.swap(e.deferred());
            e.madeSubtrees().clear();
            e.freshContext();
            expandDeferred(e, builder, moves, records);
            if (e.failed()) break;
            // Defparams left pending earlier are retried once the new subtrees exist, before those
            // subtrees are walked.
            Tn_VerilogDefParamResolver::retryPending(e);
            if (e.failed()) break;
            // A copy taken once, so both passes below walk the same list of subtrees.
            const std::vector<Tn_VerilogElaboration::ScopeRecord> made = e.madeSubtrees();
            // Defparams run before evaluation, the same order as passes 2 and 3.
            overSubtrees(defparams, moves, made);
            if (e.failed()) break;
            overSubtrees(evaluator, moves, made);
        }
    }
    // Missing defparam targets are reported only after the loop, since later iterations could
    // still create them.
    if (!e.failed()) Tn_VerilogDefParamResolver::reportMissing(e);
    if (!e.failed()) {
        Tn_VerilogPortConnector pass4(e);
        pass4.walk(root, source);
    }
    if (!e.failed()) {
        Tn_VerilogDesignChecker check(e.context());
        check.walk(root, source);
    }
    {
        // Runs even after errors, so the source links are cleared in every returned design.
        SourceForgetter forget(e.context());
        forget.walk(root, source);
    }
    if (!e.failed() && design->options().hasPlusArg("tarn+timestamp+enable"))
        Tn_VerilogTimestampPropagator::propagate(*design, design->options().hasPlusArg("tarn+timestamp+debug"));
    if (!e.failed()) {
        // Reclaims unreachable nodes only on success.
        design->mark();
        design->sweep();
    }
    return design;
}
