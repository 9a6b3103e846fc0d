// Pass 2 and its retries: each defparam of a source scope is copied into
// the scope's copy and, when elaboration is recursive, applied at once to
// the parameter its target names. A target not found yet waits in the
// pending queue and is tried again in every iteration of the deferred loop;
// those never found are reported at the end.
#ifndef TARN_TN_VERILOGDEFPARAMRESOLVER_H
#define TARN_TN_VERILOGDEFPARAMRESOLVER_H

#include "verilog/elab/tn_veriloghierarchywalker.h"

class Tn_VerilogDefParam;
class Tn_VerilogElaboration;

class Tn_VerilogDefParamResolver : public Tn_VerilogHierarchyWalker {
public:
    explicit Tn_VerilogDefParamResolver(Tn_VerilogElaboration& e);
    Tn_VerilogDefParamResolver(Tn_VerilogElaboration& e, Tn_VerilogElabContext& ctx);

    // Tries every pending defparam again; those still not found stay pending.
    static void retryPending(Tn_VerilogElaboration& e);
    // "Target of defparam ... does not exist" for each one still pending.
    static void reportMissing(Tn_VerilogElaboration& e);

protected:
    bool enter(Tn_VerilogScope* newScope, Tn_VerilogScope* sourceScope) override;

private:
    // Applies d; false when its target does not exist (yet).
    static bool apply(Tn_VerilogElabContext& ctx, Tn_VerilogDefParam* d);

    Tn_VerilogElaboration& e_;
};

#endif
