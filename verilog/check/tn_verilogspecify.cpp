// Specify items: module paths and their terms, pulse controls, timing checks
// and their events. Each is checked in the context of its module.
#include "util/tn_message.h"
#include "verilog/check/tn_verilogelabcontext.h"
#include "verilog/model/tn_verilogdeclarations.h"
#include "verilog/model/tn_verilogexpressions.h"
#include "verilog/model/tn_verilogscopes.h"
#include "verilog/model/tn_verilogspecify.h"
#include "verilog/model/tn_verilogtypedefs.h"

using namespace Tn_Verilog;

namespace {

// Checks the specify items of a module during elaboration: module path terms, module paths, pulse
// controls, timing check events and timing checks. Each check() issues its own messages and
// returns a void type on success or an error type on any failure. A path term is checked as a
// value, then traced through selects to the declaration it names, whose port direction must fit
// the term's side. Paths and pulse controls run the term checks of their terms; timing checks run
// their reference and data event checks, then check limits, the notifier and the extra arguments
// of each check kind. Failures only clear an ok flag, so every later check still runs and reports.
Tn_VerilogTypePtr result(bool ok) { return ok ? Tn_VerilogType::createVoid() : Tn_VerilogType::createError(); }

// An omitted argument may be a null pointer or a NullOp node; both count as absent, so argument()
// below skips either form.
bool absent(const Tn_VerilogExpression* e) { return !e || e->isA(NullOp); }

// Checks as a value (its own messages first); false when it failed or is
// no value.
bool legalValue(Tn_VerilogExpression* e, Tn_VerilogElabContext& ctx) {
    Tn_VerilogTypePtr t = e->typeAs(ctx, Tn_Verilog::Value);
    // An unknown type counts as legal; only an error type or a type that is neither a value type
    // nor unknown fails.
    return !t->isError() && (t->isValueType() || t->isUnknown());
}

// Constancy is tested only after the value check succeeds, so a failing expression is not also
// asked whether it is constant.
bool legalConstant(Tn_VerilogExpression* e, Tn_VerilogElabContext& ctx) { return legalValue(e, ctx) && e->isConstant(); }

// The declaration a checked signal expression refers to, through selects.
Tn_VerilogDeclaration* referenced(Tn_VerilogExpression* e) {
    // Peels one select per pass, so a bit select of a part select of a reaches the name a; any
    // other node stops the walk, and unless it is a name the result is null.
    while (e) {
        if (Tn_VerilogBitSelect* b = Tn_VerilogNode::cast<Tn_VerilogBitSelect>(e))
            e = b->Operand;
        else if (Tn_VerilogPartSelect* p = Tn_VerilogNode::cast<Tn_VerilogPartSelect>(e))
            e = p->Operand;
        else if (Tn_VerilogIndexedPartSelect* i = Tn_VerilogNode::cast<Tn_VerilogIndexedPartSelect>(e))
            e = i->Operand;
        else
            break;
    }
    // A null expression or one that is not a name after the selects yields no declaration.
    Tn_VerilogName* n = e ? Tn_VerilogNode::cast<Tn_VerilogName>(e) : nullptr;
    return n ? n->object() : nullptr;
}

// The port declaration of a module signal: the declaration itself, or the
// direction declared for its name in the module that declares it.
Tn_VerilogIODeclaration* portOf(Tn_VerilogDeclaration* d) {
    if (!d) return nullptr;
    if (Tn_VerilogIODeclaration* io = Tn_VerilogNode::cast<Tn_VerilogIODeclaration>(d)) return io;
    // A declaration whose parent is not a module, or that has no parent, has no port here and
    // yields null.
    Tn_VerilogModule* m = d->Parent ? Tn_VerilogNode::cast<Tn_VerilogModule>(d->Parent.get()) : nullptr;
    if (!m) return nullptr;
    // Matches by name among the module's IO declarations, skipping null entries and those with
    // TfFlag set; the first match wins.
    for (Tn_VerilogIODeclaration* io : m->IODeclaration)
        if (io && io->Name == d->Name && !io->TfFlag) return io;
    return nullptr;
}

// What a timing check event may name: a port, or a net or reg of the module.
// Real models check internal signals (a bus model's start-to-stop time on
// regs it keeps), and peers accept them; what is no signal at all
// (parameter, event, integer, real) is refused.
bool isSignal(Tn_VerilogDeclaration* d) {
    if (!d) return false;
    if (portOf(d)) return true;
    Tn_VerilogScalarVar* v = Tn_VerilogNode::cast<Tn_VerilogScalarVar>(d);
    // A declaration that is not a port qualifies only as a scalar var whose TypeDef is a net or
    // reg; a missing TypeDef refuses it.
    return v && v->TypeDef && (v->TypeDef->isA(Net) || v->TypeDef->isA(Reg));
}

// The i-th further argument of a timing check; null when it is not there.
Tn_VerilogExpression* argument(const Tn_VerilogTchk& c, size_t i) {
    // Out-of-range indexes and absent entries both give null, so callers test one pointer; with
    // two entries, argument(c, 2) is null.
    return i < c.Expression.size() && !absent(c.Expression[i]) ? c.Expression[i] : nullptr;
}

}  // namespace

// ------------------------------------------------------------- module paths

Tn_VerilogTypePtr Tn_VerilogPathTerm::check(Tn_VerilogElabContext& ctx) {
    // A term with no expression has nothing to check and counts as legal.
    if (!Expression) return Tn_VerilogType::createVoid();
    // An illegal value returns before the direction test, so a term gets at most one message.
    if (!legalValue(Expression, ctx)) {
        TN_ISSUE_LOC(PathTermIllegal, Expression->location());
        return Tn_VerilogType::createError();
    }
    Tn_VerilogDeclaration* d = referenced(Expression);
    Tn_VerilogIODeclaration* io = portOf(d);
    // With no port found (an internal net, or an expression that is no name), all three flags are
    // false and every direction fails.
    const bool in = io && io->isA(Input), inout = io && io->isA(Inout), out = io && io->isA(Output);
    // Without a declaration the messages call the term an expression.
    const Port_String what = d ? d->describe() : Port_String("expression");
    // Input terms accept input or inout ports, inout terms only inout, and every other direction
    // output or inout; an inout port passes on any side, while an input port used as a destination
    // reports PathTermNotOutput.
    switch (Direction) {
    case InputPort:
        if (in || inout) break;
        TN_ISSUE_LOC(PathTermNotInput, Expression->location(), what.c_str());
        return Tn_VerilogType::createError();
    case InoutPort:
        if (inout) break;
        TN_ISSUE_LOC(PathTermNotInout, Expression->location(), what.c_str());
        return Tn_VerilogType::createError();
    default:
        if (out || inout) break;
        TN_ISSUE_LOC(PathTermNotOutput, Expression->location(), what.c_str());
        return Tn_VerilogType::createError();
    }
    return Tn_VerilogType::createVoid();
}

Tn_VerilogTypePtr Tn_VerilogPath::check(Tn_VerilogElabContext& ctx) {
    // ok starts from the attribute check and later failures only clear it, so every check below
    // still runs and reports.
    bool ok = checkAttributes(ctx);
    if (Condition && !legalValue(Condition, ctx)) {
        TN_ISSUE_LOC(PathConditionIllegal, Condition->location());
        ok = false;
    }
    // More than one input and more than one output on a parallel path are reported separately, so
    // a path with both gets two messages.
    if (PathType == ParallelPath && Input.size() > 1) {
        TN_ISSUE_LOC(ParallelPathInputs, location());
        ok = false;
    }
    if (PathType == ParallelPath && Output.size() > 1) {
        TN_ISSUE_LOC(ParallelPathOutputs, location());
        ok = false;
    }
    // Null terms are skipped; each remaining term applies its own direction rule.
    for (Tn_VerilogPathTerm* t : Input)
        if (t && t->check(ctx)->isError()) ok = false;
    for (Tn_VerilogPathTerm* t : Output)
        if (t && t->check(ctx)->isError()) ok = false;
    // The data source of an edge-sensitive path may be any expression (a
    // constant, an internal net): it need only be legal, not a port.
    if (Tn_VerilogPathTerm* data = Data ? Tn_VerilogNode::cast<Tn_VerilogPathTerm>(Data.get()) : nullptr) {
        if (data->Expression && !legalValue(data->Expression, ctx)) {
            TN_ISSUE_LOC(PathTermIllegal, data->Expression->location());
            ok = false;
        }
    }
    // The parser keeps the delays as one list.
    if (Tn_VerilogListOp* delays = Delay ? Tn_VerilogNode::cast<Tn_VerilogListOp>(Delay.get()) : nullptr) {
        // Each delay in the list must be a constant value and gets its own message; in (1, 2, x)
        // with x a net only the third is reported.
        for (Tn_VerilogExpression* e : delays->Operand) {
            if (!e || legalConstant(e, ctx)) continue;
            TN_ISSUE_LOC(PathDelayIllegal, e->location());
            ok = false;
        }
    } else if (Delay && !legalConstant(Delay, ctx)) {
        TN_ISSUE_LOC(PathDelayIllegal, Delay->location());
        ok = false;
    }
    return result(ok);
}

Tn_VerilogTypePtr Tn_VerilogPulseControl::check(Tn_VerilogElabContext& ctx) {
    bool ok = checkAttributes(ctx);
    // Only the output terms are checked, each by Tn_VerilogPathTerm::check.
    for (Tn_VerilogPathTerm* t : Output)
        if (t && t->check(ctx)->isError()) ok = false;
    return result(ok);
}

// ------------------------------------------------------------ timing checks

Tn_VerilogTypePtr Tn_VerilogTchkTerm::check(Tn_VerilogElabContext& ctx) {
    bool ok = true;
    // The signal is traced to its declaration only once it is a legal value, so each event
    // expression gets at most one message.
    if (Expression) {
        if (!legalValue(Expression, ctx)) {
            TN_ISSUE_LOC(TimingEventIllegal, Expression->location());
            ok = false;
        } else if (!isSignal(referenced(Expression))) {
            TN_ISSUE_LOC(TimingCheckNotPort, Expression->location());
            ok = false;
        }
    }
    // The condition is checked even when the signal failed, so both faults are reported.
    if (Condition && !legalValue(Condition, ctx)) {
        TN_ISSUE_LOC(TimingEventConditionIllegal, Condition->location());
        ok = false;
    }
    return result(ok);
}

Tn_VerilogTypePtr Tn_VerilogTchk::check(Tn_VerilogElabContext& ctx) {
    bool ok = checkAttributes(ctx);
    // Reference and data events report their own messages; only their outcome is kept here.
    if (Reference && Reference->check(ctx)->isError()) ok = false;
    if (Data && Data->check(ctx)->isError()) ok = false;

    // Limits: one message for the check, none where a limit reported itself.
    bool constantLimits = true;
    // A limit whose type check fails reported itself and only clears ok; a legal but non-constant
    // limit clears constantLimits, so two such limits give one message at the whole Delay.
    if (Tn_VerilogListOp* limits = Delay ? Tn_VerilogNode::cast<Tn_VerilogListOp>(Delay.get()) : nullptr) {
        for (Tn_VerilogExpression* e : limits->Operand) {
            if (!e) continue;
            if (e->typeAs(ctx, Tn_Verilog::Value)->isError())
                ok = false;
            else if (!e->isConstant())
                constantLimits = false;
        }
    }
    // constantLimits can only turn false in the list branch, so Delay is non-null when this
    // message is issued.
    if (!constantLimits) {
        TN_ISSUE_LOC(TimingLimitNotConstant, Delay->location());
        ok = false;
    }

    // The notifier must resolve in the current scope to a scalar var whose type is a reg without a
    // range; a vector reg, a net or an unresolved name all report, and a notifier that is no name
    // reports with empty text.
    if (Notifier) {
        Tn_VerilogName* n = Tn_VerilogNode::cast<Tn_VerilogName>(Notifier.get());
        Tn_VerilogDeclaration* d = n ? n->resolve(ctx.scope()) : nullptr;
        Tn_VerilogScalarVar* v = d ? Tn_VerilogNode::cast<Tn_VerilogScalarVar>(d) : nullptr;
        Tn_VerilogReg* reg = v && v->TypeDef ? Tn_VerilogNode::cast<Tn_VerilogReg>(v->TypeDef.get()) : nullptr;
        if (!reg || reg->Range) {
            TN_ISSUE_LOC(TimingNotifierNotScalarReg, Notifier->location(), n ? n->nameText().c_str() : "");
            ok = false;
        }
    }

    // Kinds not listed have no extra arguments checked here.
    switch (TchkType) {
    case Width:
        // A width check's first extra argument must be a constant value.
        if (Tn_VerilogExpression* threshold = argument(*this, 0)) {
            if (!legalConstant(threshold, ctx)) {
                TN_ISSUE_LOC(TimingThresholdIllegal, threshold->location());
                ok = false;
            }
        }
        break;
    case SetupHold:
    case Recrem: {
        // When either event carries its own condition, a legal timestamp or timecheck condition is
        // still reported as redundant, but ok stays set, so the check does not fail.
        const bool explicitCondition = (Reference && Reference->Condition) || (Data && Data->Condition);
        if (Tn_VerilogExpression* stamp = argument(*this, 0)) {
            if (!legalValue(stamp, ctx)) {
                TN_ISSUE_LOC(TimestampConditionIllegal, stamp->location());
                ok = false;
            } else if (explicitCondition) {
                TN_ISSUE_LOC(TimestampConditionRedundant, stamp->location());
            }
        }
        if (Tn_VerilogExpression* check = argument(*this, 1)) {
            if (!legalValue(check, ctx)) {
                TN_ISSUE_LOC(TimecheckConditionIllegal, check->location());
                ok = false;
            } else if (explicitCondition) {
                TN_ISSUE_LOC(TimecheckConditionRedundant, check->location());
            }
        }
        // Arguments 2 and 3 must be net lvalues; when the lvalue check itself failed it has
        // reported, so only ok is cleared.
        if (Tn_VerilogExpression* delayed = argument(*this, 2)) {
            if (delayed->typeAs(ctx, LValue)->isError()) {
                ok = false;
            } else if (!delayed->isNetLValue()) {
                TN_ISSUE_LOC(DelayedReferenceNotNet, delayed->location());
                ok = false;
            }
        }
        if (Tn_VerilogExpression* delayed = argument(*this, 3)) {
            if (delayed->typeAs(ctx, LValue)->isError()) {
                ok = false;
            } else if (!delayed->isNetLValue()) {
                TN_ISSUE_LOC(DelayedDataNotNet, delayed->location());
                ok = false;
            }
        }
        break;
    }
    case Fullskew:
    case Timeskew:
        // Both flags must be constants, and each reports under its own message id.
        if (Tn_VerilogExpression* flag = argument(*this, 0)) {
            if (!legalConstant(flag, ctx)) {
                TN_ISSUE_LOC(EventBasedFlagIllegal, flag->location());
                ok = false;
            }
        }
        if (Tn_VerilogExpression* flag = argument(*this, 1)) {
            if (!legalConstant(flag, ctx)) {
                TN_ISSUE_LOC(RemainActiveFlagIllegal, flag->location());
                ok = false;
            }
        }
        break;
    default: break;
    }
    return result(ok);
}
