// Generate statements: their expressions must be legal constant expressions.
#include "util/tn_message.h"
#include "verilog/check/tn_verilogelabcontext.h"
#include "verilog/model/tn_verilogdeclarations.h"
#include "verilog/model/tn_verilogexpressions.h"
#include "verilog/model/tn_veriloggenerates.h"
#include "verilog/model/tn_verilogscopes.h"
#include "verilog/model/tn_verilogstatements.h"

namespace {

// A legal expression here checks as a value and is constant.
bool legal(Tn_VerilogExpression* e, Tn_VerilogElabContext& ctx) {
    // A null expression is illegal; the type check runs first, so isConstant is asked only of an
    // expression that checks as a value.
    return e && !e->typeAs(ctx, Tn_Verilog::Value)->isError() && e->isConstant();
}

// Void means success and error means failure, and callers test isError on what check returns.
Tn_VerilogTypePtr result(bool ok) { return ok ? Tn_VerilogType::createVoid() : Tn_VerilogType::createError(); }

Tn_VerilogExpression* sourceOf(Tn_VerilogStatement* s) {
    // Only sourced assignments have a source; any other statement gives null, which legal then
    // rejects.
    Tn_VerilogSourcedAssign* a = Tn_VerilogNode::cast<Tn_VerilogSourcedAssign>(s);
    return a ? a->Source.get() : nullptr;
}

}  // namespace

// The base generate statement has nothing of its own to check.
Tn_VerilogTypePtr Tn_VerilogGenerateStatement::check(Tn_VerilogElabContext&) { return Tn_VerilogType::createVoid(); }

Tn_VerilogTypePtr Tn_VerilogGenerateIf::check(Tn_VerilogElabContext& ctx) {
    if (legal(Condition, ctx)) return result(true);
    TN_ISSUE(GenerateIfConditionIllegal, locationText().c_str());
    return result(false);
}

Tn_VerilogTypePtr Tn_VerilogGenerateCaseItem::check(Tn_VerilogElabContext& ctx) {
    bool ok = true;
    for (Tn_VerilogExpression* e : Expression)
        if (!legal(e, ctx)) {
            // A missing item expression is reported at the item itself.
            TN_ISSUE(GenerateCaseItemIllegal, (e ? e : static_cast<Tn_VerilogNode*>(this))->locationText().c_str());
            ok = false;
        }
    return result(ok);
}

Tn_VerilogTypePtr Tn_VerilogGenerateCase::check(Tn_VerilogElabContext& ctx) {
    bool ok = true;
    if (!legal(Selector, ctx)) {
        TN_ISSUE(GenerateCaseExpressionIllegal, locationText().c_str());
        ok = false;
    }
    for (Tn_VerilogGenerateCaseItem* item : CaseItem)
        if (item && item->check(ctx)->isError()) ok = false;
    return result(ok);
}

Tn_VerilogExpression* Tn_VerilogGenerateFor::initialValue() const { return sourceOf(Initializer); }

Tn_VerilogExpression* Tn_VerilogGenerateFor::increment() const { return sourceOf(Incrementor); }

Tn_VerilogGenVar* Tn_VerilogGenerateFor::genVar(Tn_VerilogElabContext& ctx) const {
    Tn_VerilogName* index = Tn_VerilogNode::cast<Tn_VerilogName>(Index.get());
    // An index that is not a name, or a name that does not resolve to a genvar, gives null, and
    // the loop is then checked without a pushed genvar.
    return index ? Tn_VerilogNode::cast<Tn_VerilogGenVar>(index->resolve(ctx.scope())) : nullptr;
}

bool Tn_VerilogGenerateFor::checkInitialization(Tn_VerilogElabContext& ctx) {
    if (legal(initialValue(), ctx)) return true;
    TN_ISSUE(GenerateForInitIllegal, locationText().c_str());
    return false;
}

Tn_VerilogTypePtr Tn_VerilogGenerateFor::check(Tn_VerilogElabContext& ctx) {
    Tn_VerilogGenVar* g = genVar(ctx);
    // The condition and increment read the genvar: it is active here.
    if (g) ctx.activeGenVars().push_back(g);
    // All three parts are checked even after one fails, so each illegal part gets its own issue.
    bool ok = checkInitialization(ctx);
    if (!legal(Condition, ctx)) {
        TN_ISSUE(GenerateForConditionIllegal, locationText().c_str());
        ok = false;
    }
    if (!legal(increment(), ctx)) {
        TN_ISSUE(GenerateForIncrementIllegal, locationText().c_str());
        ok = false;
    }
    // This pop pairs with the push above, and no return comes between them, so the active genvar
    // list is left as it was found.
    if (g) ctx.activeGenVars().pop_back();
    return result(ok);
}
