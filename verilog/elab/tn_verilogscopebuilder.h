// Pass 1: fills elaborated scopes from their sources, walking down as it
// goes. A module copy or generate scope receives copies of the
// declarations, ports, parameters, tasks, functions, processes, continuous
// assignments, gates and specify items of its source; each instance is made
// and, when admitted, its module copy is filled the same way before the
// next instance is made; generate regions become scopes. Instance arrays,
// gate arrays and generate statements wait for the deferred loop: the scope
// is recorded for it. A module copy's parameter values are applied when
// the walk leaves it.
#ifndef TARN_TN_VERILOGSCOPEBUILDER_H
#define TARN_TN_VERILOGSCOPEBUILDER_H

#include "verilog/elab/tn_veriloghierarchywalker.h"
#include "verilog/elab/tn_veriloginstancebuilder.h"

class Tn_VerilogConcurrentRegion;
class Tn_VerilogElaboration;

class Tn_VerilogScopeBuilder : public Tn_VerilogHierarchyWalker {
public:
    explicit Tn_VerilogScopeBuilder(Tn_VerilogElaboration& e);
    Tn_VerilogScopeBuilder(Tn_VerilogElaboration& e, Tn_VerilogElabContext& ctx);

    Tn_VerilogInstanceBuilder& instances() { return instances_; }

protected:
    bool enter(Tn_VerilogScope* newScope, Tn_VerilogScope* sourceScope) override;
    void leave(Tn_VerilogScope* newScope, Tn_VerilogScope* sourceScope) override;
    // The children are made here, one at a time, from the source's instances
    // and generate regions.
    bool nextChild(Tn_VerilogScope* newScope, Tn_VerilogScope* sourceScope, Cursor& cursor,
                   Tn_VerilogScope*& childNew, Tn_VerilogScope*& childSource) override;

private:
    // Copies the items of source into target (both regions of one kind).
    void copyItems(Tn_VerilogConcurrentRegion* target, Tn_VerilogConcurrentRegion* source);

    Tn_VerilogElaboration& e_;
    Tn_VerilogInstanceBuilder instances_;
};

#endif
