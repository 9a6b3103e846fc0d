// Pass 3: the values of the parameters, computed once and kept (the
// parameters become fully resolved). The walk goes top down, so the value
// an override takes from the instance's scope is already final when the
// module copy below asks for it: no evaluation chain is as deep as the
// hierarchy.
#ifndef TARN_TN_VERILOGPARAMETEREVALUATOR_H
#define TARN_TN_VERILOGPARAMETEREVALUATOR_H

#include "verilog/elab/tn_veriloghierarchywalker.h"

class Tn_VerilogParameterEvaluator : public Tn_VerilogHierarchyWalker {
public:
    explicit Tn_VerilogParameterEvaluator(Tn_VerilogElabContext& ctx)
        : Tn_VerilogHierarchyWalker(ctx, Path::Innermost) {}

protected:
    bool enter(Tn_VerilogScope* newScope, Tn_VerilogScope* sourceScope) override;
};

#endif
