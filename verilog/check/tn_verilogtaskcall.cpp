// Task calls: user tasks by their declared ports, system tasks by the
// signature tables, and the format strings of the display-like tasks.
#include <cctype>
#include <cstring>

#include "util/tn_message.h"
#include "util/tn_messagecheckpoint.h"
#include "verilog/check/tn_verilogcallchecker.h"
#include "verilog/check/tn_verilogelabcontext.h"
#include "verilog/check/tn_verilogsystf.h"
#include "verilog/model/tn_verilogexpressions.h"
#include "verilog/model/tn_verilogscopes.h"
#include "verilog/model/tn_verilogstatements.h"

using namespace Tn_Verilog;

namespace {

// $display and its kin, with or without the file form: the names whose
// string arguments are formats.
bool displayLike(const Port_String& name) {
    static const char* const kStems[] = {"display", "monitor", "strobe", "write"};
    const char* n = name.c_str();
    if (*n == '$') ++n;
    if (*n == 'f') ++n;
    for (const char* stem : kStems) {
        const size_t len = std::strlen(stem);
        if (std::strncmp(n, stem, len) != 0) continue;
        const char* rest = n + len;
        if (!*rest || ((*rest == 'b' || *rest == 'h' || *rest == 'o') && !rest[1])) return true;
    }
    return false;
}

// The text of a string literal argument; false for anything else.
bool formatText(const Tn_VerilogExpression* e, Port_String& text) {
    const Tn_VerilogVectorConst* c = Tn_VerilogNode::cast<Tn_VerilogVectorConst>(const_cast<Tn_VerilogExpression*>(e));
    if (!c || c->Value.base() != String) return false;
    text = c->Value.toCharText();
    return true;
}

// Walks the arguments: a string literal is a format whose specifiers take
// the arguments after it; the walk resumes after the last one taken.
void checkFormats(const Tn_VerilogSystemTaskCall& call) {
    const size_t count = call.Param.size();
    size_t next = 0;
    while (next < count) {
        Port_String text;
        if (!formatText(call.Param[next++], text)) continue;
        const char* p = text.c_str();
        while ((p = std::strchr(p, '%')) != nullptr) {
            ++p;
            while (*p && (std::strchr("-+ #.", *p) || std::isdigit(static_cast<unsigned char>(*p)))) ++p;
            if (!*p) {
                TN_ISSUE_LOC(FormatIncomplete, call.location(), call.Name.c_str());
                return;
            }
            const char c = static_cast<char>(std::tolower(static_cast<unsigned char>(*p++)));
            if (c == '%' || c == 'm') continue;
            const bool integral = std::strchr("bcdhosvx", c) != nullptr;
            if (!integral && !std::strchr("efgltuz", c)) {
                TN_ISSUE_LOC(FormatInvalid, call.location(), c, call.Name.c_str());
                continue;
            }
            if (next >= count) {
                TN_ISSUE_LOC(FormatNotEnoughArguments, call.location(), call.Name.c_str());
                return;
            }
            const Tn_VerilogExpression* argument = call.Param[next++];
            if (integral && argument && argument->isReal())
                TN_ISSUE_LOC(FormatRealArgument, argument->location(), c, call.Name.c_str());
        }
    }
}

}  // namespace

Tn_VerilogTypePtr Tn_VerilogSystemTaskCall::check(Tn_VerilogElabContext& ctx) {
    if (!checkAttributes(ctx)) return Tn_VerilogType::createVoid();
    const Tn_VerilogType* entry = Tn_VerilogSysTf::task(Name, Tn_VerilogSysTf::Mode(ctx.languageMode()));
    if (!entry) {
        // A system function called as a task is known but not supported.
        if (Tn_VerilogSysTf::function(Name, Tn_VerilogSysTf::Mode(ctx.languageMode())))
            TN_ISSUE_LOC(SystemTaskUnsupported, location(), Name.c_str());
        else
            TN_ISSUE_LOC(UnknownSystemTask, location(), Name.c_str());
        return Tn_VerilogType::createVoid();
    }
    Tn_MessageCheckpoint checkpoint;
    Tn_VerilogCallChecker checker(ctx, Tn_VerilogCallChecker::kSystemTask);
    checker.check(*this, Name, Param, *entry);
    if (!checkpoint.errorsIssued() && displayLike(Name)) checkFormats(*this);
    return Tn_VerilogType::createVoid();
}

Tn_VerilogTypePtr Tn_VerilogUserTaskCall::check(Tn_VerilogElabContext& ctx) {
    if (!checkAttributes(ctx)) return Tn_VerilogType::createVoid();
    Tn_VerilogDeclaration* d = Name ? Name->resolve(ctx.scope()) : nullptr;
    Tn_VerilogTask* task = Tn_VerilogNode::cast<Tn_VerilogTask>(d);
    if (!task) {
        TN_ISSUE_LOC(IllegalTaskCall, location(), Name ? Name->nameText().c_str() : "");
        return Tn_VerilogType::createVoid();
    }
    Tn_VerilogCallChecker checker(ctx, Tn_VerilogCallChecker::kUserTask);
    checker.check(*this, Name->nameText(), Param, *task->type());
    return Tn_VerilogType::createVoid();
}
