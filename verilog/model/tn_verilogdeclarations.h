// Declarations: the named things of a scope (Tn_VerilogDeclaration, the base
// of the scopes too), and the objects among them (genvars, parameters,
// specparams, variables, ports). Fields and bases come from
// tn_verilognodes.def (TN_NODE_BODY); the members written here are
// implemented in verilog/check/tn_verilogdeclaration.cpp and
// tn_verilogiodeclaration.cpp.
#ifndef TARN_TN_VERILOGDECLARATIONS_H
#define TARN_TN_VERILOGDECLARATIONS_H

#include <cstdint>

#include "tarn/port_stringbase.h"
#include "verilog/model/tn_verilogcorenodes.h"
#include "verilog/model/tn_verilogmembertypes.h"
#include "verilog/model/tn_verilognodebody.h"
#include "verilog/model/tn_verilogtype.h"
#include "verilog/numeric/tn_verilogvalue.h"

class Tn_VerilogElabContext;
class Tn_VerilogExpression;
class Tn_VerilogScope;
class Tn_VerilogTypeDef;

class Tn_VerilogDeclaration : public Tn_VerilogAttributedNode {
    TN_NODE_BODY(Declaration)
public:
    Port_String name() const { return Name.str(); }
    // The name under the nearest enclosing generate scope or scope array.
    virtual Port_String localPath() const;
    // Dotted path from the root's children down.
    virtual Port_String fullPath() const;
    // The name a path shows: "u[3]" for the element of index 3 of an array
    // of instances or generate scopes (whose elements all bear the array's
    // name), else the name.
    Port_String pathName() const;
    // Text for messages: "parameter 'p'", "vector reg 'r'", "task 't'".
    virtual Port_String describe() const;
    // The type a name denoting this declaration has.
    virtual Tn_VerilogTypePtr type() const;
    // Parameters, specparams and genvars.
    virtual bool isConstant() const { return false; }
    // Constant value (declared bounds kept); null when not a constant or not computable.
    virtual Tn_VerilogValuePtr value() const;
    // The properties of the type definition (1 bit, unsigned, ... for
    // declarations without one); Tn_VerilogTypeDef answers the same questions.
    virtual uint32_t width() const { return 1; }
    virtual bool isSigned() const { return false; }
    virtual bool isReal() const { return false; }
    virtual bool hasFixedSize() const { return true; }
    virtual bool isNet() const { return false; }
    virtual bool isVariable() const { return false; }
    // Whether a plain reference may be assigned as a net / a variable.
    virtual bool isNetLValue() const { return false; }
    virtual bool isVarLValue() const { return false; }
    // Declared bit bounds for selects; false when there are none known.
    virtual bool bounds(int32_t& msb, int32_t& lsb) const;
    // The scope the declaration stands for in a hierarchical name (a module
    // instance: its module); null when it is none.
    virtual Tn_VerilogScope* denotedScope() { return nullptr; }
};

// Objects forward their properties to their type definition.
class Tn_VerilogObject : public Tn_VerilogDeclaration {
    TN_NODE_BODY(Object)
public:
    // The type definition in force (a port's is its redeclaration's).
    virtual Tn_VerilogTypeDef* typeDef() const;
    Tn_VerilogTypePtr check(Tn_VerilogElabContext& ctx) override;
    Port_String describe() const override;
    Tn_VerilogTypePtr type() const override;
    uint32_t width() const override;
    bool isSigned() const override;
    bool isReal() const override;
    bool hasFixedSize() const override;
    bool isNet() const override;
    bool isVariable() const override;
    bool isNetLValue() const override { return isNet(); }
    bool isVarLValue() const override { return isVariable(); }
    bool bounds(int32_t& msb, int32_t& lsb) const override;
    // Resolves the names of the type definition's range from the scope.
    void prepare() const;
};

class Tn_VerilogGenVar : public Tn_VerilogObject {
    TN_NODE_BODY(GenVar)
public:
    Port_String describe() const override;
    Tn_VerilogTypePtr type() const override;
    bool isConstant() const override { return true; }
    // The current value while the genvar is valid (its loop runs), else null.
    Tn_VerilogValuePtr value() const override;
    uint32_t width() const override { return 32; }
    bool isSigned() const override { return true; }
    bool isReal() const override { return false; }
    bool hasFixedSize() const override { return true; }
    bool isNet() const override { return false; }
    bool isVariable() const override { return false; }
    bool isNetLValue() const override { return false; }
    bool isVarLValue() const override { return false; }
    bool bounds(int32_t& msb, int32_t& lsb) const override;
};

// Parameters and specparams: typed by their declaration, sized by their value
// when they have neither type nor range.
class Tn_VerilogParameter : public Tn_VerilogObject {
    TN_NODE_BODY(Parameter)
public:
    Tn_VerilogTypePtr check(Tn_VerilogElabContext& ctx) override;
    Port_String describe() const override;
    Tn_VerilogTypePtr type() const override;
    bool isConstant() const override { return true; }
    Tn_VerilogValuePtr value() const override;
    uint32_t width() const override;
    bool isSigned() const override;
    bool isReal() const override;
    bool hasFixedSize() const override;
    bool isNet() const override { return false; }
    bool isVariable() const override { return false; }
    bool isNetLValue() const override { return false; }
    bool isVarLValue() const override { return false; }
    bool bounds(int32_t& msb, int32_t& lsb) const override;
    // The expression in force: the override when there is one.
    Tn_VerilogExpression* valueExpression() const;
    // Computes the value once more and keeps it from now on: the parameter
    // is fully resolved (elaboration, after its overrides are in place).
    void fixValue();

private:
    mutable Tn_VerilogParamValueState valueState_;
};

class Tn_VerilogSpecParam : public Tn_VerilogObject {
    TN_NODE_BODY(SpecParam)
public:
    Tn_VerilogTypePtr check(Tn_VerilogElabContext& ctx) override;
    Port_String describe() const override;
    Tn_VerilogTypePtr type() const override;
    bool isConstant() const override { return true; }
    Tn_VerilogValuePtr value() const override;
    uint32_t width() const override;
    bool isSigned() const override;
    bool isReal() const override;
    bool hasFixedSize() const override;
    bool isNet() const override { return false; }
    bool isVariable() const override { return false; }
    bool isNetLValue() const override { return false; }
    bool isVarLValue() const override { return false; }
    bool bounds(int32_t& msb, int32_t& lsb) const override;
    // The expression in force (a specparam has no override).
    Tn_VerilogExpression* valueExpression() const;
    // The delay selection a min:typ:max value is read with (the run's option).
    int32_t delaySelection() const { return delaySelection_; }
    void setDelaySelection(int32_t s) { delaySelection_ = s; }

private:
    mutable Tn_VerilogParamValueState valueState_;
    int32_t delaySelection_ = 1;
};

class Tn_VerilogVariable : public Tn_VerilogObject { TN_NODE_BODY(Variable) };

class Tn_VerilogScalarVar : public Tn_VerilogVariable {
    TN_NODE_BODY(ScalarVar)
public:
    Tn_VerilogTypePtr check(Tn_VerilogElabContext& ctx) override;
};

class Tn_VerilogArrayVar : public Tn_VerilogVariable {
    TN_NODE_BODY(ArrayVar)
public:
    Tn_VerilogTypePtr check(Tn_VerilogElabContext& ctx) override;
    Port_String describe() const override;
    Tn_VerilogTypePtr type() const override;
    bool isNetLValue() const override { return false; }
    bool isVarLValue() const override { return false; }
};

class Tn_VerilogIODeclaration : public Tn_VerilogObject {
    TN_NODE_BODY(IODeclaration)
public:
    Tn_VerilogTypeDef* typeDef() const override;
    // The net or variable declaration of the same name in the scope, or null.
    Tn_VerilogVariable* redeclaration() const;
    Tn_VerilogTypePtr check(Tn_VerilogElabContext& ctx) override;
    Port_String describe() const override;
    Tn_VerilogTypePtr type() const override;
    uint32_t width() const override;
    bool isSigned() const override;
    bool bounds(int32_t& msb, int32_t& lsb) const override;
    // "input", "inout", "output".
    virtual const char* directionWord() const { return ""; }
    // The range in force: the redeclaration's when it has one.
    Tn_VerilogRange* effectiveRange() const;
};

class Tn_VerilogInput : public Tn_VerilogIODeclaration {
    TN_NODE_BODY(Input)
public:
    const char* directionWord() const override { return "input"; }
};

class Tn_VerilogInout : public Tn_VerilogIODeclaration {
    TN_NODE_BODY(Inout)
public:
    const char* directionWord() const override { return "inout"; }
};

class Tn_VerilogOutput : public Tn_VerilogIODeclaration {
    TN_NODE_BODY(Output)
public:
    const char* directionWord() const override { return "output"; }
};

class Tn_VerilogPort : public Tn_VerilogDeclaration {
    TN_NODE_BODY(Port)
public:
    Port_String describe() const override;
    // The width of the port expression (names resolved in the module); 0
    // for a port without one.
    uint32_t size() const;
    // The connection made from the instance (HiConn, in the scope of the
    // instance): legal for the direction, and of the port's size (a warning).
    Tn_VerilogTypePtr check(Tn_VerilogElabContext& ctx) override;
};

#endif
