// Type definitions: what a declaration of nets, regs, integer, time and real
// variables and events declares its objects as. Fields and bases come from
// tn_verilognodes.def (TN_NODE_BODY); the members written here are
// implemented in verilog/check/tn_verilogtypedef.cpp.
#ifndef TARN_TN_VERILOGTYPEDEFS_H
#define TARN_TN_VERILOGTYPEDEFS_H

#include <cstdint>

#include "tarn/port_stringbase.h"
#include "verilog/model/tn_verilogcorenodes.h"
#include "verilog/model/tn_verilognodebody.h"
#include "verilog/model/tn_verilogtype.h"

class Tn_VerilogElabContext;
class Tn_VerilogIODeclaration;

class Tn_VerilogTypeDef : public Tn_VerilogNode {
    TN_NODE_BODY(TypeDef)
public:
    // Checks the range and delay; void, or the error type after a message.
    virtual Tn_VerilogTypePtr check(Tn_VerilogElabContext& ctx);
    // The properties of the type (1 bit, unsigned, ... unless a class says
    // otherwise); Tn_VerilogDeclaration answers the same questions.
    virtual uint32_t width() const { return 1; }
    virtual bool isSigned() const { return false; }
    virtual bool isReal() const { return false; }
    virtual bool hasFixedSize() const { return true; }
    virtual bool isNet() const { return false; }
    virtual bool isVariable() const { return false; }
    // "wire", "vector reg", "integer variable", "event".
    virtual Port_String describe() const { return Port_String(); }
    virtual Tn_VerilogTypePtr type() const { return Tn_VerilogType::createUnknown(); }
    // The vector range, or null.
    virtual Tn_VerilogRange* range() const { return nullptr; }
    // Declared bounds; false without a range that evaluates.
    virtual bool bounds(int32_t& msb, int32_t& lsb) const;
    // What a port redeclared by this type definition becomes, for messages.
    enum RedeclarationKind { AsNet, AsReg, AsInteger, AsTime, AsReal, AsEvent };
    virtual RedeclarationKind redeclarationKind() const { return AsNet; }
    // The port redeclaration checks, one per direction; false after a message.
    bool checkOutputRedeclaration(Tn_VerilogIODeclaration& port, bool asArray);
    bool checkInoutRedeclaration(Tn_VerilogIODeclaration& port, bool asArray);
    bool checkInputRedeclaration(Tn_VerilogIODeclaration& port, bool asArray);
};

class Tn_VerilogSignal : public Tn_VerilogTypeDef {
    TN_NODE_BODY(Signal)
public:
    Tn_VerilogTypePtr check(Tn_VerilogElabContext& ctx) override;
    uint32_t width() const override;
    bool isSigned() const override { return SignedFlag; }
    bool hasFixedSize() const override;
    Tn_VerilogTypePtr type() const override;
    bool bounds(int32_t& msb, int32_t& lsb) const override;
    Tn_VerilogRange* range() const override { return Range; }
};

class Tn_VerilogNet : public Tn_VerilogSignal {
    TN_NODE_BODY(Net)
public:
    Tn_VerilogTypePtr check(Tn_VerilogElabContext& ctx) override;
    bool isNet() const override { return true; }
    Port_String describe() const override;
    RedeclarationKind redeclarationKind() const override { return AsNet; }
};

class Tn_VerilogReg : public Tn_VerilogSignal {
    TN_NODE_BODY(Reg)
public:
    bool isVariable() const override { return true; }
    Port_String describe() const override;
    RedeclarationKind redeclarationKind() const override { return AsReg; }
};

class Tn_VerilogVarType : public Tn_VerilogTypeDef {
    TN_NODE_BODY(VarType)
public:
    bool isVariable() const override { return true; }
    Tn_VerilogTypePtr type() const override;
    bool bounds(int32_t& msb, int32_t& lsb) const override;
};

class Tn_VerilogIntegerVar : public Tn_VerilogVarType {
    TN_NODE_BODY(IntegerVar)
public:
    uint32_t width() const override { return 32; }
    bool isSigned() const override { return true; }
    Port_String describe() const override { return "integer variable"; }
    RedeclarationKind redeclarationKind() const override { return AsInteger; }
};

class Tn_VerilogTimeVar : public Tn_VerilogVarType {
    TN_NODE_BODY(TimeVar)
public:
    uint32_t width() const override { return 64; }
    Port_String describe() const override { return "time variable"; }
    RedeclarationKind redeclarationKind() const override { return AsTime; }
};

class Tn_VerilogRealVar : public Tn_VerilogVarType {
    TN_NODE_BODY(RealVar)
public:
    uint32_t width() const override { return 64; }
    bool isSigned() const override { return true; }
    bool isReal() const override { return true; }
    Port_String describe() const override { return "real variable"; }
    RedeclarationKind redeclarationKind() const override { return AsReal; }
};

class Tn_VerilogEvent : public Tn_VerilogTypeDef {
    TN_NODE_BODY(Event)
public:
    Port_String describe() const override { return "event"; }
    Tn_VerilogTypePtr type() const override { return Tn_VerilogType::createEvent(); }
    RedeclarationKind redeclarationKind() const override { return AsEvent; }
};

#endif
