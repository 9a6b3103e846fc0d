// Pass 4: the connections of every instance are attached to the ports of
// its module copy, by order or by name; an instance array's connections are
// tested against the ports of its elements and distributed over them, the
// first element taking the most significant slice.
#ifndef TARN_TN_VERILOGPORTCONNECTOR_H
#define TARN_TN_VERILOGPORTCONNECTOR_H

#include <cstdint>

#include "verilog/elab/tn_veriloghierarchywalker.h"

class Tn_VerilogElaboration;
class Tn_VerilogExpression;
class Tn_VerilogModuleArray;
class Tn_VerilogModuleInstance;
class Tn_VerilogPort;

class Tn_VerilogPortConnector : public Tn_VerilogHierarchyWalker {
public:
    explicit Tn_VerilogPortConnector(Tn_VerilogElaboration& e);

protected:
    bool enter(Tn_VerilogScope* newScope, Tn_VerilogScope* sourceScope) override;

private:
    void connectInstance(Tn_VerilogModuleInstance* inst);
    void connectArray(Tn_VerilogModuleArray* array);

    Tn_VerilogElaboration& e_;
};

#endif
