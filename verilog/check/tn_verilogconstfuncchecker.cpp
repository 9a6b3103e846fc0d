/*
 * Checks a copy of a function body against the constant-function rules while resolving its names.
 * Walk::run visits statements depth-first on an explicit stack, pairing each with the scope its
 * names resolve in. Each expression it finds is resolved there and handed to expression, which
 * walks it for calls, system calls and names, and simpleName judges what each plain name is
 * declared as. The failed_ flag, set by fail, stops both loops at the first broken rule, and run
 * returns its negation.
 */
#include "verilog/check/tn_verilogconstfuncchecker.h"

#include <vector>

#include "util/tn_message.h"
#include "verilog/model/tn_verilogdeclarations.h"
#include "verilog/model/tn_verilogexpressions.h"
#include "verilog/model/tn_verilogscopes.h"
#include "verilog/model/tn_verilogstatements.h"

using namespace Tn_Verilog;

namespace {

// The children of a node that are present.
class Children : public Tn_VerilogChildVisitor {
public:
    explicit Children(std::vector<Tn_VerilogNode*>& out) : out_(out) {}
    void eachChild(const Tn_FieldInfo&, Tn_VerilogNode*& c) override {
        if (c) out_.push_back(c);
    }

private:
    std::vector<Tn_VerilogNode*>& out_;
};

// True when d is f itself or sits in a scope nested in f; the climb through parents ends at the
// enclosing module.
bool declaredIn(const Tn_VerilogDeclaration* d, const Tn_VerilogFunction* f) {
    if (d == f) return true;
    for (const Tn_VerilogScope* s = d->Parent; s; s = s->Parent) {
        if (s == f) return true;
        if (s->isA(Module)) break;
    }
    return false;
}

class Walk {
public:
    Walk(Tn_VerilogFunction& f, bool report) : f_(f), report_(report) {}

    bool run() {
        // Statements in their scopes; a named block's statements in its block.
        std::vector<std::pair<Tn_VerilogNode*, const Tn_VerilogScope*>> pending;
        // The body resolves in the function's own scope, where its arguments and variables live.
        if (f_.Statement) pending.emplace_back(f_.Statement, &f_);
        std::vector<Tn_VerilogNode*> children;
        while (!pending.empty() && !failed_) {
            Tn_VerilogNode* n = pending.back().first;
            const Tn_VerilogScope* scope = pending.back().second;
            pending.pop_back();
            if (Tn_VerilogExpression* e = Tn_VerilogNode::cast<Tn_VerilogExpression>(n)) {
                // Names are resolved before the walk, since simpleName and the call check read the
                // declarations they bind.
                e->resolveNames(scope);
                expression(e);
                continue;
            }
            if (Tn_VerilogNamedBlockStatement* nb = Tn_VerilogNode::cast<Tn_VerilogNamedBlockStatement>(n)) {
                // Statements go on in reverse so the first comes off first, each paired with the
                // block so that names resolve to its locals.
                if (Tn_VerilogBlock* b = nb->Block)
                    for (size_t i = b->Statement.size(); i-- > 0;)
                        if (b->Statement[i]) pending.emplace_back(b->Statement[i], b);
                continue;
            }
            // A disable names a block or task, not a value.
            if (Tn_VerilogDisable* d = Tn_VerilogNode::cast<Tn_VerilogDisable>(n)) {
                if (d->Name) d->Name->resolve(scope);
                continue;
            }
            // Any other node: its present children, less attribute nodes, continue in the same
            // scope, again reversed to keep source order.
            children.clear();
            Children collect(children);
            n->visitFields(collect);
            for (size_t i = children.size(); i-- > 0;)
                if (!children[i]->isA(Attributes)) pending.emplace_back(children[i], scope);
        }
        return !failed_;
    }

private:
    void expression(Tn_VerilogExpression* root) {
        std::vector<Tn_VerilogNode*> pending{root}, children;
        while (!pending.empty() && !failed_) {
            Tn_VerilogNode* n = pending.back();
            pending.pop_back();
            if (Tn_VerilogUserFunctionCall* c = Tn_VerilogNode::cast<Tn_VerilogUserFunctionCall>(n)) {
                Tn_VerilogFunction* callee = c->function();
                // A call that resolved to no function is let through; only a known non-constant
                // callee breaks the rule. Its arguments are then checked in turn.
                if (callee && !callee->ConstantFlag) {
                    fail();
                    if (report_) TN_ISSUE_LOC(NonConstantFunctionInConstantFunction, c->location(), callee->Name.c_str());
                    return;
                }
                for (size_t i = c->Param.size(); i-- > 0;)
                    if (c->Param[i]) pending.push_back(c->Param[i]);
                continue;
            }
            if (n->isA(SystemFunctionCall)) {
                fail();
                if (report_) TN_ISSUE_LOC(SystemFunctionInConstantFunction, n->location());
                return;
            }
            if (Tn_VerilogSimpleName* s = Tn_VerilogNode::cast<Tn_VerilogSimpleName>(n)) {
                simpleName(*s);
                continue;
            }
            // Reached only by names that are not simple ones.
            if (Tn_VerilogName* h = Tn_VerilogNode::cast<Tn_VerilogName>(n)) {
                fail();
                if (report_) TN_ISSUE_LOC(HierarchicalNameInConstantFunction, h->location(), h->nameText().c_str());
                return;
            }
            children.clear();
            Children collect(children);
            n->visitFields(collect);
            for (size_t i = children.size(); i-- > 0;)
                if (!children[i]->isA(Attributes)) pending.push_back(children[i]);
        }
    }

    void simpleName(Tn_VerilogSimpleName& n) {
        Tn_VerilogDeclaration* d = n.declaration();
        // An undefined name is reported but does not set failed_, so the walk goes on.
        if (!d) {
            if (report_) TN_ISSUE_LOC(UndefinedInConstantFunction, n.location(), n.Name.c_str());
            return;
        }
        // Allowed: anything declared in the function (or the function itself), parameters, genvars
        // and functions.
        if (declaredIn(d, &f_) || d->isA(Parameter) || d->isA(GenVar) || d->isA(Function)) return;
        fail();
        if (report_) TN_ISSUE_LOC(NonLocalInConstantFunction, n.location(), n.Name.c_str());
    }

    void fail() { failed_ = true; }

    Tn_VerilogFunction& f_;
    bool report_;
    bool failed_ = false;
};

}  // namespace

bool Tn_VerilogConstFuncChecker::check(Tn_VerilogFunction& f, bool report) { return Walk(f, report).run(); }
