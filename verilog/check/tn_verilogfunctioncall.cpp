// Calls of system and user functions: the call checks, sizes and signs from
// the callee's result, and the copies that parameter values may not hold.
#include <algorithm>
#include <cctype>

#include "util/tn_message.h"
#include "verilog/check/tn_verilogcallchecker.h"
#include "verilog/check/tn_verilogconstfuncinterpreter.h"
#include "verilog/check/tn_verilogelabcontext.h"
#include "verilog/model/tn_verilogexpressions.h"
#include "verilog/model/tn_verilogscopes.h"
#include "verilog/check/tn_verilogsystf.h"

using namespace Tn_Verilog;

namespace {

// A fresh value type like t (the tables' types are shared).
Tn_VerilogTypePtr resultLike(const Tn_VerilogTypePtr& t) {
    // A null type gives void; the tests go from real to vector to any other integral type, so a
    // signed vector keeps its sign and its bounds in the fresh copy.
    if (!t) return Tn_VerilogType::createVoid();
    if (t->isRealType()) return Tn_VerilogType::createReal();
    if (t->isVector()) return Tn_VerilogType::createVector(t->isSignedType(), t->msb(), t->lsb());
    if (t->isIntegral()) return Tn_VerilogType::createScalar(t->isSignedType());
    // Any type none of the tests match comes back as the shared object itself, not a fresh one.
    return t;
}

}  // namespace

// A call with constant arguments (of a constant function) is constant.
bool Tn_VerilogFunctionCall::isConstant() const {
    // A null argument makes the call not constant, while a call with no arguments at all is
    // constant.
    for (Tn_VerilogExpression* e : Param)
        if (!e || !e->isConstant()) return false;
    return true;
}

Port_String Tn_VerilogFunctionCall::describe() const { return "call to '" + calleeName() + "'"; }

// ------------------------------------------------------------ system functions

int32_t Tn_VerilogSystemFunctionCall::resultKind() const {
    // The name is lowercased with only a leading '$' dropped, so "$RealToBits" becomes
    // "realtobits" and gives 2.
    Port_String n;
    for (const char* p = Name.c_str(); *p; ++p)
        if (p != Name.c_str() || *p != '$') n += static_cast<char>(std::tolower(static_cast<unsigned char>(*p)));
    if (n == "time" || n == "realtobits") return 2;
    if (n == "realtime" || n == "bitstoreal" || n == "itor") return 1;
    // Every other name gives 0, which contextWidth reads as a 32-bit result; kinds 1 and 2 both
    // size to 64 bits.
    return 0;
}

Tn_VerilogTypePtr Tn_VerilogSystemFunctionCall::typeAs(Tn_VerilogElabContext& ctx, ValueType) {
    if (!checkAttributes(ctx)) return Tn_VerilogType::createError();
    // The function table is searched in the context's language mode; a name found there only as a
    // task gets its own issue.
    const Tn_VerilogType* entry = Tn_VerilogSysTf::function(Name, Tn_VerilogSysTf::Mode(ctx.languageMode()));
    if (!entry) {
        if (Tn_VerilogSysTf::task(Name, Tn_VerilogSysTf::Mode(ctx.languageMode())))
            TN_ISSUE_LOC(SystemFunctionUnsupported, location(), Name.c_str());
        else
            TN_ISSUE_LOC(UnknownSystemFunction, location(), Name.c_str());
        return Tn_VerilogType::createError();
    }
    Tn_VerilogCallChecker checker(ctx, Tn_VerilogCallChecker::kSystemFunction);
    // The arguments are checked against the table entry, and a failed check yields the error type.
    if (!checker.check(*this, Name, Param, *entry)) return Tn_VerilogType::createError();
    // The table's return type is shared, so the call's type is a fresh copy of it.
    return resultLike(entry->returnType());
}

Tn_VerilogExpression* Tn_VerilogSystemFunctionCall::copyAs(Tn_VerilogElabContext& ctx, Tn_VerilogCopyMode mode) {
    // Plain copies are always allowed; parameter and specparam values may hold only Verilog-2005
    // constant system functions.
    if (mode == TN_COPY_PLAIN) return copyWithOperands(ctx, mode);
    // Verilog-2005 constant system functions may stand in constant expressions.
    if (ctx.verilog2005() && Tn_VerilogSysTf::isConstantFunction(Name)) return copyWithOperands(ctx, mode);
    // Any mode other than parameter is reported as a specparam use.
    if (mode == TN_COPY_PARAMETER)
        TN_ISSUE_LOC(SystemFunctionInParameter, location(), Name.c_str());
    else
        TN_ISSUE_LOC(SystemFunctionInSpecparam, location(), Name.c_str());
    // A null copy tells the caller the value could not be copied.
    return nullptr;
}

bool Tn_VerilogSystemFunctionCall::isConstant() const {
    // The function must be on the constant list, and each argument must be constant as well.
    return Tn_VerilogSysTf::isConstantFunction(Name) && Tn_VerilogFunctionCall::isConstant();
}

// $clog2: the bits an address of that many words needs, ceil(log2(n)) of
// the argument read as unsigned (0 for 0 and 1); x when it has x or z bits.
Tn_VerilogValuePtr Tn_VerilogSystemFunctionCall::evaluate(const Tn_VerilogEvalContext& ctx) const {
    // Only $clog2 with exactly one argument is evaluated; any other call has no constant value
    // here.
    if (Name != "$clog2" || Param.size() != 1 || !Param[0]) return Tn_VerilogValue::createNull();
    // The argument is self-determined, so its own width decides how many bits are scanned.
    const Tn_VerilogValuePtr v = Param[0]->evaluate(ctx.selfDetermined());
    if (!v || v->isNull()) return Tn_VerilogValue::createNull();
    // A real argument goes through toInt and is scanned as an integer vector.
    Tn_VerilogVector bits = v->isReal() ? Tn_VerilogVector(static_cast<int32_t>(v->toInt())) : v->toVector();
    // An argument with x or z bits gives the x result, 32 bits wide.
    if (bits.hasUnknown()) return Tn_VerilogValue::fit(Tn_VerilogValue::createVector(Tn_VerilogVector(true, 32)), ctx);
    // The highest set bit of n - 1, plus one.
    int32_t top = -1;
    bool borrow = true;  // subtracting one: bits up to the lowest 1 flip
    // Example n = 4 (100): bits 0 and 1 flip to 1 (top = 1), bit 2 ends the borrow and becomes 0,
    // so the result is 2. For n = 5 (101), bit 0 ends the borrow, top = 2 and the result is 3.
    for (uint32_t i = 0; i < bits.width(); ++i) {
        unsigned b = bits.bit(i);
        if (borrow) {
            borrow = b == 0;
            b ^= 1u;
        }
        if (b == 1) top = static_cast<int32_t>(i);
    }
    // For n = 1 the borrow ends at bit 0, top stays -1 and the result is 0; for n = 0 every bit
    // flips, the borrow never ends and the result is also 0.
    const int32_t result = borrow ? 0 : top + 1;  // n == 0 borrows through every bit
    return Tn_VerilogValue::fit(Tn_VerilogValue::createInteger(result), ctx);
}

uint32_t Tn_VerilogSystemFunctionCall::contextWidth(uint32_t width) const {
    // $signed and $unsigned take the width of their operand alone, widened to the context.
    if ((Name == "$signed" || Name == "$unsigned") && Param.size() == 1 && Param[0])
        return std::max<uint32_t>(Param[0]->contextWidth(0), width);
    // For example, $realtime in a 16-bit context gives 64, and in a 70-bit context gives 70.
    return std::max<uint32_t>(resultKind() == 0 ? 32 : 64, width);
}

bool Tn_VerilogSystemFunctionCall::isSigned(bool contextSigned) const {
    // $signed is signed exactly when its context is signed.
    if (Name == "$signed") return contextSigned;
    // Other functions are looked up in V2005 mode whatever the language mode, and are signed only
    // with a signed return type in a signed context.
    const Tn_VerilogType* entry = Tn_VerilogSysTf::function(Name, Tn_VerilogSysTf::V2005);
    return contextSigned && entry && entry->returnType()->isSignedType();
}

// -------------------------------------------------------------- user functions

Tn_VerilogFunction* Tn_VerilogUserFunctionCall::function() const {
    // Without a name there is no callee; otherwise the callee is the name's declaration taken as a
    // function.
    return Name ? Name->declarationAs<Tn_VerilogFunction>() : nullptr;
}

Port_String Tn_VerilogUserFunctionCall::calleeName() const { return Name ? Name->nameText() : Port_String(); }

// Only the callee's name is copied plainly; the arguments keep the caller's mode, so parameter
// copies still check them.
Tn_VerilogCopyMode Tn_VerilogUserFunctionCall::operandCopyMode(const Tn_VerilogNode* child, Tn_VerilogCopyMode mode) const {
    // The function's name is not a value reference.
    return child == Name.get() ? TN_COPY_PLAIN : mode;
}

Tn_VerilogTypePtr Tn_VerilogUserFunctionCall::typeAs(Tn_VerilogElabContext& ctx, ValueType) {
    if (!checkAttributes(ctx)) return Tn_VerilogType::createError();
    // The name is resolved in the scope being checked first, so that function() below can find the
    // declaration.
    if (Name) Name->resolve(ctx.scope());
    Tn_VerilogFunction* f = function();
    if (!f) {
        TN_ISSUE_LOC(IllegalFunctionCall, location(), calleeName().c_str());
        return Tn_VerilogType::createError();
    }
    Tn_VerilogTypePtr type = f->type();
    Tn_VerilogCallChecker checker(ctx, Tn_VerilogCallChecker::kUserFunction);
    if (!checker.check(*this, calleeName(), Param, *type)) return Tn_VerilogType::createError();
    // As with system functions, the call's type is a fresh copy of the callee's return type.
    return resultLike(type->returnType());
}

Tn_VerilogValuePtr Tn_VerilogUserFunctionCall::evaluate(const Tn_VerilogEvalContext& ctx) const {
    Tn_VerilogFunction* f = function();
    // An unresolved callee gives no value and reports nothing here.
    if (!f) return Tn_VerilogValue::createNull();
    // Only functions the front end marked for constant use, and whose checks
    // as constant functions passed, may run here.
    if (!f->ConstantFlag) {
        // The issue is raised only when the context asks for reports; otherwise the call quietly
        // has no value.
        if (ctx.report)
            TN_ISSUE_LOC(NotConstantFunction, location(), calleeName().c_str());
        return Tn_VerilogValue::createNull();
    }
    std::vector<Tn_VerilogValuePtr> arguments;
    for (Tn_VerilogExpression* e : Param) {
        Tn_VerilogValuePtr v = e ? e->evaluate(ctx.selfDetermined())
                                 : Tn_VerilogValue::createNull();
        // The first argument without a value ends the evaluation, and that null value is returned.
        if (v->isNull()) return v;
        arguments.push_back(v);
    }
    Tn_VerilogValuePtr result = f->evaluateConstantCall(arguments, ctx);
    if (result->isNull()) {
        // A bound reached was reported where it was reached.
        if (ctx.report && !Tn_VerilogConstFuncInterpreter::stopped())
            TN_ISSUE_LOC(ConstantFunctionFailed, location(), calleeName().c_str());
        return result;
    }
    // A successful result is fitted to the context like any other evaluated value.
    return Tn_VerilogValue::fit(result, ctx);
}

uint32_t Tn_VerilogUserFunctionCall::contextWidth(uint32_t width) const {
    Tn_VerilogFunction* f = function();
    // An unresolved callee leaves the context width unchanged.
    return f ? std::max<uint32_t>(f->width(), width) : width;
}

bool Tn_VerilogUserFunctionCall::isReal() const {
    Tn_VerilogFunction* f = function();
    return f && f->isReal();
}

bool Tn_VerilogUserFunctionCall::isSigned(bool contextSigned) const {
    Tn_VerilogFunction* f = function();
    // The call is signed only in a signed context with a callee whose result type is signed.
    return contextSigned && f && f->resultType()->isSignedType();
}

Tn_VerilogValuePtr Tn_VerilogFunction::evaluateConstantCall(const std::vector<Tn_VerilogValuePtr>& arguments,
                                                          const Tn_VerilogEvalContext& ctx) const {
    // The interpreter runs the function body on the already evaluated arguments.
    return Tn_VerilogConstFuncInterpreter::call(*this, arguments, ctx);
}
