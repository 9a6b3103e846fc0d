// Primitives: gate and user-defined primitive instances and their arrays,
// terminal connections, and the definitions of user-defined primitives with
// their tables. Fields and bases come from tn_verilognodes.def
// (TN_NODE_BODY); the members written here are implemented in
// verilog/model/tn_verilogscope.cpp.
#ifndef TARN_TN_VERILOGPRIMITIVES_H
#define TARN_TN_VERILOGPRIMITIVES_H

#include <cstdint>

#include "tarn/port_stringbase.h"
#include "verilog/model/tn_veriloginstances.h"
#include "verilog/model/tn_verilognodebody.h"
#include "verilog/model/tn_verilogscopes.h"

class Tn_VerilogUdpDefn : public Tn_VerilogRegion { TN_NODE_BODY(UdpDefn) };
class Tn_VerilogPrimitive : public Tn_VerilogScope { TN_NODE_BODY(Primitive) };

class Tn_VerilogPrimitiveArray : public Tn_VerilogInstanceArray {
    TN_NODE_BODY(PrimitiveArray)
public:
    Port_String describe() const override;
    Tn_VerilogDeclaration* element(int32_t index) const override;
};

class Tn_VerilogTermConnection : public Tn_VerilogNode { TN_NODE_BODY(TermConnection) };
class Tn_VerilogTableEntry : public Tn_VerilogNode { TN_NODE_BODY(TableEntry) };

#endif
