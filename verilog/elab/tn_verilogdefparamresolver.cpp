/*
 * Copies defparams into each new scope as the hierarchy is walked, and applies them to parameters.
 * enter copies each defparam of the source scope and binds the copy to the new scope. In recursive
 * elaboration it applies the copy at once and queues it when the target is not found. retryPending
 * drains that queue through apply and queues failures again. reportMissing reports what remains
 * and empties the queue, so it has to follow the last retry. apply returns false only when the
 * target does not resolve; every other outcome, including the reported errors, uses up the
 * defparam.
 */
#include "verilog/elab/tn_verilogdefparamresolver.h"

#include <deque>

#include "util/tn_message.h"
#include "verilog/elab/tn_verilogelaboration.h"
#include "verilog/model/tn_verilogdeclarations.h"
#include "verilog/model/tn_verilogexpressions.h"
#include "verilog/model/tn_veriloginstances.h"
#include "verilog/model/tn_verilogscopes.h"

Tn_VerilogDefParamResolver::Tn_VerilogDefParamResolver(Tn_VerilogElaboration& e)
    : Tn_VerilogDefParamResolver(e, e.context()) {}

Tn_VerilogDefParamResolver::Tn_VerilogDefParamResolver(Tn_VerilogElaboration& e, Tn_VerilogElabContext& ctx)
    : Tn_VerilogHierarchyWalker(ctx, Path::Innermost), e_(e) {}

bool Tn_VerilogDefParamResolver::apply(Tn_VerilogElabContext& ctx, Tn_VerilogDefParam* d) {
    Tn_VerilogName* target = d->Target;
    // A defparam without a target counts as applied, so it never waits in the queue.
    if (!target) return true;
    // A target tried before may have resolved part of the way, to a scope
    // that a nearer one made since then hides.
    target->forgetResolution();
    Tn_VerilogDeclaration* found = target->resolve(d->Scope);
    if (!found) return false;
    Tn_VerilogParameter* p = Tn_VerilogNode::cast<Tn_VerilogParameter>(found);
    // A declaration that is not a parameter, or is a local one, is reported and dropped rather
    // than tried again.
    if (!p || p->LocalFlag) {
        TN_ISSUE(DefparamTargetNotParameter, d->locationText().c_str(), target->nameText().c_str());
        return true;
    }
    // The value of an already fully resolved parameter is left as it is.
    if (p->FullyResolvedFlag) {
        TN_ISSUE(DefparamTargetResolved, d->locationText().c_str(), target->nameText().c_str());
        return true;
    }
    // A defparam without a value clears any earlier override.
    if (!d->Source) {
        p->OverrideExpr = nullptr;
        return true;
    }
    // The value is written, and so copied, in the defparam's scope.
    ctx.pushScope(d->Scope);
    // When the value does not elaborate, the earlier override stays.
    if (Tn_VerilogExpression* v = d->Source->elaborateInParameter(ctx)) p->OverrideExpr = v;
    ctx.popScope();
    return true;
}

bool Tn_VerilogDefParamResolver::enter(Tn_VerilogScope* newScope, Tn_VerilogScope* sourceScope) {
    Tn_VerilogConcurrentRegion* target = Tn_VerilogNode::cast<Tn_VerilogConcurrentRegion>(newScope);
    Tn_VerilogConcurrentRegion* source = Tn_VerilogNode::cast<Tn_VerilogConcurrentRegion>(sourceScope);
    if (!target || !source) return true;
    Tn_VerilogNodeFactory& f = e_.factory();
    for (Tn_VerilogDefParam* s : source->DefParam) {
        Tn_VerilogDefParam* d = f.createDefParam(s->location());
        d->setAttributes(static_cast<Tn_VerilogAttributes*>(Tn_VerilogNode::clone(s->Attributes(), f)));
        d->Scope = target;
        d->Target = s->Target ? static_cast<Tn_VerilogName*>(s->Target->elaborateCopy(e_.context())) : nullptr;
        d->Source = s->Source ? s->Source->elaborateCopy(e_.context()) : nullptr;
        target->DefParam.push_back(d);
        // Without recursion the copy is only stored, neither applied nor queued.
        if (e_.recursive() && !apply(context(), d)) e_.pendingDefParams().push_back(d);
    }
    return true;
}

void Tn_VerilogDefParamResolver::retryPending(Tn_VerilogElaboration& e) {
    std::deque<Tn_VerilogDefParam*> pending;
    // Swapping into a local queue first lets apply's failures go back onto the elaboration's queue
    // without touching the loop, so each defparam is tried once per call.
    pending.swap(e.pendingDefParams());
    for (Tn_VerilogDefParam* d : pending)
        if (!apply(e.context(), d)) e.pendingDefParams().push_back(d);
}

void Tn_VerilogDefParamResolver::reportMissing(Tn_VerilogElaboration& e) {
    for (Tn_VerilogDefParam* d : e.pendingDefParams())
        TN_ISSUE(DefparamTargetMissing, d->locationText().c_str(), d->Target ? d->Target->nameText().c_str() : "");
    e.pendingDefParams().clear();
}
