/*
 * Creates Verilog nodes and registers each one in the node table given to the factory. The
 * generated createX members, one per TN_NODE entry in tn_verilognodes.def, build concrete classes
 * through make and return null for abstract ones. create maps a type number to the matching
 * createX.
 */
#include "verilog/model/tn_verilognodefactory.h"

#include "verilog/model/tn_verilognodes.h"

template <class T>
T* Tn_VerilogNodeFactory::make(const Tn_Location& location) {
    static_assert(alignof(T) <= Tn_Node::kNodeAlignment, "node storage is 8-byte aligned");
    T* n = new T;
    n->setLocation(location);
    table_.add(n);
    return n;
}

// Abstract classes get no creation operation that works: asking for one is a
// caller's mistake, answered with null.
#define TN_CREATE_1(Name) \
    Tn_Verilog##Name* Tn_VerilogNodeFactory::create##Name(const Tn_Location& l) { return make<Tn_Verilog##Name>(l); }
#define TN_CREATE_0(Name) \
    Tn_Verilog##Name* Tn_VerilogNodeFactory::create##Name(const Tn_Location&) { return nullptr; }
// TN_IS_CONCRETE turns the kind into 1 or 0, which picks TN_CREATE_1 or TN_CREATE_0.
#define TN_NODE(Name, Base, Kind, Fields) BOOST_PP_CAT(TN_CREATE_, TN_IS_CONCRETE(Kind))(Name)
#include "verilog/model/tn_verilognodes.def"
#undef TN_NODE

Tn_VerilogNode* Tn_VerilogNodeFactory::create(int32_t type, const Tn_Location& location) {
    switch (type) {
#define TN_NODE(Name, Base, Kind, Fields) \
    case Tn_Verilog::Name: return create##Name(location);
#include "verilog/model/tn_verilognodes.def"
#undef TN_NODE
    default: return nullptr;
    }
}
