// Module instances: single instances and instance arrays, what they connect
// (ports, parameter values, library references), and defparams. Fields and
// bases come from tn_verilognodes.def (TN_NODE_BODY); the members written
// here are implemented in verilog/model/tn_verilogscope.cpp.
#ifndef TARN_TN_VERILOGINSTANCES_H
#define TARN_TN_VERILOGINSTANCES_H

#include <cstdint>

#include "tarn/port_stringbase.h"
#include "verilog/model/tn_verilogcorenodes.h"
#include "verilog/model/tn_verilogdeclarations.h"
#include "verilog/model/tn_verilognodebody.h"
#include "verilog/model/tn_verilogscopes.h"
#include "verilog/model/tn_verilogtype.h"

class Tn_VerilogInstanceArray : public Tn_VerilogScopeArray {
    TN_NODE_BODY(InstanceArray)
public:
    Tn_VerilogDeclaration* findDeclaration(const Tn_Symbol& name) const override;
};

class Tn_VerilogModuleArray : public Tn_VerilogInstanceArray {
    TN_NODE_BODY(ModuleArray)
public:
    Port_String describe() const override;
    Tn_VerilogDeclaration* element(int32_t index) const override;
};

class Tn_VerilogModuleInstance : public Tn_VerilogDeclaration {
    TN_NODE_BODY(ModuleInstance)
public:
    Port_String describe() const override;
    Tn_VerilogTypePtr type() const override;
    Tn_VerilogScope* denotedScope() override;
    // Without a module copy to carry the port checks (a stub), each
    // connection is checked as an expression of the instance's scope.
    Tn_VerilogTypePtr check(Tn_VerilogElabContext& ctx) override;
};

class Tn_VerilogDefParam : public Tn_VerilogAttributedNode { TN_NODE_BODY(DefParam) };
class Tn_VerilogUselibRef : public Tn_VerilogAttributedNode { TN_NODE_BODY(UselibRef) };
class Tn_VerilogPortConnection : public Tn_VerilogAttributedNode { TN_NODE_BODY(PortConnection) };
class Tn_VerilogParamAssignment : public Tn_VerilogNode { TN_NODE_BODY(ParamAssignment) };

#endif
