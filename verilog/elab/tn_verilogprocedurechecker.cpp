/*
 * Checks the behaviour of one region, walking each process, task and function body with an
 * explicit stack of (node, scope) items. The scope context on ctx_ is pushed for the body and
 * again for each named block, and popped when a matching null marker is reached. Event controls
 * with no event get a list built from what their statement reads, before the control itself is
 * checked. That list is a set of cloned signal nodes made by the context's factory. When nothing
 * is read, an issue is reported instead.
 */
#include "verilog/elab/tn_verilogprocedurechecker.h"

#include <unordered_set>

#include "util/tn_message.h"
#include "verilog/check/tn_verilogelabcontext.h"
#include "verilog/model/tn_verilogdeclarations.h"
#include "verilog/model/tn_verilogexpressions.h"
#include "verilog/model/tn_verilognodefactory.h"
#include "verilog/model/tn_verilogscopes.h"
#include "verilog/model/tn_verilogstatements.h"

namespace {

// Collects a node's non-null children that are not attribute nodes, in the order visitFields
// reports them.
class Children : public Tn_VerilogChildVisitor {
public:
    explicit Children(std::vector<Tn_VerilogNode*>& out) : out_(out) {}
    void eachChild(const Tn_FieldInfo&, Tn_VerilogNode*& c) override {
        if (c && !c->isA(Tn_Verilog::Attributes)) out_.push_back(c);
    }

private:
    std::vector<Tn_VerilogNode*>& out_;
};

// Clears out first, so one vector can be reused for every node of a walk.
void childrenOf(Tn_VerilogNode* n, std::vector<Tn_VerilogNode*>& out) {
    out.clear();
    Children c(out);
    n->visitFields(c);
}

}  // namespace

// A process body is walked only when the process's attributes pass checking; it uses the region as
// its scope, while tasks and functions are scopes of their own.
void Tn_VerilogProcedureChecker::check(Tn_VerilogConcurrentRegion& region) {
    for (Tn_VerilogContAssign* a : region.ContAssign)
        if (a) a->check(ctx_);
    for (Tn_VerilogProcess* p : region.Process)
        if (p && p->checkAttributes(ctx_)) statements(p->Statement, &region);
    for (Tn_VerilogTask* t : region.Task)
        if (t) statements(t->Statement, t);
    for (Tn_VerilogFunction* f : region.Function)
        if (f) statements(f->Statement, f);
}

// The given scope is pushed here and popped after the loop, so pushes and pops balance over the
// whole call. Children are pushed in reverse so they pop, and are checked, in source order.
void Tn_VerilogProcedureChecker::statements(Tn_VerilogStatement* body, Tn_VerilogScope* scope) {
    if (!body) return;
    // A null node marks the end of a scope entered on the way down.
    struct Item {
        Tn_VerilogNode* node;
        Tn_VerilogScope* scope;
    };
    std::vector<Item> pending;
    std::vector<Tn_VerilogNode*> children;
    ctx_.pushScope(scope);
    pending.push_back(Item{body, scope});
    while (!pending.empty()) {
        const Item item = pending.back();
        pending.pop_back();
        // A null node pops the scope pushed when its named block was met.
        if (!item.node) {
            ctx_.popScope();
            continue;
        }
        // Nodes that are not statements are dropped without being checked.
        Tn_VerilogStatement* s = Tn_VerilogNode::cast<Tn_VerilogStatement>(item.node);
        if (!s) continue;
        // A named block is not checked itself; only its statements are, with the block as their
        // scope. A named block without a Block pushes nothing, so it needs no marker.
        if (Tn_VerilogNamedBlockStatement* nb = Tn_VerilogNode::cast<Tn_VerilogNamedBlockStatement>(s)) {
            Tn_VerilogBlock* b = nb->Block;
            if (!b) continue;
            ctx_.pushScope(b);
            // The marker sits below the block's statements on the stack, so the pop comes only
            // after every statement in the block, nested ones included. For statements A and B,
            // the stack becomes marker, B, A: A is checked, then B, then the scope is popped.
            pending.push_back(Item{nullptr, item.scope});
            for (size_t i = b->Statement.size(); i-- > 0;)
                if (b->Statement[i]) pending.push_back(Item{b->Statement[i], b});
            continue;
        }
        // The event list is filled before check runs, so check sees the event built from the
        // reads.
        if (Tn_VerilogEventControl* ec = Tn_VerilogNode::cast<Tn_VerilogEventControl>(s))
            if (!ec->Event) implicitEvents(*ec, item.scope);
        s->check(ctx_);
        childrenOf(s, children);
        // Only statement children are queued; expressions under a statement are left to its own
        // check.
        for (size_t i = children.size(); i-- > 0;)
            if (children[i]->isA(Tn_Verilog::Statement)) pending.push_back(Item{children[i], item.scope});
    }
    ctx_.popScope();
}

void Tn_VerilogProcedureChecker::implicitEvents(Tn_VerilogEventControl& control, Tn_VerilogScope* scope) {
    std::vector<Tn_VerilogExpression*> signals;
    std::unordered_set<const Tn_VerilogDeclaration*> seen;
    struct Item {
        Tn_VerilogNode* node;
        const Tn_VerilogScope* scope;
        bool target;  // an assignment target: only what its selects read counts
    };
    std::vector<Item> pending;
    std::vector<Tn_VerilogNode*> children;
    // A control with no statement reads nothing and ends with the NoImplicitSensitivity issue.
    if (control.Statement) pending.push_back(Item{control.Statement, scope, false});
    while (!pending.empty()) {
        const Item item = pending.back();
        pending.pop_back();
        Tn_VerilogNode* n = item.node;
        if (Tn_VerilogNamedBlockStatement* nb = Tn_VerilogNode::cast<Tn_VerilogNamedBlockStatement>(n)) {
            if (Tn_VerilogBlock* b = nb->Block)
                for (size_t i = b->Statement.size(); i-- > 0;)
                    if (b->Statement[i]) pending.push_back(Item{b->Statement[i], b, false});
            continue;
        }
        // Only the child that is the Target is flagged as a target; every other child of the
        // assignment counts as read.
        if (Tn_VerilogAssignment* a = Tn_VerilogNode::cast<Tn_VerilogAssignment>(n)) {
            childrenOf(a, children);
            for (size_t i = children.size(); i-- > 0;)
                pending.push_back(Item{children[i], item.scope, children[i] == a->Target.get()});
            continue;
        }
        // Neither node contributes a signal, and their children are not walked.
        if (n->isA(Tn_Verilog::Disable) || n->isA(Tn_Verilog::EventTrigger)) continue;
        // Only the arguments of a call are walked; the called name adds no signal.
        if (Tn_VerilogUserFunctionCall* c = Tn_VerilogNode::cast<Tn_VerilogUserFunctionCall>(n)) {
            for (size_t i = c->Param.size(); i-- > 0;)
                if (c->Param[i]) pending.push_back(Item{c->Param[i], item.scope, false});
            continue;
        }
        if (Tn_VerilogUserTaskCall* c = Tn_VerilogNode::cast<Tn_VerilogUserTaskCall>(n)) {
            for (size_t i = c->Param.size(); i-- > 0;)
                if (c->Param[i]) pending.push_back(Item{c->Param[i], item.scope, false});
            continue;
        }
        // A memory word read is a signal of its own (the memory is no value);
        // its indices are read too.
        if (Tn_VerilogWordSelect* w = Tn_VerilogNode::cast<Tn_VerilogWordSelect>(n)) {
            if (!item.target) {
                if (w->Operand) w->Operand->resolve(item.scope);
                signals.push_back(w);
            }
            for (size_t i = w->Index.size(); i-- > 0;)
                if (w->Index[i]) pending.push_back(Item{w->Index[i], item.scope, false});
            continue;
        }
        if (Tn_VerilogName* name = Tn_VerilogNode::cast<Tn_VerilogName>(n)) {
            if (!item.target) {
                Tn_VerilogDeclaration* d = name->resolve(item.scope);
                // Constants and scopes are not signals. seen.insert(d).second is true only the
                // first time, so in a + a the name a is listed once.
                if (d && !d->isConstant() && !d->isA(Tn_Verilog::Scope) && seen.insert(d).second) signals.push_back(name);
            }
            // An indexed name's index is read even when the name itself is a target.
            if (Tn_VerilogIndexedName* in = Tn_VerilogNode::cast<Tn_VerilogIndexedName>(n))
                if (in->Index) pending.push_back(Item{in->Index, item.scope, false});
            continue;
        }
        childrenOf(n, children);
        // The operand of a select in a target is written; its indices are read.
        const bool selectInTarget = item.target && (n->isA(Tn_Verilog::BitSelect) || n->isA(Tn_Verilog::PartSelect) ||
                                                    n->isA(Tn_Verilog::IndexedPartSelect) || n->isA(Tn_Verilog::WordSelect));
        Tn_VerilogNode* written = nullptr;
        if (selectInTarget) {
            if (Tn_VerilogBitSelect* b = Tn_VerilogNode::cast<Tn_VerilogBitSelect>(n)) written = b->Operand;
            if (Tn_VerilogPartSelect* p = Tn_VerilogNode::cast<Tn_VerilogPartSelect>(n)) written = p->Operand;
            if (Tn_VerilogIndexedPartSelect* p = Tn_VerilogNode::cast<Tn_VerilogIndexedPartSelect>(n)) written = p->Operand;
            if (Tn_VerilogWordSelect* w = Tn_VerilogNode::cast<Tn_VerilogWordSelect>(n)) written = w->Operand;
        }
        for (size_t i = children.size(); i-- > 0;) {
            // For the target a[i], the bit select is in the target: its operand a stays a target
            // and is not listed, while i is read. Outside a target every child is read.
            const bool target = item.target && (!selectInTarget || children[i] == written);
            pending.push_back(Item{children[i], item.scope, target});
        }
    }
    if (signals.empty()) {
        TN_ISSUE_LOC(NoImplicitSensitivity, control.location());
        return;
    }
    Tn_VerilogNodeFactory& f = ctx_.factory();
    std::vector<Tn_VerilogExpression*> copies;
    // Clones give the event list nodes distinct from the ones inside the statement.
    for (Tn_VerilogExpression* s : signals) copies.push_back(static_cast<Tn_VerilogExpression*>(s->clone(f)));
    // One signal becomes the event directly; two or more are joined under one or-operator in the
    // order they were listed.
    if (copies.size() == 1) {
        control.Event = copies[0];
        return;
    }
    Tn_VerilogEventOrOp* list = f.createEventOrOp(control.location());
    for (Tn_VerilogExpression* c : copies) list->Operand.push_back(c);
    control.Event = list;
}
