// The final check of an elaborated design: declarations, parameters,
// generate statements, instances, port connections, primitives and specify
// items of every scope.
// Module copies of one definition with the same parameter values declare
// the same things, so their declarations are checked once (a netlist of a
// million cells checks each cell's declarations once, and reports a
// problem in them once).
#ifndef TARN_TN_VERILOGDESIGNCHECKER_H
#define TARN_TN_VERILOGDESIGNCHECKER_H

#include <unordered_set>

#include "tarn/port_stringbase.h"
#include "verilog/elab/tn_veriloghierarchywalker.h"

class Tn_VerilogConcurrentRegion;
class Tn_VerilogModule;
class Tn_VerilogPrimitive;
class Tn_VerilogUdpDefn;

class Tn_VerilogDesignChecker : public Tn_VerilogHierarchyWalker {
public:
    using Tn_VerilogHierarchyWalker::Tn_VerilogHierarchyWalker;

protected:
    bool enter(Tn_VerilogScope* newScope, Tn_VerilogScope* sourceScope) override;

private:
    // The definition and parameter values of a module copy, as text.
    static Port_String signature(const Tn_VerilogModule* m, const Tn_VerilogScope* source);
    void checkDeclarations(Tn_VerilogConcurrentRegion* r);
    void checkPrimitive(Tn_VerilogPrimitive* p);
    void checkPrimitives(Tn_VerilogConcurrentRegion* r);
    void checkSpecify(Tn_VerilogModule* m);

    std::unordered_set<Port_String> checked_;
    // Parsed UDP definitions whose copy was checked.
    std::unordered_set<const Tn_VerilogUdpDefn*> udpsChecked_;
};

#endif
