/*
 * Checks a call's arguments one by one against the callee's parameter types, reporting each
 * problem with the message set chosen at construction. check pairs each argument with a fixed
 * parameter, or with a trailing ellipses once those run out, and then counts the required ones.
 * checkArgument judges each argument by its parameter's direction. The four message tables differ
 * only in their ids. The static_assert ties them to the system function ids that the report macro
 * uses as its reference.
 */
#include "verilog/check/tn_verilogcallchecker.h"

#include "util/tn_message.h"
#include "verilog/model/tn_verilogexpressions.h"

// Each table lists its ids in the order of Messages' fields: too many, too few, directed,
// undirected, no direction.
const Tn_VerilogCallChecker::Messages Tn_VerilogCallChecker::kSystemFunction = {
    Tn_Msg::SystemFunctionTooMany, Tn_Msg::SystemFunctionTooFew, Tn_Msg::SystemFunctionArgumentDirected, Tn_Msg::SystemFunctionArgument, Tn_Msg::SystemFunctionNoDirection};
const Tn_VerilogCallChecker::Messages Tn_VerilogCallChecker::kUserFunction = {
    Tn_Msg::FunctionTooMany, Tn_Msg::FunctionTooFew, Tn_Msg::FunctionArgumentDirected, Tn_Msg::FunctionArgument, Tn_Msg::FunctionNoDirection};
const Tn_VerilogCallChecker::Messages Tn_VerilogCallChecker::kSystemTask = {
    Tn_Msg::SystemTaskTooMany, Tn_Msg::SystemTaskTooFew, Tn_Msg::SystemTaskArgumentDirected, Tn_Msg::SystemTaskArgument, Tn_Msg::SystemTaskNoDirection};
const Tn_VerilogCallChecker::Messages Tn_VerilogCallChecker::kUserTask = {
    Tn_Msg::TaskTooMany, Tn_Msg::TaskTooFew, Tn_Msg::TaskArgumentDirected, Tn_Msg::TaskArgument, Tn_Msg::TaskNoDirection};

// Every kind's messages take the arguments of the system function's.
static_assert(Tn_Msg::sameArguments(Tn_Msg::FunctionTooMany, Tn_Msg::SystemFunctionTooMany) &&
                  Tn_Msg::sameArguments(Tn_Msg::TaskTooFew, Tn_Msg::SystemFunctionTooMany) &&
                  Tn_Msg::sameArguments(Tn_Msg::SystemTaskTooFew, Tn_Msg::SystemFunctionTooMany) &&
                  Tn_Msg::sameArguments(Tn_Msg::FunctionArgumentDirected, Tn_Msg::SystemFunctionArgumentDirected) &&
                  Tn_Msg::sameArguments(Tn_Msg::TaskArgumentDirected, Tn_Msg::SystemFunctionArgumentDirected) &&
                  Tn_Msg::sameArguments(Tn_Msg::SystemTaskArgumentDirected, Tn_Msg::SystemFunctionArgumentDirected) &&
                  Tn_Msg::sameArguments(Tn_Msg::FunctionArgument, Tn_Msg::SystemFunctionArgument) &&
                  Tn_Msg::sameArguments(Tn_Msg::TaskNoDirection, Tn_Msg::SystemFunctionArgument) &&
                  Tn_Msg::sameArguments(Tn_Msg::SystemTaskNoDirection, Tn_Msg::SystemFunctionArgument) &&
                  Tn_Msg::sameArguments(Tn_Msg::FunctionNoDirection, Tn_Msg::SystemFunctionArgument),
              "call messages agree across callee kinds");

bool Tn_VerilogCallChecker::check(const Tn_VerilogNode& call, const Port_String& name,
                                  const std::vector<Tn_VerilogExpression*>& arguments, const Tn_VerilogType& callee) {
    const Tn_VerilogTypeList& params = callee.parameterTypes();
    // Only a final ellipses parameter acts as a tail, and it takes every argument past the fixed
    // parameters.
    const Tn_VerilogType* tail = !params.empty() && params.back()->isEllipses() ? params.back().get() : nullptr;
    const size_t fixed = tail ? params.size() - 1 : params.size();
    // Arguments may stop after the last parameter that must be given.
    size_t required = 0;
    // required is one past the last non-optional fixed parameter, so optional parameters before it
    // still need a position. For (input a, optional b, input c, optional d), required is 3 and a
    // call may stop after c.
    for (size_t i = 0; i < fixed; ++i)
        if (!params[i]->isOptional()) required = i + 1;

    bool ok = true;
    // Every argument up to the first surplus one is checked, so several bad arguments are all
    // reported. A surplus argument stops the loop, leaving any later ones unchecked.
    for (size_t i = 0; i < arguments.size(); ++i) {
        const Tn_VerilogType* param = i < fixed ? params[i].get() : tail;
        if (!param) {
            TN_ISSUE_LOC_ONE_OF(messages_.tooMany, SystemFunctionTooMany, call.location(), name.c_str());
            return false;
        }
        // Argument numbers in messages count from 1.
        if (!checkArgument(call, name, arguments[i], *param, static_cast<int>(i + 1))) ok = false;
    }
    // Too few is checked after the loop, so argument messages come first; this case returns false
    // whatever ok holds.
    if (arguments.size() < required) {
        TN_ISSUE_LOC_ONE_OF(messages_.tooFew, SystemFunctionTooMany, call.location(), name.c_str());
        return false;
    }
    return ok;
}

bool Tn_VerilogCallChecker::checkArgument(const Tn_VerilogNode& call, const Port_String& name,
                                          Tn_VerilogExpression* argument, const Tn_VerilogType& param, int number) {
    // A missing node and a NullOp node both count as an empty argument.
    const bool empty = !argument || argument->isA(Tn_Verilog::NullOp);
    // A parameter without a direction is accepted only as an ellipses. Any other such parameter is
    // reported for the argument it receives.
    if (param.direction() == Tn_VerilogType::NoDirection) {
        // An ellipses without a direction takes any value or declared object.
        if (!param.isEllipses()) {
            TN_ISSUE_LOC_ONE_OF(messages_.noDirection, SystemFunctionArgument, call.location(), number, name.c_str());
            return false;
        }
        if (empty) return true;
        Tn_VerilogTypePtr t = argument->typeAs(ctx_, Tn_Verilog::Value);
        // When the argument's typing fails, false is returned with no message here.
        if (t->isError()) return false;
        // A non-value argument passes only when it names a declared object.
        if (!t->isValueType() && !argument->object()) {
            TN_ISSUE_LOC_ONE_OF(messages_.illegal, SystemFunctionArgument, call.location(), number, name.c_str());
            return false;
        }
        return true;
    }
    const char* direction = param.directionText();
    if (empty) {
        // An empty argument is legal for an optional or any-accepting parameter; otherwise it is
        // reported with the direction word.
        if (param.isOptional() || param.acceptsAny()) return true;
        TN_ISSUE_LOC_ONE_OF(messages_.illegalDirected, SystemFunctionArgumentDirected, call.location(), number, direction,
                    name.c_str());
        return false;
    }
    if (param.isInput()) {
        Tn_VerilogTypePtr t = argument->typeAs(ctx_, Tn_Verilog::Value);
        if (t->isError()) return false;
        // Input arguments are typed as values and must match unless the parameter accepts any
        // expression.
        if (param.acceptsAny() || param.matches(*t)) return true;
        TN_ISSUE_LOC_ONE_OF(messages_.illegalDirected, SystemFunctionArgumentDirected, call.location(), number, direction,
                    name.c_str());
        return false;
    }
    // Outputs and inouts receive a value: a variable, or for a parameter that
    // takes any expression, any declared object (a whole memory).
    if (param.acceptsAny()) {
        // An any-accepting output is typed as a value, since it need not be assignable. It passes
        // as a variable lvalue or as a declared object such as a whole memory.
        Tn_VerilogTypePtr t = argument->typeAs(ctx_, Tn_Verilog::Value);
        if (t->isError()) return false;
        if (argument->isVarLValue() || argument->object()) return true;
    } else {
        // Otherwise the argument is typed as a variable lvalue, and it must both be one and match
        // the parameter.
        Tn_VerilogTypePtr t = argument->typeAs(ctx_, Tn_Verilog::VarLValue);
        if (t->isError()) return false;
        if (argument->isVarLValue() && param.matches(*t)) return true;
    }
    TN_ISSUE_LOC_ONE_OF(messages_.illegalDirected, SystemFunctionArgumentDirected, call.location(), number, direction,
                    name.c_str());
    return false;
}
