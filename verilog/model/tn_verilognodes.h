// Every node class of the design model, for what needs them all (factory,
// visitor, parser, library reader). A .cpp file that needs only some
// families includes their headers instead, so that a change to the members
// of one family does not recompile the rest.
#ifndef TARN_TN_VERILOGNODES_H
#define TARN_TN_VERILOGNODES_H

#include "verilog/model/tn_verilogcorenodes.h"
#include "verilog/model/tn_verilogdeclarations.h"
#include "verilog/model/tn_verilogexpressions.h"
#include "verilog/model/tn_veriloggenerates.h"
#include "verilog/model/tn_veriloginstances.h"
#include "verilog/model/tn_verilogprimitives.h"
#include "verilog/model/tn_verilogscopes.h"
#include "verilog/model/tn_verilogspecify.h"
#include "verilog/model/tn_verilogstatements.h"
#include "verilog/model/tn_verilogtypedefs.h"

// Every class of tn_verilognodes.def has its class text in one of the
// family headers above, made with TN_NODE_BODY of its own name.
#define TN_NODE(Name, Base, Kind, Fields)                                                  \
    static_assert(Tn_Verilog##Name::TYPE == Tn_Verilog::Name,                              \
                  "Tn_Verilog" #Name " needs its class text, TN_NODE_BODY(" #Name "), in a family header");
#include "verilog/model/tn_verilognodes.def"
#undef TN_NODE

// forEachField of n's own class, type being n's: one switch per node
// instead of one virtual call per field.
template <class V>
void tnForEachField(Tn_VerilogNode& n, int32_t type, V& v) {
    switch (type) {
#define TN_NODE(Name, Base, Kind, Fields)                          \
    case Tn_Verilog::Name:                                         \
        static_cast<Tn_Verilog##Name&>(n).forEachField(v);         \
        return;
#include "verilog/model/tn_verilognodes.def"
#undef TN_NODE
    default: n.forEachField(v);
    }
}

// The same, asking n its type.
template <class V>
void tnForEachField(Tn_VerilogNode& n, V& v) {
    tnForEachField(n, n.nodeType(), v);
}

#endif
