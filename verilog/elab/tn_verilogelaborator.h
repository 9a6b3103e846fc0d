// Design elaboration: from the unelaborated container (one instance per
// top-level unit) to a new design whose root holds the elaborated
// hierarchy. The passes run in a fixed order, each only while no error has
// been issued: pass 1 (scopes and instances), pass 2 (defparams), pass 3
// (parameter values), the deferred loop (instance arrays and generate
// constructs, with defparams and parameters of what they make), pass 4
// (port connections), the final check; then, on request, timestamp
// propagation, and the reclamation of nodes the design does not reach.
#ifndef TARN_TN_VERILOGELABORATOR_H
#define TARN_TN_VERILOGELABORATOR_H

#include <memory>

class Tn_DesignUnitLocator;
class Tn_VerilogDesign;

class Tn_VerilogElaborator {
public:
    // The elaborated design, owned by the caller, returned even when errors
    // were reported (the caller decides whether to keep it).
    static std::unique_ptr<Tn_VerilogDesign> elaborate(Tn_VerilogDesign& container, Tn_DesignUnitLocator* locator,
                                                       bool recursive);
};

#endif
