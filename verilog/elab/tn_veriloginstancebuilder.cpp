/*
 * Builds the elaborated node for one instance and judges it afterwards. create looks up the
 * definition through the locator and, depending on what it finds, makes one of several results.
 * These are a module instance with a header-only module copy, a stub, a UDP primitive, a module
 * instance carrying a VHDL shell, or a module instance with no module when nothing matched. admit
 * runs later with the walker's ancestor index at the instance's scope and decides whether the copy
 * is elaborated. overrideParameters then writes OverrideExpr on the copy's parameters, with the
 * values elaborated in the instance's parent scope. Expressions are copied with elaborateCopy in
 * the context's current scope, while attributes and strengths are cloned through the factory.
 */
#include "verilog/elab/tn_veriloginstancebuilder.h"

#include "verilog/model/tn_vhdlnodes.h"

#include <unordered_set>

#include "library/tn_designunitlocator.h"
#include "options/tn_verilogoptions.h"
#include "util/tn_message.h"
#include "verilog/elab/tn_verilogelaboration.h"
#include "verilog/elab/tn_veriloghierarchywalker.h"
#include "verilog/model/tn_verilogdeclarations.h"
#include "verilog/model/tn_verilogdesignunit.h"
#include "verilog/model/tn_verilogexpressions.h"
#include "verilog/model/tn_veriloginstances.h"
#include "verilog/model/tn_verilogprimitives.h"
#include "verilog/model/tn_verilogscopes.h"

namespace {

template <class T>
T* cloneOf(T* n, Tn_VerilogNodeFactory& f) {
    // The cast back to T relies on clone returning a node of the same type as n.
    return static_cast<T*>(Tn_VerilogNode::clone(n, f));
}

Tn_VerilogExpression* copyOf(Tn_VerilogExpression* e, Tn_VerilogElabContext& ctx) {
    // A null expression copies to null, so optional values stay optional.
    return e ? e->elaborateCopy(ctx) : nullptr;
}

}  // namespace

// ------------------------------------------------------------------ creation

Tn_VerilogModule* Tn_VerilogInstanceBuilder::moduleHeader(Tn_VerilogModule* source, Tn_VerilogScope* scope) {
    // Takes the definition's name, timing and definition-level fields and links the copy to scope;
    // nothing of the definition's body is copied here.
    Tn_VerilogModule* m = e_.factory().createModule(source->location());
    m->Name = source->Name;
    m->Parent = scope;
    m->setAttributes(cloneOf(source->Attributes(), e_.factory()));
    m->TimeStamp = source->TimeStamp;
    m->Weight = source->Weight;
    m->DefLocation = source->DefLocation;
    m->DefName = source->DefName;
    m->DefSecondaryName = source->DefSecondaryName;
    m->CellFlag = source->CellFlag;
    m->HasTimescale = source->HasTimescale;
    m->UnconnectedDrive = source->UnconnectedDrive;
    m->TimeUnit = source->TimeUnit;
    m->TimePrecision = source->TimePrecision;
    return m;
}

Tn_VerilogModule* Tn_VerilogInstanceBuilder::stub(Tn_VerilogModuleInstance* source, Tn_VerilogScope* scope) {
    // Only the name and the definition names are set. The instance made for it has a null
    // SourceModule, which is how admit and the port connector recognise a stub.
    Tn_VerilogModule* m = e_.factory().createModule(source->location());
    m->Name = source->Name;
    m->Parent = scope;
    m->DefName = source->DefName;
    m->DefSecondaryName = source->DefSecondaryName;
    return m;
}

// The instance with plain copies of what the source instance writes: its
// connections and parameter values are applied to the module copy later.
Tn_VerilogModuleInstance* Tn_VerilogInstanceBuilder::moduleInstance(Tn_VerilogModuleInstance* source,
                                                                    Tn_VerilogModule* module, Tn_VerilogModule* copy,
                                                                    Tn_VerilogScope* scope) {
    Tn_VerilogNodeFactory& f = e_.factory();
    Tn_VerilogElabContext& ctx = e_.context();
    Tn_VerilogModuleInstance* inst = f.createModuleInstance(source->location());
    inst->Name = source->Name;
    inst->Parent = scope;
    inst->setAttributes(cloneOf(source->Attributes(), f));
    inst->DefName = source->DefName;
    inst->DefSecondaryName = source->DefSecondaryName;
    inst->DriveStrength = cloneOf(source->DriveStrength.get(), f);
    for (Tn_VerilogUselibRef* u : source->CurrentUseLib) inst->CurrentUseLib.push_back(cloneOf(u, f));
    for (Tn_VerilogPortConnection* c : source->PortConnection) {
        Tn_VerilogPortConnection* pc = f.createPortConnection(c->location());
        pc->setAttributes(cloneOf(c->Attributes(), f));
        pc->Name = c->Name;
        pc->NamedPortConnectionFlag = c->NamedPortConnectionFlag;
        // Each connection value is copied in the context's current scope; a missing value stays
        // null.
        pc->Value = copyOf(c->Value, ctx);
        inst->PortConnection.push_back(pc);
    }
    for (Tn_VerilogParamAssignment* a : source->ParamAssignment) {
        Tn_VerilogParamAssignment* pa = f.createParamAssignment(a->location());
        pa->Name = a->Name;
        pa->Value = copyOf(a->Value, ctx);
        pa->NamedParamAssignmentFlag = a->NamedParamAssignmentFlag;
        pa->CmdLineParamAssignmentFlag = a->CmdLineParamAssignmentFlag;
        inst->ParamAssignment.push_back(pa);
    }
    // The instance points to its copy (null when nothing was found) and to the definition; the
    // copy points back to the instance.
    inst->Module = copy;
    inst->SourceModule = module;
    if (copy) copy->Instance = inst;
    return inst;
}

Tn_VerilogPrimitive* Tn_VerilogInstanceBuilder::udpInstance(Tn_VerilogModuleInstance* source, Tn_VerilogUdpDefn* udp,
                                                            Tn_VerilogScope* scope) {
    Tn_VerilogNodeFactory& f = e_.factory();
    Tn_VerilogElabContext& ctx = e_.context();
    Tn_VerilogPrimitive* p = f.createPrimitive(source->location());
    p->Name = source->Name;
    p->Parent = scope;
    p->setAttributes(cloneOf(source->Attributes(), f));
    p->PrimitiveType = Tn_Verilog::Udp;
    p->DefName = source->DefName;
    // The parameter values of UDP instance syntax are its delays.
    if (!source->ParamAssignment.empty()) {
        // With three or more values no delay is attached at all, only the message. With one or two
        // values, #(2, 3) for example gives Delay1 2 and Delay2 3.
        if (source->ParamAssignment.size() >= 3) {
            TN_ISSUE(UdpTooManyDelays, source->locationText().c_str());
        } else {
            Tn_VerilogDelay* d = f.createDelay(source->ParamAssignment[0]->location());
            d->Delay1 = copyOf(source->ParamAssignment[0]->Value, ctx);
            if (source->ParamAssignment.size() > 1) d->Delay2 = copyOf(source->ParamAssignment[1]->Value, ctx);
            p->Delay = d;
        }
    }
    p->DriveStrength = cloneOf(source->DriveStrength.get(), f);
    // The primitive refers to what e_.udpCopy returns for the definition, and keeps the definition
    // itself in SourceUdpDefn.
    p->UdpDefn = e_.udpCopy(udp);
    p->SourceUdpDefn = udp;
    int32_t index = 0;
    for (Tn_VerilogPortConnection* c : source->PortConnection) {
        Tn_VerilogTermConnection* t = f.createTermConnection(c->location());
        t->Index = index;
        // Terminals are numbered by position only: index 0 is the output and every later one an
        // input, whatever name the connection carried.
        t->Direction = index == 0 ? Tn_Verilog::OutputPort : Tn_Verilog::InputPort;
        t->Value = copyOf(c->Value, ctx);
        p->Terminal.push_back(t);
        ++index;
    }
    return p;
}

Tn_VerilogNode* Tn_VerilogInstanceBuilder::create(Tn_VerilogModuleInstance* source, Tn_VerilogScope* scope) {
    // Below the top level, norecursive makes stubs: the definitions are not
    // looked up at all.
    if (!e_.recursive() && !scope->isRoot())
        return moduleInstance(source, nullptr, stub(source, scope), scope);
    // Without a locator nothing is found, and the instance falls through to the last return with a
    // null module, which admit reports as not found.
    Tn_LibraryUnit* unit = e_.locator() ? e_.locator()->findVerilogUnit(source->DefName.str()) : nullptr;
    Tn_VerilogScope* definition = unit ? static_cast<Tn_VerilogDesignUnit*>(unit)->node() : nullptr;
    if (Tn_VerilogModule* module = Tn_VerilogNode::cast<Tn_VerilogModule>(definition)) {
        // Both checks make no node at all, so the caller receives null.
        if (source->Name.IsEmpty()) {
            TN_ISSUE(InstanceUnnamed, source->locationText().c_str());
            return nullptr;
        }
        if (source->DriveStrength) {
            TN_ISSUE(InstanceDriveStrength, source->locationText().c_str());
            return nullptr;
        }
        return moduleInstance(source, module, moduleHeader(module, scope), scope);
    }
    if (Tn_VerilogUdpDefn* udp = Tn_VerilogNode::cast<Tn_VerilogUdpDefn>(definition)) {
        // The check only reports; the primitive is made whether or not names were used.
        checkConnectedByPosition(source->PortConnection, source);
        return udpInstance(source, udp, scope);
    }
    // A VHDL entity or configuration: the instance's module is a shell that
    // names the unit in its attributes (no ports, nothing to elaborate).
    if (e_.locator())
        if (Tn_LibraryUnit* v = e_.locator()->findVHDLUnit(source->DefName.str(), source->DefSecondaryName.str()))
            if (Tn_VHDLLibUnit* unit = static_cast<Tn_VHDLDesignUnit*>(v)->node()) {
                // The shell is attached after the instance exists because instantiate is given the
                // instance. SourceModule stays null, so admit treats the result like a stub.
                Tn_VerilogModuleInstance* inst = moduleInstance(source, nullptr, nullptr, scope);
                inst->Module = unit->instantiate(e_.factory(), scope, inst);
                return inst;
            }
    return moduleInstance(source, nullptr, nullptr, scope);
}

// ------------------------------------------------------------------- checks

// A UDP's terminals are known only by position: names would be taken as
// positions and connect an input to the output.
bool Tn_VerilogInstanceBuilder::checkConnectedByPosition(const Tn_NodeList<Tn_VerilogPortConnection>& connections,
                                                         const Tn_VerilogDeclaration* instance) {
    // Null connections are skipped; the first named one raises a single message and ends the
    // check.
    for (Tn_VerilogPortConnection* c : connections) {
        if (c && c->NamedPortConnectionFlag) {
            TN_ISSUE_LOC(UdpNamedConnections, instance->location(), instance->Name.c_str());
            return false;
        }
    }
    return true;
}

void Tn_VerilogInstanceBuilder::checkRepeatedNames(Tn_VerilogModuleInstance* inst) {
    // Only named lists are checked, and the first assignment decides whether the list is named.
    if (inst->ParamAssignment.empty() || !inst->ParamAssignment.front()->NamedParamAssignmentFlag) return;
    // 100 is only an initial bucket count.
    std::unordered_set<Tn_Symbol> seen(100);
    for (Tn_VerilogParamAssignment* a : inst->ParamAssignment)
        if (!seen.insert(a->Name).second)
            TN_ISSUE(ParameterAssignedTwice, a->locationText().c_str(), a->Name.c_str(), inst->DefName.c_str());
}

bool Tn_VerilogInstanceBuilder::admit(Tn_VerilogModuleInstance* inst, const Tn_VerilogAncestorIndex& path) {
    Tn_VerilogModule* m = inst->Module;
    // The order matters: not found, then stub or shell, then recursion, then the limit. Only a
    // copy with a source reaches the recursion checks.
    if (!m) {
        TN_ISSUE(ModuleNotFound, inst->locationText().c_str(), inst->DefName.c_str());
        return false;
    }
    if (!inst->SourceModule) {
        checkRepeatedNames(inst);
        return false;
    }
    // True when a copy of the same definition heads the run of directly nested module copies that
    // ends at this scope, for example module A instantiating A directly or through another module
    // with no generate scope between them.
    if (path.hasAncestorModule(m->DefName)) {
        TN_ISSUE(RecursiveInstantiation, inst->locationText().c_str(), inst->DefName.c_str());
        return false;
    }
    const int32_t limit = e_.options().recursionLimit();
    // Counts copies of the definition anywhere on the path. With a limit of 3 and three copies of
    // A already above, a fourth is refused.
    if (path.countAncestorModules(m->DefName) >= limit) {
        TN_ISSUE(RecursionLimitExceeded, inst->locationText().c_str(), inst->DefName.c_str(), static_cast<int>(limit));
        return false;
    }
    // Below the top level a module copy is known by its instance.
    if (m->Parent && !m->Parent->isRoot()) {
        m->setLocation(inst->location());
        m->Name = inst->Name;
    }
    return true;
}

// ---------------------------------------------------------------- overrides

void Tn_VerilogInstanceBuilder::overrideParameters(Tn_VerilogModuleInstance* inst) {
    Tn_VerilogModule* m = inst->Module;
    // With no module or no assignments the function returns before the scope push, so no pop is
    // owed.
    if (!m || inst->ParamAssignment.empty()) return;
    Tn_VerilogElabContext& ctx = e_.context();
    // Values are written in the instance's scope and copied there.
    ctx.pushScope(inst->Parent);
    auto override = [&ctx](Tn_VerilogParameter* p, Tn_VerilogParamAssignment* a) {
        if (!a->Value) return;
        // A null value, or an elaboration that yields null, leaves the parameter's OverrideExpr as
        // it was.
        if (Tn_VerilogExpression* v = a->Value->elaborateInParameter(ctx)) p->OverrideExpr = v;
    };
    if (inst->ParamAssignment.front()->NamedParamAssignmentFlag) {
        std::unordered_set<Tn_Symbol> seen(100);
        for (Tn_VerilogParamAssignment* a : inst->ParamAssignment) {
            // Names enter seen only after a successful override, so a second assignment to an
            // unknown or local name gets its own not-found or local message rather than a repeat
            // message.
            if (seen.count(a->Name)) {
                TN_ISSUE(ParameterAssignedTwice, a->locationText().c_str(), a->Name.c_str(), m->DefName.c_str());
                continue;
            }
            Tn_VerilogParameter* p = nullptr;
            // Linear search; the first parameter with the name wins.
            for (Tn_VerilogParameter* q : m->Parameter)
                if (q->Name == a->Name) {
                    p = q;
                    break;
                }
            if (!p) {
                // -G values name parameters of whichever top-level module has them.
                if (!a->CmdLineParamAssignmentFlag)
                    TN_ISSUE(ParameterNotInModule, a->locationText().c_str(), a->Name.c_str(), m->DefName.c_str());
                continue;
            }
            if (p->LocalFlag) {
                TN_ISSUE(LocalParameterOverridden, a->locationText().c_str(), a->Name.c_str(), m->DefName.c_str());
                continue;
            }
            override(p, a);
            seen.insert(a->Name);
        }
    } else {
        // Local parameters take no position.
        size_t next = 0;
        // Positions skip local parameters. Example: parameters W, local L, D with assignments (8,
        // 4) give W 8 and D 4, and each assignment's Name is rewritten to W and D.
        for (Tn_VerilogParameter* p : m->Parameter) {
            if (p->LocalFlag) continue;
            if (next == inst->ParamAssignment.size()) break;
            Tn_VerilogParamAssignment* a = inst->ParamAssignment[next++];
            a->Name = p->Name;
            override(p, a);
        }
        // Assignments left over after the last non-local parameter are reported once for the
        // instance.
        if (next < inst->ParamAssignment.size())
            TN_ISSUE(TooManyParameterAssignments, inst->locationText().c_str(), inst->Name.c_str(), m->DefName.c_str());
    }
    ctx.popScope();
}
