/*
 * Pass 3 walker: on entering each concurrent region it fixes the value of each parameter not yet
 * fully resolved. Other scopes pass through, and all children are visited.
 */
#include "verilog/elab/tn_verilogparameterevaluator.h"

#include "verilog/model/tn_verilogdeclarations.h"
#include "verilog/model/tn_verilogscopes.h"

bool Tn_VerilogParameterEvaluator::enter(Tn_VerilogScope* newScope, Tn_VerilogScope*) {
    if (Tn_VerilogConcurrentRegion* r = Tn_VerilogNode::cast<Tn_VerilogConcurrentRegion>(newScope))
        for (Tn_VerilogParameter* p : r->Parameter)
            if (!p->FullyResolvedFlag) p->fixValue();
    return true;
}
