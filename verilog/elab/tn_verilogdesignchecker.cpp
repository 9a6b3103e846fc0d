/*
 * Runs the final checks as the hierarchy walk enters each new concurrent region. Declarations,
 * parameters, variables, procedures and, for modules, specify items are checked only for the first
 * module copy with a given signature. Generate statements, module instances, ports and primitives
 * are checked in every region entered. A UDP definition is checked once per parsed definition,
 * through the first primitive met that uses it. Without recursion, enter returns false for regions
 * that are not modules.
 */
#include "verilog/elab/tn_verilogdesignchecker.h"

#include "verilog/check/tn_verilogelabcontext.h"
#include "verilog/elab/tn_verilogprocedurechecker.h"
#include "verilog/model/tn_verilogdeclarations.h"
#include "verilog/model/tn_veriloggenerates.h"
#include "verilog/model/tn_veriloginstances.h"
#include "verilog/model/tn_verilogprimitives.h"
#include "verilog/model/tn_verilogscopes.h"
#include "verilog/model/tn_verilogspecify.h"

// Made of the source's address followed by each parameter's evaluated text in declaration order,
// so two copies of one source share a signature only when every value matches.
Port_String Tn_VerilogDesignChecker::signature(const Tn_VerilogModule* m, const Tn_VerilogScope* source) {
    Port_String s = Port_String::doFormat("%p", static_cast<const void*>(source));
    for (Tn_VerilogParameter* p : m->Parameter) s += " " + Tn_VerilogValue::evalText(p->value());
    return s;
}

void Tn_VerilogDesignChecker::checkDeclarations(Tn_VerilogConcurrentRegion* r) {
    Tn_VerilogElabContext& ctx = context();
    for (Tn_VerilogIODeclaration* io : r->IODeclaration) io->check(ctx);
    for (Tn_VerilogParameter* p : r->Parameter) p->check(ctx);
    // Variables come from the region's name map; each entry's node is cast to a variable.
    for (const Tn_NodeMapBase::Entry& v : r->Variable.entries()) static_cast<Tn_VerilogVariable*>(v.node.get())->check(ctx);
    Tn_VerilogProcedureChecker(ctx).check(*r);
}

bool Tn_VerilogDesignChecker::enter(Tn_VerilogScope* newScope, Tn_VerilogScope* sourceScope) {
    Tn_VerilogConcurrentRegion* r = Tn_VerilogNode::cast<Tn_VerilogConcurrentRegion>(newScope);
    if (!r) return true;
    Tn_VerilogElabContext& ctx = context();
    Tn_VerilogModule* m = Tn_VerilogNode::cast<Tn_VerilogModule>(r);
    // Without recursion every branch of a generate construct is made under
    // the unit's default parameters, which need not choose it: what a branch
    // holds is checked where an instance's values choose it.
    if (!m && !ctx.recursive()) return false;
    // Specify items, like declarations, are the definition's own.
    if (!m || !sourceScope || checked_.insert(signature(m, sourceScope)).second) {
        checkDeclarations(r);
        if (m) checkSpecify(m);
    }
    // These items are checked in each copy, including copies whose declarations were skipped.
    for (Tn_VerilogGenerateStatement* g : r->GenerateStatement) g->check(ctx);
    for (Tn_VerilogModuleInstance* inst : r->ModuleInstance) inst->check(ctx);
    if (m)
        for (Tn_VerilogPort* p : m->Port) p->check(ctx);
    checkPrimitives(r);
    return true;
}

void Tn_VerilogDesignChecker::checkPrimitive(Tn_VerilogPrimitive* p) {
    // A definition is checked once, with its first instance.
    if (p->UdpDefn && p->SourceUdpDefn && udpsChecked_.insert(p->SourceUdpDefn).second) p->UdpDefn->check(context());
    p->check(context());
}

void Tn_VerilogDesignChecker::checkPrimitives(Tn_VerilogConcurrentRegion* r) {
    for (Tn_VerilogPrimitive* p : r->Primitive)
        if (p) checkPrimitive(p);
    for (Tn_VerilogPrimitiveArray* a : r->PrimitiveArray)
        for (Tn_VerilogPrimitive* p : a->Primitive)
            if (p) checkPrimitive(p);
}

void Tn_VerilogDesignChecker::checkSpecify(Tn_VerilogModule* m) {
    Tn_VerilogElabContext& ctx = context();
    for (Tn_VerilogSpecParam* s : m->SpecParam) s->check(ctx);
    for (Tn_VerilogPulseControl* p : m->PulseControl) p->check(ctx);
    for (Tn_VerilogPath* p : m->Path) p->check(ctx);
    for (Tn_VerilogTchk* t : m->Tchk) t->check(ctx);
}
