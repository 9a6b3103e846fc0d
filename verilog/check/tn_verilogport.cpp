// Ports of module copies and instances: the connection an instance makes to
// each port is checked for the port's direction and size.
#include "util/tn_message.h"
#include "verilog/check/tn_verilogelabcontext.h"
#include "verilog/model/tn_verilogdeclarations.h"
#include "verilog/model/tn_verilogexpressions.h"
#include "verilog/model/tn_veriloginstances.h"
#include "verilog/model/tn_verilogscopes.h"

using namespace Tn_Verilog;

namespace {

// The messages of one direction: named port, then anonymous port; not
// legal, then size.
struct PortMessages {
    // One message per case the port check can report, in the order named above; messagesFor picks
    // a direction's set and the static_assert below compares several of them with the input
    // messages' arguments, so one call can issue whichever set applies.
    Tn_Msg::Id notLegal, size, anonymousNotLegal, anonymousSize;
};

// Any direction other than inout, output or mixed, input included, falls to the input messages.
const PortMessages& messagesFor(int32_t direction) {
    static const PortMessages kInput = {Tn_Msg::InputConnectionIllegal, Tn_Msg::InputConnectionSize,
                                        Tn_Msg::AnonymousInputConnectionIllegal, Tn_Msg::AnonymousInputConnectionSize};
    static const PortMessages kInout = {Tn_Msg::InoutConnectionNotNet, Tn_Msg::InoutConnectionSize,
                                        Tn_Msg::AnonymousInoutConnectionNotNet, Tn_Msg::AnonymousInoutConnectionSize};
    static const PortMessages kOutput = {Tn_Msg::OutputConnectionNotNet, Tn_Msg::OutputConnectionSize,
                                         Tn_Msg::AnonymousOutputConnectionNotNet, Tn_Msg::AnonymousOutputConnectionSize};
    static const PortMessages kMixed = {Tn_Msg::MixedConnectionNotNet, Tn_Msg::MixedConnectionSize,
                                        Tn_Msg::AnonymousMixedConnectionNotNet, Tn_Msg::AnonymousMixedConnectionSize};
    switch (direction) {
    case InoutPort: return kInout;
    case OutputPort: return kOutput;
    case MixedIOPort: return kMixed;
    default: return kInput;
    }
}

static_assert(Tn_Msg::sameArguments(Tn_Msg::InoutConnectionNotNet, Tn_Msg::InputConnectionIllegal) &&
                  Tn_Msg::sameArguments(Tn_Msg::OutputConnectionSize, Tn_Msg::InputConnectionIllegal) &&
                  Tn_Msg::sameArguments(Tn_Msg::AnonymousMixedConnectionSize, Tn_Msg::AnonymousInputConnectionIllegal) &&
                  Tn_Msg::sameArguments(Tn_Msg::AnonymousOutputConnectionNotNet, Tn_Msg::AnonymousInputConnectionIllegal),
              "port connection messages agree");

}  // namespace

// The port's width is the width of its inner connection, resolved in the port's parent scope
// first; a port without one has width 0, and check then compares the outer connection against that
// 0.
uint32_t Tn_VerilogPort::size() const {
    if (!LoConn) return 0;
    LoConn->resolveNames(Parent);
    return LoConn->contextWidth(0);
}

// An unconnected port passes. Otherwise an input must give a value (or an unknown type) and any
// other direction a net that can be assigned, and the outer width must equal the port's. A wrong
// kind returns an error; a size mismatch only issues a message.
Tn_VerilogTypePtr Tn_VerilogPort::check(Tn_VerilogElabContext& ctx) {
    if (!HiConn) return Tn_VerilogType::createVoid();
    const uint32_t s = size();
    // The connection is written in the instance's scope.
    Tn_VerilogScope* instanceScope = Parent ? Parent->Parent.get() : nullptr;
    // The push and pop bracket only the typing call, so nothing between them may return early or
    // the scope stays pushed.
    ctx.pushScope(instanceScope);
    const bool input = Direction == InputPort;
    Tn_VerilogTypePtr t = HiConn->typeAs(ctx, input ? Value : LValue);
    ctx.popScope();
    if (t->isError()) return t;
    const PortMessages& m = messagesFor(Direction);
    // An anonymous port is named by its position from 1, so Index 0 prints as port 1.
    const bool anonymous = EffectiveName.IsEmpty();
    const bool legal = input ? (t->isValueType() || t->isUnknown()) : HiConn->isNetLValue();
    if (!legal) {
        if (anonymous)
            TN_ISSUE_ONE_OF(m.anonymousNotLegal, AnonymousInputConnectionIllegal, HiConn->locationText().c_str(),
                            static_cast<int>(Index) + 1);
        else
            TN_ISSUE_ONE_OF(m.notLegal, InputConnectionIllegal, HiConn->locationText().c_str(), EffectiveName.c_str());
        return Tn_VerilogType::createError();
    }
    // A 4-bit net on an 8-bit port is reported here, yet check still returns void so elaboration
    // goes on.
    if (HiConn->contextWidth(0) != s) {
        if (anonymous)
            TN_ISSUE_ONE_OF(m.anonymousSize, AnonymousInputConnectionIllegal, HiConn->locationText().c_str(),
                            static_cast<int>(Index) + 1);
        else
            TN_ISSUE_ONE_OF(m.size, InputConnectionIllegal, HiConn->locationText().c_str(), EffectiveName.c_str());
    }
    return Tn_VerilogType::createVoid();
}

// Checks the attributes, then the value of each connection; in recursive elaboration only the
// attributes count. Null entries and connections without a value are skipped.
Tn_VerilogTypePtr Tn_VerilogModuleInstance::check(Tn_VerilogElabContext& ctx) {
    bool ok = checkAttributes(ctx);
    if (ctx.recursive()) return ok ? Tn_VerilogType::createVoid() : Tn_VerilogType::createError();
    for (Tn_VerilogPortConnection* c : PortConnection)
        if (c && c->Value && c->Value->typeAs(ctx, Value)->isError()) ok = false;
    return ok ? Tn_VerilogType::createVoid() : Tn_VerilogType::createError();
}
