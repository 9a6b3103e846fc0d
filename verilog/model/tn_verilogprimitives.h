// Primitives: gate and user-defined primitive instances and their arrays,
// terminal connections, and the definitions of user-defined primitives with
// their tables. Fields and bases come from tn_verilognodes.def
// (TN_NODE_BODY); the descriptions and lookups written here are implemented
// in verilog/model/tn_verilogscope.cpp, the checks in
// verilog/check/tn_verilogprimitive.cpp.
#ifndef TARN_TN_VERILOGPRIMITIVES_H
#define TARN_TN_VERILOGPRIMITIVES_H

#include <cstdint>

#include "tarn/port_stringbase.h"
#include "verilog/model/tn_veriloginstances.h"
#include "verilog/model/tn_verilognodebody.h"
#include "verilog/model/tn_verilogscopes.h"

class Tn_VerilogUdpDefn : public Tn_VerilogRegion {
    TN_NODE_BODY(UdpDefn)
public:
    Port_String describe() const override;
    // The declarations: inputs, one output, the output a reg exactly when
    // the table is sequential.
    Tn_VerilogTypePtr check(Tn_VerilogElabContext& ctx) override;
    // Its input declarations (one per input port).
    int32_t inputCount() const;
};

class Tn_VerilogPrimitive : public Tn_VerilogScope {
    TN_NODE_BODY(Primitive)
public:
    Port_String describe() const override;
    // Each terminal for its direction; a UDP instance also for the number
    // of its definition's ports.
    Tn_VerilogTypePtr check(Tn_VerilogElabContext& ctx) override;
};

class Tn_VerilogPrimitiveArray : public Tn_VerilogInstanceArray {
    TN_NODE_BODY(PrimitiveArray)
public:
    Port_String describe() const override;
    Tn_VerilogDeclaration* element(int32_t index) const override;
};

class Tn_VerilogTermConnection : public Tn_VerilogNode {
    TN_NODE_BODY(TermConnection)
public:
    // A legal value for an input, a net lvalue otherwise; checked in the
    // scope the check's context is in.
    Tn_VerilogTypePtr check(Tn_VerilogElabContext& ctx);
};
class Tn_VerilogTableEntry : public Tn_VerilogNode { TN_NODE_BODY(TableEntry) };

#endif
