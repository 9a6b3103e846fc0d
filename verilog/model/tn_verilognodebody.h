// What every family header of node classes starts from: the base class,
// the factory and visitor the generated members use, and TN_NODE_BODY.
// A node class is declared in tn_verilognodes.def (its base and fields) and
// written out in the header of its family (tn_verilogexpressions.h ...);
// tn_verilognodes.h includes every family.
#ifndef TARN_TN_VERILOGNODEBODY_H
#define TARN_TN_VERILOGNODEBODY_H

#include <cstdint>

#include "verilog/model/tn_verilognode.h"
#include "verilog/model/tn_verilognodedef.h"
#include "verilog/model/tn_verilognodefactory.h"
#include "verilog/model/tn_verilogvisitor.h"
#include "verilog/numeric/tn_verilogvector.h"

// TN_NODE_BASE_<Name> and TN_NODE_FIELDS_<Name> of every class, written
// from tn_verilognodes.def at build time (cmake/TarnNodes.cmake).
#include "verilog/model/tn_verilognodefields.h"

// The generated part of the class text of Tn_Verilog<Name>: the type, the
// fields of its .def entry and the per-class operations the generic
// machinery of Tn_VerilogNode needs. It opens with "public:" and leaves the
// class in a protected part, so hand-written members follow a "public:":
//
//     class Tn_VerilogBinaryOp : public Tn_VerilogOperation {
//         TN_NODE_BODY(BinaryOp)
//     public:
//         ...
//     };
//
// The base written in the class text must be the .def's: the constructor
// initialises Super, the .def's base, which compiles only when it is the
// direct base ("type 'Tn_VerilogX' is not a direct base of 'Tn_VerilogY'").
#define TN_NODE_BODY(Name) TN_NODE_BODY_(Name, TN_NODE_BASE_##Name, TN_NODE_FIELDS_##Name)
// (One more step, so that the base and fields expand before Base is pasted.)
#define TN_NODE_BODY_(Name, Base, Fields) TN_NODE_BODY_EXPANDED(Name, Base, Fields)
#define TN_NODE_BODY_EXPANDED(Name, Base, Fields)                                                     \
public:                                                                                               \
    typedef Tn_Verilog##Base Super;                                                                   \
    static const Tn_Verilog::NodeType TYPE = Tn_Verilog::Name;                                        \
    int32_t nodeType() const override { return TYPE; }                                                \
    uint32_t objectSize() const override { return sizeof(*this); }                                    \
    void accept(Tn_VerilogVisitor& v) override { v.visit##Name(this); }                               \
    void visitFields(Tn_VerilogFieldVisitor& v) override {                                            \
        Super::visitFields(v);                                                                        \
        TN_FOR_FIELDS(TN_VISIT_FIELD, Fields)                                                         \
    }                                                                                                 \
    template <class V>                                                                                \
    void forEachField(V& v) {                                                                         \
        Super::forEachField(v);                                                                       \
        TN_FOR_FIELDS(TN_VISIT_FIELD, Fields)                                                         \
    }                                                                                                 \
    TN_FOR_FIELDS(TN_DECLARE_FIELD, Fields)                                                           \
                                                                                                      \
protected:                                                                                            \
    friend class Tn_VerilogNodeFactory;                                                               \
    Tn_Verilog##Name() : Super() {}                                                                   \
    Tn_Verilog##Name(const Tn_Verilog##Name&) = default;                                              \
    Tn_VerilogNode* newCopy(Tn_VerilogNodeFactory& f) const override { return f.copyOf(*this); }

#endif
