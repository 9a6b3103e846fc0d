// The checks of statements and continuous assignments: each operand is
// checked by its own expression check for the use the statement makes of
// it, and the statement reports only what that check did not.
#include "util/tn_message.h"
#include "util/tn_messagecheckpoint.h"
#include "verilog/check/tn_verilogelabcontext.h"
#include "verilog/model/tn_verilogdeclarations.h"
#include "verilog/model/tn_verilogexpressions.h"
#include "verilog/model/tn_verilogscopes.h"
#include "verilog/model/tn_verilogstatements.h"

using namespace Tn_Verilog;

namespace {

// Checks procedural statements and continuous assignments during elaboration: each check() runs
// the attribute check first, checks its operands only when that passes, and always returns a void
// type. Operands go through operand(), which sets a message checkpoint around the expression's own
// typeAs; Failed means the operand is missing or reported itself, Illegal means it reported
// nothing yet is no value (or no event where events are allowed), and only then does the statement
// report. assignment() applies this to target and source with message ids per statement kind, and
// for some kinds runs AutomaticFinder to report operands that use variables of automatic tasks or
// functions.
enum Outcome { Legal, Failed, Illegal };

// The operand's own check for a use; Failed when it reported.
Outcome operand(Tn_VerilogElabContext& ctx, Tn_VerilogEventExpression* e, ValueType use, bool eventsToo = false) {
    // A missing operand counts as Failed, so no statement message is issued for it.
    if (!e) return Failed;
    // Any error issued by typeAs after this point means the operand reported itself, so the
    // statement stays quiet.
    Tn_MessageCheckpoint checkpoint;
    Tn_VerilogTypePtr t = e->typeAs(ctx, use);
    if (checkpoint.errorsIssued()) return Failed;
    if (t->isError()) return Illegal;
    // Event types pass only when eventsToo is set, as the event controls below request.
    if (!t->isValueType() && !(eventsToo && t->isEvent())) return Illegal;
    return Legal;
}

// Whether a variable of an automatic task or function is read or written.
class AutomaticFinder : public Tn_VerilogChildVisitor {
public:
    explicit AutomaticFinder(const Tn_VerilogScope* scope) : scope_(scope) {}
    // in() never clears found, so once a search hits, every later search on the same object
    // returns true.
    bool found = false;
    // visitFields calls this for each child field; non-null children are queued for in().
    void eachChild(const Tn_FieldInfo&, Tn_VerilogNode*& c) override {
        if (c) pending_.push_back(c);
    }
    // Depth-first walk with an explicit stack that stops at the first name resolving to a variable
    // of an automatic procedure.
    bool in(Tn_VerilogNode* root) {
        pending_.assign(1, root);
        while (!pending_.empty() && !found) {
            Tn_VerilogNode* n = pending_.back();
            pending_.pop_back();
            if (Tn_VerilogName* name = Tn_VerilogNode::cast<Tn_VerilogName>(n)) {
                const Tn_VerilogDeclaration* d = name->resolve(scope_);
                // Names that resolve to procedures themselves do not count.
                if (d && !d->isA(Procedure) && automatic(d)) found = true;
                // Simple names have no fields to walk; other name forms are walked further, so
                // names inside them are resolved too.
                if (!n->isA(SimpleName)) n->visitFields(*this);
                continue;
            }
            n->visitFields(*this);
        }
        return found;
    }

private:
    static bool automatic(const Tn_VerilogDeclaration* d) {
        // The nearest enclosing procedure decides; reaching a module or the top first means the
        // variable is not automatic.
        for (const Tn_VerilogScope* s = d->Parent; s; s = s->Parent) {
            if (const Tn_VerilogProcedure* p = Tn_VerilogNode::cast<Tn_VerilogProcedure>(const_cast<Tn_VerilogScope*>(s)))
                return p->AutomaticFlag;
            if (s->isA(Module)) break;
        }
        return false;
    }
    const Tn_VerilogScope* scope_;
    std::vector<Tn_VerilogNode*> pending_;
};

// Names not checked yet resolve from the scope of the statement.
bool automaticIn(Tn_VerilogElabContext& ctx, Tn_VerilogNode* n) { return n && AutomaticFinder(ctx.scope()).in(n); }

// A value operand (conditions, counts, case expressions).
void value(Tn_VerilogElabContext& ctx, Tn_VerilogExpression* e, const Tn_VerilogNode& at, Tn_Msg::Id illegal) {
    // Only Illegal reports; with a null operand operand() returns Failed, so nothing is issued for
    // it.
    if (operand(ctx, e, Value) == Illegal) TN_ISSUE_LOC_ONE_OF(illegal, IfCondition, e ? e->location() : at.location());
}

// Target and source of an assignment; the automatic forms when their ids
// are given and the operand is otherwise legal.
void assignment(Tn_VerilogElabContext& ctx, Tn_VerilogExpression* target, ValueType use, Tn_VerilogExpression* source,
                const Tn_VerilogNode& at, Tn_Msg::Id lhs, Tn_Msg::Id lhsAuto, Tn_Msg::Id rhs, Tn_Msg::Id rhsAuto) {
    // An automatic-variable message is issued only for an otherwise Legal target, so a failing
    // target gets one message.
    const Outcome t = operand(ctx, target, use);
    if (t == Illegal) TN_ISSUE_LOC_ONE_OF(lhs, IfCondition, target ? target->location() : at.location());
    else if (t == Legal && lhsAuto != Tn_Msg::kCount && automaticIn(ctx, target))
        TN_ISSUE_LOC_ONE_OF(lhsAuto, IfCondition, target->location());
    // Statements without a source, such as deassign and release, pass kNone as rhs and stop here.
    if (rhs == Tn_Msg::kCount) return;
    const Outcome s = operand(ctx, source, Value);
    if (s == Illegal) TN_ISSUE_LOC_ONE_OF(rhs, IfCondition, source ? source->location() : at.location());
    else if (s == Legal && rhsAuto != Tn_Msg::kCount && automaticIn(ctx, source))
        TN_ISSUE_LOC_ONE_OF(rhsAuto, IfCondition, source->location());
}

// kCount serves as the id meaning no message, which assignment() tests for.
constexpr Tn_Msg::Id kNone = Tn_Msg::kCount;

}  // namespace

Tn_VerilogTypePtr Tn_VerilogContAssign::check(Tn_VerilogElabContext& ctx) {
    if (checkAttributes(ctx))
        assignment(ctx, Target, NetLValue, Source, *this, Tn_Msg::ContAssignLhs, kNone, Tn_Msg::ContAssignRhs, kNone);
    return Tn_VerilogType::createVoid();
}

Tn_VerilogTypePtr Tn_VerilogBlockingAssign::check(Tn_VerilogElabContext& ctx) {
    if (checkAttributes(ctx))
        assignment(ctx, Target, VarLValue, Source, *this, Tn_Msg::BlockingAssignLhs, kNone, Tn_Msg::BlockingAssignRhs, kNone);
    return Tn_VerilogType::createVoid();
}

Tn_VerilogTypePtr Tn_VerilogNonBlockingAssign::check(Tn_VerilogElabContext& ctx) {
    if (!checkAttributes(ctx)) return Tn_VerilogType::createVoid();
    assignment(ctx, Target, VarLValue, Source, *this, Tn_Msg::NonBlockingAssignLhs, Tn_Msg::NonBlockingAssignLhsAutomatic,
               Tn_Msg::NonBlockingAssignRhs, Tn_Msg::NonBlockingAssignRhsAutomatic);
    // The intra-assignment event control outlives the activation too.
    if (Tn_VerilogEventControl* e = Tn_VerilogNode::cast<Tn_VerilogEventControl>(TimingControl))
        if (automaticIn(ctx, e->Event)) TN_ISSUE_LOC(NonBlockingAssignEventAutomatic, e->location());
    if (Tn_VerilogRepeatControl* r = Tn_VerilogNode::cast<Tn_VerilogRepeatControl>(TimingControl))
        if (automaticIn(ctx, r->Event) || automaticIn(ctx, r->Count)) TN_ISSUE_LOC(NonBlockingAssignEventAutomatic, r->location());
    return Tn_VerilogType::createVoid();
}

Tn_VerilogTypePtr Tn_VerilogAssign::check(Tn_VerilogElabContext& ctx) {
    if (checkAttributes(ctx))
        assignment(ctx, Target, VarLValue, Source, *this, Tn_Msg::ProcAssignLhs, Tn_Msg::ProcAssignLhsAutomatic,
                   Tn_Msg::ProcAssignRhs, Tn_Msg::ProcAssignRhsAutomatic);
    return Tn_VerilogType::createVoid();
}

Tn_VerilogTypePtr Tn_VerilogForce::check(Tn_VerilogElabContext& ctx) {
    if (checkAttributes(ctx))
        assignment(ctx, Target, LValue, Source, *this, Tn_Msg::ForceLhs, Tn_Msg::ForceLhsAutomatic, Tn_Msg::ForceRhs,
                   Tn_Msg::ForceRhsAutomatic);
    return Tn_VerilogType::createVoid();
}

Tn_VerilogTypePtr Tn_VerilogDeassign::check(Tn_VerilogElabContext& ctx) {
    if (checkAttributes(ctx))
        assignment(ctx, Target, VarLValue, nullptr, *this, Tn_Msg::DeassignOperand, kNone, kNone, kNone);
    return Tn_VerilogType::createVoid();
}

Tn_VerilogTypePtr Tn_VerilogRelease::check(Tn_VerilogElabContext& ctx) {
    if (checkAttributes(ctx)) assignment(ctx, Target, LValue, nullptr, *this, Tn_Msg::ReleaseOperand, kNone, kNone, kNone);
    return Tn_VerilogType::createVoid();
}

Tn_VerilogTypePtr Tn_VerilogEventTrigger::check(Tn_VerilogElabContext& ctx) {
    if (!checkAttributes(ctx)) return Tn_VerilogType::createVoid();
    Tn_MessageCheckpoint checkpoint;
    // A missing operand yields an error type without a message, so the statement reports
    // EventTriggerOperand at its own location.
    Tn_VerilogTypePtr t = Operand ? Operand->typeAs(ctx, Value) : Tn_VerilogType::createError();
    if (!checkpoint.errorsIssued() && !t->isEvent())
        TN_ISSUE_LOC(EventTriggerOperand, Operand ? Operand->location() : location());
    return Tn_VerilogType::createVoid();
}

Tn_VerilogTypePtr Tn_VerilogIf::check(Tn_VerilogElabContext& ctx) {
    // Each single-condition statement sends its operand through value() with its own message id.
    if (checkAttributes(ctx)) value(ctx, Condition, *this, Tn_Msg::IfCondition);
    return Tn_VerilogType::createVoid();
}

Tn_VerilogTypePtr Tn_VerilogFor::check(Tn_VerilogElabContext& ctx) {
    if (checkAttributes(ctx)) value(ctx, Condition, *this, Tn_Msg::ForCondition);
    return Tn_VerilogType::createVoid();
}

Tn_VerilogTypePtr Tn_VerilogRepeat::check(Tn_VerilogElabContext& ctx) {
    if (checkAttributes(ctx)) value(ctx, Condition, *this, Tn_Msg::RepeatCount);
    return Tn_VerilogType::createVoid();
}

Tn_VerilogTypePtr Tn_VerilogWait::check(Tn_VerilogElabContext& ctx) {
    if (checkAttributes(ctx)) value(ctx, Condition, *this, Tn_Msg::WaitCondition);
    return Tn_VerilogType::createVoid();
}

Tn_VerilogTypePtr Tn_VerilogWhile::check(Tn_VerilogElabContext& ctx) {
    if (checkAttributes(ctx)) value(ctx, Condition, *this, Tn_Msg::WhileCondition);
    return Tn_VerilogType::createVoid();
}

Tn_VerilogTypePtr Tn_VerilogCase::check(Tn_VerilogElabContext& ctx) {
    if (!checkAttributes(ctx)) return Tn_VerilogType::createVoid();
    // The message names the case kind: casez, casex, or plain case for any other type.
    const Tn_Msg::Id id = CaseType == CaseZ ? Tn_Msg::CasezExpression
                          : CaseType == CaseX ? Tn_Msg::CasexExpression
                                              : Tn_Msg::CaseExpression;
    value(ctx, Selector, *this, id);
    return Tn_VerilogType::createVoid();
}

Tn_VerilogTypePtr Tn_VerilogCaseItem::check(Tn_VerilogElabContext& ctx) {
    if (!checkAttributes(ctx)) return Tn_VerilogType::createVoid();
    // Each item expression is reported on its own; null entries count as Failed and get no
    // message.
    for (Tn_VerilogExpression* e : Expression) value(ctx, e, *this, Tn_Msg::CaseItemExpression);
    return Tn_VerilogType::createVoid();
}

Tn_VerilogTypePtr Tn_VerilogDelayControl::check(Tn_VerilogElabContext& ctx) {
    if (checkAttributes(ctx)) value(ctx, Delay, *this, Tn_Msg::DelayExpression);
    return Tn_VerilogType::createVoid();
}

// An event control written with a star gets its list before it is checked
// (by the procedure checker, which knows the scopes of the statement).
Tn_VerilogTypePtr Tn_VerilogEventControl::check(Tn_VerilogElabContext& ctx) {
    if (!checkAttributes(ctx) || !Event) return Tn_VerilogType::createVoid();
    // Event controls pass eventsToo, so an operand of event type is legal as well as a value.
    if (operand(ctx, Event, Value, true) == Illegal) TN_ISSUE_LOC(EventExpressionIllegal, Event->location());
    return Tn_VerilogType::createVoid();
}

Tn_VerilogTypePtr Tn_VerilogRepeatControl::check(Tn_VerilogElabContext& ctx) {
    if (!checkAttributes(ctx)) return Tn_VerilogType::createVoid();
    value(ctx, Count, *this, Tn_Msg::RepeatControlCount);
    // The count is always checked, while an absent event is skipped.
    if (Event && operand(ctx, Event, Value, true) == Illegal) TN_ISSUE_LOC(EventExpressionIllegal, Event->location());
    return Tn_VerilogType::createVoid();
}

Tn_VerilogTypePtr Tn_VerilogDisable::check(Tn_VerilogElabContext& ctx) {
    if (!checkAttributes(ctx)) return Tn_VerilogType::createVoid();
    Tn_VerilogDeclaration* d = Name ? Name->resolve(ctx.scope()) : nullptr;
    // An unresolved name gets the same message as one naming something other than a task or block,
    // placed at the statement when Name is null.
    if (!d || !(d->isA(Task) || d->isA(Block)))
        TN_ISSUE_LOC(DisableOperandIllegal, Name ? Name->location() : location());
    return Tn_VerilogType::createVoid();
}
