// Generate constructs as written: conditional, case and loop generates and
// generate blocks (the scopes they expand into are Tn_VerilogGenerate and
// Tn_VerilogGenerateArray, tn_verilogscopes.h). Fields and bases come from
// tn_verilognodes.def (TN_NODE_BODY); the members written here are
// implemented in verilog/check/tn_veriloggeneratestatement.cpp.
#ifndef TARN_TN_VERILOGGENERATES_H
#define TARN_TN_VERILOGGENERATES_H

#include "verilog/model/tn_verilognodebody.h"
#include "verilog/model/tn_verilogtype.h"

class Tn_VerilogElabContext;
class Tn_VerilogExpression;
class Tn_VerilogGenVar;

class Tn_VerilogGenerateStatement : public Tn_VerilogNode {
    TN_NODE_BODY(GenerateStatement)
public:
    // The expressions must be legal constant expressions: void, or the
    // error type after a message.
    virtual Tn_VerilogTypePtr check(Tn_VerilogElabContext& ctx);
};

class Tn_VerilogGenerateIf : public Tn_VerilogGenerateStatement {
    TN_NODE_BODY(GenerateIf)
public:
    Tn_VerilogTypePtr check(Tn_VerilogElabContext& ctx) override;
};

class Tn_VerilogGenerateCase : public Tn_VerilogGenerateStatement {
    TN_NODE_BODY(GenerateCase)
public:
    // The case expression and the expressions of every item.
    Tn_VerilogTypePtr check(Tn_VerilogElabContext& ctx) override;
};

class Tn_VerilogGenerateCaseItem : public Tn_VerilogGenerateStatement {
    TN_NODE_BODY(GenerateCaseItem)
public:
    Tn_VerilogTypePtr check(Tn_VerilogElabContext& ctx) override;
    bool isDefault() const { return Expression.empty(); }
};

class Tn_VerilogGenerateFor : public Tn_VerilogGenerateStatement {
    TN_NODE_BODY(GenerateFor)
public:
    // The initialization, condition and increment, the loop's genvar active.
    Tn_VerilogTypePtr check(Tn_VerilogElabContext& ctx) override;
    // The initialization alone (before the loop is unrolled).
    bool checkInitialization(Tn_VerilogElabContext& ctx);
    // The genvar the initialization assigns, resolved from the context's
    // scope; null when the index is no genvar.
    Tn_VerilogGenVar* genVar(Tn_VerilogElabContext& ctx) const;
    // The expression the initialization / increment assigns.
    Tn_VerilogExpression* initialValue() const;
    Tn_VerilogExpression* increment() const;
};

class Tn_VerilogGenerateBlock : public Tn_VerilogGenerateStatement { TN_NODE_BODY(GenerateBlock) };

#endif
