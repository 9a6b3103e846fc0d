/*
 * Decides which functions of a freshly copied module or generate scope keep their constant mark.
 * For a module copy, each simple name the source module calls in constant expressions is matched
 * against the copy's functions. A match that is still marked is run through the constant-function
 * checker and loses the mark if it fails. A name that matches no function, either here or in any
 * generate region of the module, is reported as external. For a generate scope copy, its functions
 * that the enclosing module calls constantly lose the mark. Messages are issued only when the
 * elaboration's firstReport allows it for the source node.
 */
#include "verilog/elab/tn_verilogconstfuncpreparer.h"

#include "util/tn_message.h"
#include "verilog/check/tn_verilogconstfuncchecker.h"
#include "verilog/elab/tn_verilogelaboration.h"
#include "verilog/model/tn_verilogexpressions.h"
#include "verilog/model/tn_veriloggenerates.h"
#include "verilog/model/tn_verilogscopes.h"

namespace {

// Only simple names count; other names in the list never match.
bool calledConstantly(const Tn_VerilogModule& m, const Tn_Symbol& name) {
    for (const Tn_VerilogName* n : m.ConstFuncCall) {
        const Tn_VerilogSimpleName* s = Tn_VerilogNode::cast<Tn_VerilogSimpleName>(const_cast<Tn_VerilogName*>(n));
        if (s && s->Name == name) return true;
    }
    return false;
}

// Whether a generate region of the module declares a function of that name
// (the generate scope reports it when it is made).
bool declaredInGenerate(Tn_VerilogModule& m, const Tn_Symbol& name) {
    // This is a depth-first search over an explicit stack: from the module's generate statements
    // and regions, each child that is itself a generate statement or region is pushed, and only
    // generate regions' function lists are searched.
    struct Collect : Tn_VerilogChildVisitor {
        std::vector<Tn_VerilogNode*> pending;
        void eachChild(const Tn_FieldInfo&, Tn_VerilogNode*& c) override {
            if (c && (c->isA(Tn_Verilog::GenerateStatement) || c->isA(Tn_Verilog::Generate))) pending.push_back(c);
        }
    } collect;
    for (Tn_VerilogGenerateStatement* g : m.GenerateStatement)
        if (g) collect.pending.push_back(g);
    for (Tn_VerilogGenerate* g : m.Generate)
        if (g) collect.pending.push_back(g);
    while (!collect.pending.empty()) {
        Tn_VerilogNode* n = collect.pending.back();
        collect.pending.pop_back();
        if (Tn_VerilogGenerate* g = Tn_VerilogNode::cast<Tn_VerilogGenerate>(n))
            for (Tn_VerilogFunction* f : g->Function)
                if (f && f->Name == name) return true;
        n->visitFields(collect);
    }
    return false;
}

}  // namespace

void Tn_VerilogConstFuncPreparer::prepare(Tn_VerilogElaboration& e, Tn_VerilogConcurrentRegion* target,
                                          Tn_VerilogConcurrentRegion* source) {
    if (!target || !source) return;
    if (target->isA(Tn_Verilog::Generate)) {
        if (target->Function.empty()) return;
        const Tn_VerilogScope* s = source;
        while (s && !s->isA(Tn_Verilog::Module)) s = s->Parent;
        const Tn_VerilogModule* m = Tn_VerilogNode::cast<Tn_VerilogModule>(const_cast<Tn_VerilogScope*>(s));
        if (!m) return;
        // Copy and source functions are paired by position; those past the shorter list are
        // skipped.
        for (size_t i = 0; i < target->Function.size() && i < source->Function.size(); ++i) {
            Tn_VerilogFunction* f = target->Function[i];
            if (!f || !calledConstantly(*m, f->Name)) continue;
            // The mark is cleared even when firstReport suppresses the message.
            f->ConstantFlag = false;
            if (e.firstReport(source->Function[i])) TN_ISSUE_LOC(ConstantFunctionInGenerate, f->location());
        }
        return;
    }
    Tn_VerilogModule* m = Tn_VerilogNode::cast<Tn_VerilogModule>(source);
    if (!m || m->ConstFuncCall.empty()) return;
    // Asked once per module, so the checker's messages and the external-function messages both
    // follow the same answer.
    const bool report = e.firstReport(m);
    for (const Tn_VerilogName* n : m->ConstFuncCall) {
        const Tn_VerilogSimpleName* s = Tn_VerilogNode::cast<Tn_VerilogSimpleName>(const_cast<Tn_VerilogName*>(n));
        if (!s) continue;
        bool found = false;
        for (Tn_VerilogFunction* f : target->Function) {
            if (!f || f->Name != s->Name) continue;
            found = true;
            // A function already unmarked is not checked again.
            if (f->ConstantFlag && !Tn_VerilogConstFuncChecker::check(*f, report)) f->ConstantFlag = false;
        }
        // A name declared only in a generate region is left to the generate branch above.
        if (!found && report && !declaredInGenerate(*m, s->Name)) TN_ISSUE_LOC(ExternalConstantFunction, n->location());
    }
}
