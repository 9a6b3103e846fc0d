// Expressions: event expressions, operands (constants, names, selects,
// function calls) and operations, with their typing, sizing, constant
// evaluation and elaborated copies. Fields and bases come from
// tn_verilognodes.def (TN_NODE_BODY); the members written here are
// implemented in verilog/check/ (tn_verilogexpression.cpp for the defaults,
// one file per operand or operator family).
#ifndef TARN_TN_VERILOGEXPRESSIONS_H
#define TARN_TN_VERILOGEXPRESSIONS_H

#include <cstdint>

#include "tarn/port_stringbase.h"
#include "verilog/model/tn_verilogcorenodes.h"
#include "verilog/model/tn_verilogenums.h"
#include "verilog/model/tn_verilogmembertypes.h"
#include "verilog/model/tn_verilognodebody.h"
#include "verilog/model/tn_verilogtype.h"
#include "verilog/numeric/tn_verilogevalcontext.h"
#include "verilog/numeric/tn_verilogvalue.h"

class Tn_VerilogDeclaration;
class Tn_VerilogElabContext;
class Tn_VerilogFunction;
class Tn_VerilogScope;

// ------------------------------------------------------------------ events

class Tn_VerilogEventExpression : public Tn_VerilogAttributedNode {
    TN_NODE_BODY(EventExpression)
public:
    // The type the expression has for a use (Value, LValue, NetLValue,
    // VarLValue, PortLValue); the error type after a message.
    virtual Tn_VerilogTypePtr typeAs(Tn_VerilogElabContext& ctx, Tn_Verilog::ValueType use);
    Tn_VerilogTypePtr check(Tn_VerilogElabContext& ctx) override;
};

class Tn_VerilogEventOperation : public Tn_VerilogEventExpression { TN_NODE_BODY(EventOperation) };

class Tn_VerilogUnaryEventOp : public Tn_VerilogEventOperation {
    TN_NODE_BODY(UnaryEventOp)
public:
    Tn_VerilogTypePtr typeAs(Tn_VerilogElabContext& ctx, Tn_Verilog::ValueType use) override;
};

class Tn_VerilogEventOrOp : public Tn_VerilogEventOperation {
    TN_NODE_BODY(EventOrOp)
public:
    Tn_VerilogTypePtr typeAs(Tn_VerilogElabContext& ctx, Tn_Verilog::ValueType use) override;
};

// ------------------------------------------------------------- expressions

class Tn_VerilogExpression : public Tn_VerilogEventExpression {
    TN_NODE_BODY(Expression)
public:
    // An elaborated copy (slots 12, 17 to 19); null after a parameter or
    // specparam copy reported what may not appear there.
    Tn_VerilogExpression* elaborate(Tn_VerilogElabContext& ctx) { return elaborateCopy(ctx); }
    Tn_VerilogTypePtr checkLValue(Tn_VerilogElabContext& ctx) { return typeAs(ctx, Tn_Verilog::LValue); }
    Tn_VerilogTypePtr checkNetLValue(Tn_VerilogElabContext& ctx) { return typeAs(ctx, Tn_Verilog::NetLValue); }
    Tn_VerilogTypePtr checkVarLValue(Tn_VerilogElabContext& ctx) { return typeAs(ctx, Tn_Verilog::VarLValue); }
    // An operand's type for a use; the error type, silently, for a missing one.
    static Tn_VerilogTypePtr typeOf(Tn_VerilogExpression* e, Tn_VerilogElabContext& ctx,
                                    Tn_Verilog::ValueType use = Tn_Verilog::Value) {
        return e ? e->typeAs(ctx, use) : Tn_VerilogType::createError();
    }
    Tn_VerilogExpression* elaborateCopy(Tn_VerilogElabContext& ctx) { return copyAs(ctx, TN_COPY_PLAIN); }
    Tn_VerilogExpression* elaborateInParameter(Tn_VerilogElabContext& ctx) { return copyAs(ctx, TN_COPY_PARAMETER); }
    Tn_VerilogExpression* elaborateInSpecparam(Tn_VerilogElabContext& ctx) { return copyAs(ctx, TN_COPY_SPECPARAM); }
    // Accepts a value; expressions ignore it.
    virtual void setValue(const Tn_VerilogValuePtr&) {}
    // The declaration a plain reference denotes; null for everything else.
    virtual Tn_VerilogDeclaration* object() const { return nullptr; }
    // Constant value fitted to the context; null when not constant.
    virtual Tn_VerilogValuePtr evaluate(const Tn_VerilogEvalContext& ctx) const;
    // Self-determined constant value.
    Tn_VerilogValuePtr value() const { return evaluate(Tn_VerilogEvalContext()); }
    // Width when the context requires at least width bits.
    virtual uint32_t contextWidth(uint32_t width) const;
    virtual bool isReal() const { return false; }
    // Signed in a context of the given signedness.
    virtual bool isSigned(bool contextSigned) const;
    virtual bool isLiteral() const { return false; }
    virtual bool isConstant() const { return false; }
    virtual bool isLValue() const { return isNetLValue() || isVarLValue(); }
    virtual bool isNetLValue() const { return false; }
    virtual bool isVarLValue() const { return false; }
    // The copy of the three copy operations: operands by the same mode.
    virtual Tn_VerilogExpression* copyAs(Tn_VerilogElabContext& ctx, Tn_VerilogCopyMode mode);
    // The context of a context-determined operand: own width and sign,
    // unless the context is sized already.
    Tn_VerilogEvalContext operandContext(const Tn_VerilogEvalContext& ctx) const {
        return ctx.sizeItself ? ctx.sized(isSigned(ctx.isSigned), contextWidth(ctx.width)) : ctx;
    }

    // The bounds of a value: a vector's declared ones, else [width-1:0];
    // false for null and real values.
    static bool boundsOf(const Tn_VerilogValuePtr& v, int32_t& msb, int32_t& lsb);
    // Resolves every name in the expression that is not resolved yet, from
    // scope (for constants evaluated before anything checked them).
    void resolveNames(const Tn_VerilogScope* scope);
    // How the operand child is copied when this is copied by mode.
    virtual Tn_VerilogCopyMode operandCopyMode(const Tn_VerilogNode*, Tn_VerilogCopyMode mode) const { return mode; }

protected:
    // A member-wise copy made in ctx's unit whose expression children are
    // copied by operandCopyMode; null when any of them failed.
    Tn_VerilogExpression* copyWithOperands(Tn_VerilogElabContext& ctx, Tn_VerilogCopyMode mode);
    // Whether test holds for every expression child that is present.
    bool allOperands(bool (*test)(const Tn_VerilogExpression&)) const;
};

class Tn_VerilogOperand : public Tn_VerilogExpression {
    TN_NODE_BODY(Operand)
public:
    // Text for messages: "integer constant '1'", "name 'a'", "call to '$time'".
    virtual Port_String describe() const;
    // Declared bounds as values (an integer constant: 31 and 0); null when unknown.
    Tn_VerilogValuePtr msb() const;
    Tn_VerilogValuePtr lsb() const;
    // Declared bit bounds; false when unknown.
    virtual bool bounds(int32_t& msb, int32_t& lsb) const;
};

// --------------------------------------------------------------- constants

// Constants share everything but where their value comes from.
class Tn_VerilogConstant : public Tn_VerilogOperand {
    TN_NODE_BODY(Constant)
public:
    virtual Tn_VerilogValuePtr constantValue() const;
    // Width, sign and realness, known without making the value.
    struct Shape {
        uint32_t width;
        bool isSigned, isReal;
    };
    virtual Shape shape() const { return Shape{32, true, false}; }
    Tn_VerilogTypePtr typeAs(Tn_VerilogElabContext& ctx, Tn_Verilog::ValueType use) override;
    Tn_VerilogValuePtr evaluate(const Tn_VerilogEvalContext& ctx) const override;
    uint32_t contextWidth(uint32_t width) const override;
    bool isReal() const override;
    bool isSigned(bool contextSigned) const override;
    bool isLiteral() const override { return true; }
    bool isConstant() const override { return true; }
    Port_String describe() const override;
    bool bounds(int32_t& msb, int32_t& lsb) const override;
};

class Tn_VerilogIntegerConst : public Tn_VerilogConstant {
    TN_NODE_BODY(IntegerConst)
public:
    Tn_VerilogValuePtr constantValue() const override;
};

class Tn_VerilogVectorConst : public Tn_VerilogConstant {
    TN_NODE_BODY(VectorConst)
public:
    Tn_VerilogValuePtr constantValue() const override;
    Shape shape() const override { return Shape{Value.width(), Value.isSigned(), false}; }
    bool bounds(int32_t& msb, int32_t& lsb) const override;
};

class Tn_VerilogRealConst : public Tn_VerilogConstant {
    TN_NODE_BODY(RealConst)
public:
    Tn_VerilogValuePtr constantValue() const override;
    Shape shape() const override { return Shape{64, true, true}; }
};

// ------------------------------------------------------------------- names

// Names: resolution and the properties of what they denote.
class Tn_VerilogName : public Tn_VerilogOperand {
    TN_NODE_BODY(Name)
public:
    Tn_VerilogTypePtr typeAs(Tn_VerilogElabContext& ctx, Tn_Verilog::ValueType use) override;
    Tn_VerilogExpression* copyAs(Tn_VerilogElabContext& ctx, Tn_VerilogCopyMode mode) override;
    Tn_VerilogDeclaration* object() const override { return declaration(); }
    Tn_VerilogValuePtr evaluate(const Tn_VerilogEvalContext& ctx) const override;
    uint32_t contextWidth(uint32_t width) const override;
    bool isReal() const override;
    bool isSigned(bool contextSigned) const override;
    bool isConstant() const override;
    bool isNetLValue() const override;
    bool isVarLValue() const override;
    Port_String describe() const override;
    bool bounds(int32_t& msb, int32_t& lsb) const override;
    // Resolves from start (an upward search) and records the result.
    virtual Tn_VerilogDeclaration* resolve(const Tn_VerilogScope* start);
    // Forgets what the name and its parts resolved to, so that it resolves
    // afresh (a defparam target tried again once more of the design exists).
    void forgetResolution();
    // The resolved declaration; null when unresolved.
    virtual Tn_VerilogDeclaration* declaration() const { return nullptr; }
    // Whether resolving again would change nothing (a simple name knows
    // without looking its declaration up).
    virtual bool isResolved() const { return declaration() != nullptr; }
    // The declaration as one kind (Tn_VerilogTask, Tn_VerilogParameter ...), or null.
    template <class T>
    T* declarationAs() const {
        return Tn_VerilogNode::cast<T>(declaration());
    }
    // The name as written ("a", "top.u1.w", "g[2].x").
    virtual Port_String nameText() const { return Port_String(); }
    // Whether the name stands for the result variable of the function d
    // (d's own name used inside d).
    virtual bool isFunctionResult(const Tn_VerilogDeclaration*) const { return false; }
};

class Tn_VerilogSimpleName : public Tn_VerilogName {
    TN_NODE_BODY(SimpleName)
public:
    Tn_VerilogDeclaration* resolve(const Tn_VerilogScope* start) override;
    bool isFunctionResult(const Tn_VerilogDeclaration* d) const override;
    Tn_VerilogDeclaration* declaration() const override;
    // Once its scope is recorded, resolve() only looks the name up there.
    bool isResolved() const override;
    Port_String nameText() const override { return Name.str(); }
};

class Tn_VerilogHierarchicalName : public Tn_VerilogName {
    TN_NODE_BODY(HierarchicalName)
public:
    // A prefix is copied plainly: it names a scope, not a value.
    Tn_VerilogCopyMode operandCopyMode(const Tn_VerilogNode* child, Tn_VerilogCopyMode mode) const override;
    // The scope the name denotes, resolved relative to start; recorded.
    virtual Tn_VerilogScope* resolveScope(const Tn_VerilogScope* start);
    // The scope the (resolved) name denotes.
    virtual Tn_VerilogScope* scope() const;
};

class Tn_VerilogScopeName : public Tn_VerilogHierarchicalName {
    TN_NODE_BODY(ScopeName)
public:
    Tn_VerilogDeclaration* resolve(const Tn_VerilogScope* start) override;
    Tn_VerilogDeclaration* declaration() const override;
    Tn_VerilogScope* resolveScope(const Tn_VerilogScope* start) override;
    Tn_VerilogScope* scope() const override;
    Port_String nameText() const override { return Name.str(); }
};

class Tn_VerilogSelectedName : public Tn_VerilogHierarchicalName {
    TN_NODE_BODY(SelectedName)
public:
    Tn_VerilogDeclaration* resolve(const Tn_VerilogScope* start) override;
    Tn_VerilogDeclaration* declaration() const override;
    Port_String nameText() const override;
};

class Tn_VerilogIndexedName : public Tn_VerilogHierarchicalName {
    TN_NODE_BODY(IndexedName)
public:
    Tn_VerilogDeclaration* resolve(const Tn_VerilogScope* start) override;
    Tn_VerilogDeclaration* declaration() const override;
    Port_String nameText() const override;
    // The element the constant index selects, or null.
    Tn_VerilogDeclaration* elementOf(const Tn_VerilogScope* array) const;
};

// ----------------------------------------------------------------- selects

// Selects: one operand; bit, part and indexed part-selects are unsigned.
class Tn_VerilogBitSelect : public Tn_VerilogOperand {
    TN_NODE_BODY(BitSelect)
public:
    Tn_VerilogTypePtr typeAs(Tn_VerilogElabContext& ctx, Tn_Verilog::ValueType use) override;
    Tn_VerilogValuePtr evaluate(const Tn_VerilogEvalContext& ctx) const override;
    uint32_t contextWidth(uint32_t width) const override;
    bool isConstant() const override;
    bool isNetLValue() const override;
    bool isVarLValue() const override;
    Port_String describe() const override;
    bool isSigned(bool) const override { return false; }
};

class Tn_VerilogPartSelect : public Tn_VerilogOperand {
    TN_NODE_BODY(PartSelect)
public:
    Tn_VerilogTypePtr typeAs(Tn_VerilogElabContext& ctx, Tn_Verilog::ValueType use) override;
    Tn_VerilogValuePtr evaluate(const Tn_VerilogEvalContext& ctx) const override;
    uint32_t contextWidth(uint32_t width) const override;
    bool isConstant() const override;
    bool isNetLValue() const override;
    bool isVarLValue() const override;
    Port_String describe() const override;
    bool isSigned(bool) const override { return false; }
};

class Tn_VerilogIndexedPartSelect : public Tn_VerilogOperand {
    TN_NODE_BODY(IndexedPartSelect)
public:
    Tn_VerilogTypePtr typeAs(Tn_VerilogElabContext& ctx, Tn_Verilog::ValueType use) override;
    Tn_VerilogValuePtr evaluate(const Tn_VerilogEvalContext& ctx) const override;
    uint32_t contextWidth(uint32_t width) const override;
    bool isConstant() const override;
    bool isNetLValue() const override;
    bool isVarLValue() const override;
    Port_String describe() const override;
    bool isSigned(bool) const override { return false; }
};

class Tn_VerilogWordSelect : public Tn_VerilogOperand {
    TN_NODE_BODY(WordSelect)
public:
    Tn_VerilogTypePtr typeAs(Tn_VerilogElabContext& ctx, Tn_Verilog::ValueType use) override;
    Tn_VerilogValuePtr evaluate(const Tn_VerilogEvalContext& ctx) const override;
    uint32_t contextWidth(uint32_t width) const override;
    bool isConstant() const override;
    bool isNetLValue() const override;
    bool isVarLValue() const override;
    Port_String describe() const override;
    bool isSigned(bool contextSigned) const override;
    bool isReal() const override;
    bool bounds(int32_t& msb, int32_t& lsb) const override;
};

// ---------------------------------------------------------- function calls

class Tn_VerilogFunctionCall : public Tn_VerilogOperand {
    TN_NODE_BODY(FunctionCall)
public:
    bool isConstant() const override;
    // The name called, for messages.
    virtual Port_String calleeName() const { return Port_String(); }
    Port_String describe() const override;
};

class Tn_VerilogSystemFunctionCall : public Tn_VerilogFunctionCall {
    TN_NODE_BODY(SystemFunctionCall)
public:
    Tn_VerilogTypePtr typeAs(Tn_VerilogElabContext& ctx, Tn_Verilog::ValueType use) override;
    Tn_VerilogExpression* copyAs(Tn_VerilogElabContext& ctx, Tn_VerilogCopyMode mode) override;
    uint32_t contextWidth(uint32_t width) const override;
    bool isReal() const override { return resultKind() == 1; }
    bool isSigned(bool contextSigned) const override;
    // Calls of the constant system functions with constant arguments.
    bool isConstant() const override;
    Tn_VerilogValuePtr evaluate(const Tn_VerilogEvalContext& ctx) const override;
    Port_String calleeName() const override { return Name.str(); }
    // 1 real, 2 64-bit integral, 0 32-bit integral.
    int32_t resultKind() const;
};

class Tn_VerilogUserFunctionCall : public Tn_VerilogFunctionCall {
    TN_NODE_BODY(UserFunctionCall)
public:
    Tn_VerilogTypePtr typeAs(Tn_VerilogElabContext& ctx, Tn_Verilog::ValueType use) override;
    Tn_VerilogCopyMode operandCopyMode(const Tn_VerilogNode* child, Tn_VerilogCopyMode mode) const override;
    Tn_VerilogValuePtr evaluate(const Tn_VerilogEvalContext& ctx) const override;
    uint32_t contextWidth(uint32_t width) const override;
    bool isReal() const override;
    bool isSigned(bool contextSigned) const override;
    Port_String calleeName() const override;
    // The function called (resolved through the name), or null.
    Tn_VerilogFunction* function() const;
};

// -------------------------------------------------------------- operations

// Operations: the sizing group decides width, sign and realness.
class Tn_VerilogOperation : public Tn_VerilogExpression {
    TN_NODE_BODY(Operation)
public:
    bool isLiteral() const override;
    bool isConstant() const override;
};

class Tn_VerilogNullOp : public Tn_VerilogOperation {
    TN_NODE_BODY(NullOp)
public:
    Tn_VerilogTypePtr typeAs(Tn_VerilogElabContext& ctx, Tn_Verilog::ValueType use) override;
};

class Tn_VerilogUnaryOp : public Tn_VerilogOperation {
    TN_NODE_BODY(UnaryOp)
public:
    Tn_VerilogTypePtr typeAs(Tn_VerilogElabContext& ctx, Tn_Verilog::ValueType use) override;
    Tn_VerilogValuePtr evaluate(const Tn_VerilogEvalContext& ctx) const override;
    uint32_t contextWidth(uint32_t width) const override;
    bool isReal() const override;
    bool isSigned(bool contextSigned) const override;
    // Logical negation and the reductions: operand self-determined, one unsigned bit.
    bool isBitResult() const;
};

class Tn_VerilogBinaryOp : public Tn_VerilogOperation {
    TN_NODE_BODY(BinaryOp)
public:
    Tn_VerilogTypePtr typeAs(Tn_VerilogElabContext& ctx, Tn_Verilog::ValueType use) override;
    Tn_VerilogValuePtr evaluate(const Tn_VerilogEvalContext& ctx) const override;
    uint32_t contextWidth(uint32_t width) const override;
    bool isReal() const override;
    bool isSigned(bool contextSigned) const override;
};

class Tn_VerilogConcatOp : public Tn_VerilogOperation {
    TN_NODE_BODY(ConcatOp)
public:
    Tn_VerilogTypePtr typeAs(Tn_VerilogElabContext& ctx, Tn_Verilog::ValueType use) override;
    Tn_VerilogValuePtr evaluate(const Tn_VerilogEvalContext& ctx) const override;
    uint32_t contextWidth(uint32_t width) const override;
    bool isReal() const override;
    bool isSigned(bool contextSigned) const override;
    bool isNetLValue() const override;
    bool isVarLValue() const override;
};

class Tn_VerilogMultipleConcatOp : public Tn_VerilogOperation {
    TN_NODE_BODY(MultipleConcatOp)
public:
    Tn_VerilogTypePtr typeAs(Tn_VerilogElabContext& ctx, Tn_Verilog::ValueType use) override;
    Tn_VerilogValuePtr evaluate(const Tn_VerilogEvalContext& ctx) const override;
    uint32_t contextWidth(uint32_t width) const override;
    bool isReal() const override;
    bool isSigned(bool contextSigned) const override;
    bool isNetLValue() const override;
    bool isVarLValue() const override;
    // The evaluated count, or -1 when it is not a usable constant.
    int64_t countValue() const;
};

class Tn_VerilogConditionalOp : public Tn_VerilogOperation {
    TN_NODE_BODY(ConditionalOp)
public:
    Tn_VerilogTypePtr typeAs(Tn_VerilogElabContext& ctx, Tn_Verilog::ValueType use) override;
    Tn_VerilogValuePtr evaluate(const Tn_VerilogEvalContext& ctx) const override;
    uint32_t contextWidth(uint32_t width) const override;
    bool isReal() const override;
    bool isSigned(bool contextSigned) const override;
};

class Tn_VerilogMinTypMaxOp : public Tn_VerilogOperation {
    TN_NODE_BODY(MinTypMaxOp)
public:
    Tn_VerilogTypePtr typeAs(Tn_VerilogElabContext& ctx, Tn_Verilog::ValueType use) override;
    Tn_VerilogValuePtr evaluate(const Tn_VerilogEvalContext& ctx) const override;
    uint32_t contextWidth(uint32_t width) const override;
    bool isReal() const override;
    bool isSigned(bool contextSigned) const override;    // What a delay value stands for under a delay selection (+mindelays 0,
    // +typdelays 1, +maxdelays 2): the chosen operand of a min:typ:max
    // expression, any other expression itself.
    static Tn_VerilogExpression* selectDelay(Tn_VerilogExpression* e, int32_t delaySelection);
};

class Tn_VerilogListOp : public Tn_VerilogOperation {
    TN_NODE_BODY(ListOp)
public:
    Tn_VerilogTypePtr typeAs(Tn_VerilogElabContext& ctx, Tn_Verilog::ValueType use) override;
    Tn_VerilogValuePtr evaluate(const Tn_VerilogEvalContext& ctx) const override;
    uint32_t contextWidth(uint32_t width) const override;
    bool isReal() const override;
    bool isSigned(bool contextSigned) const override;
};

#endif
