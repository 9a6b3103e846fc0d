/*
 * Builds statement, event and control nodes for procedural code as the parser reports them,
 * attaching attributes and handing each new node with its children to deep, or a child added later
 * to deepen. Compound statements are built incrementally: case, block, call and event-or nodes are
 * made first and filled by later calls, and if-else chains are collected on the shared chain stack
 * between ifChainBegin and ifChainEnd. Named blocks push a scope that blockEnd pops. Statements
 * not allowed in a function body are reported through notInFunction, which relies on functionDepth
 * kept by the function begin and end actions.
 */
#include "verilog/parse/tn_verilogparseactionsimpl.h"

#include "verilog/lex/tn_verilogtokentypes.h"

using namespace Tn_VerilogParseActionsImpl;

typedef Tn_VerilogTokenTypes T;

namespace {

// Statements that a function body cannot hold are reported where they stand.
void notInFunction(Impl& d, const Tn_Location& loc, Tn_Msg::Id message) {
    // The message is given only while functionDepth is positive, that is inside a function body;
    // tasks and processes are not affected.
    if (d.functionDepth > 0) TN_ISSUE_LOC_ONE_OF(message, EmptySensitivityList, loc);
}

}  // namespace

Tn_VerilogStatement* Tn_VerilogParseActions::nullStatement(const Tn_VerilogTok& semi, Tn_VerilogAttributes* a) {
    // A lone semicolon is a null statement that still carries its attributes.
    return attributed(d_->f().createNullStatement((semi).location), a);
}

Tn_VerilogStatement* Tn_VerilogParseActions::blockingAssign(const Tn_VerilogTok& first, Tn_VerilogAttributes* a,
                                                            Tn_VerilogExpression* target, Tn_VerilogStatement* control,
                                                            Tn_VerilogExpression* source) {
    Impl& d = *d_;
    Tn_VerilogBlockingAssign* s = attributed(d.f().createBlockingAssign((first).location), a);
    s->Target = target;
    s->Source = source;
    // The intra-assignment timing, as in a = #5 b, arrives as the statement node the parser built
    // and is cast to a timing control.
    s->TimingControl = static_cast<Tn_VerilogTimingControl*>(control);
    return deep(d, s, {target, source, control});
}

Tn_VerilogStatement* Tn_VerilogParseActions::nonBlockingAssign(const Tn_VerilogTok& first, Tn_VerilogAttributes* a,
                                                               Tn_VerilogExpression* target,
                                                               Tn_VerilogStatement* control,
                                                               Tn_VerilogExpression* source) {
    Impl& d = *d_;
    Tn_VerilogNonBlockingAssign* s = attributed(d.f().createNonBlockingAssign((first).location), a);
    s->Target = target;
    s->Source = source;
    s->TimingControl = static_cast<Tn_VerilogTimingControl*>(control);
    // Nonblocking assignments are reported inside functions; blocking ones are not.
    notInFunction(d, s->location(), Tn_Msg::NonblockingInFunction);
    return deep(d, s, {target, source, control});
}

Tn_VerilogStatement* Tn_VerilogParseActions::taskCall(const Tn_VerilogTok& first, Tn_VerilogAttributes* a,
                                                      Tn_VerilogExpression* name) {
    Impl& d = *d_;
    Tn_VerilogName* n = Tn_VerilogNode::cast<Tn_VerilogName>(name);
    // A call whose name expression is not a Tn_VerilogName is a syntax error at the current token.
    if (!n) throw TN_SYNTAX_ERROR(tok(), UnexpectedToken, textOf(tok()).c_str());
    Tn_VerilogUserTaskCall* s = attributed(d.f().createUserTaskCall((first).location), a);
    s->Name = n;
    notInFunction(d, s->location(), Tn_Msg::TaskCallInFunction);
    return s;
}

void Tn_VerilogParseActions::callArgument(Tn_VerilogNode* call, Tn_VerilogExpression* e) {
    // The node is either a user task call or a function call; anything that is not a task call is
    // treated as a function call.
    if (Tn_VerilogUserTaskCall* t = Tn_VerilogNode::cast<Tn_VerilogUserTaskCall>(call))
        t->Param.push_back(e);
    else
        static_cast<Tn_VerilogFunctionCall*>(call)->Param.push_back(e);
    deepen(*d_, call, e);
}

Tn_VerilogExpression* Tn_VerilogParseActions::systemCall(const Tn_VerilogTok& id) {
    // System function call node; its arguments come from systemArgument, and systemTask reuses it
    // for a system task statement.
    Tn_VerilogSystemFunctionCall* c = d_->f().createSystemFunctionCall((id).location);
    c->Name = id.text;
    return c;
}

void Tn_VerilogParseActions::systemArgument(Tn_VerilogExpression* call, Tn_VerilogExpression* e,
                                            const Tn_VerilogTok& where) {
    Impl& d = *d_;
    // An empty argument, as in $display(a, , b), becomes a null operation so later arguments keep
    // their positions.
    if (!e) e = d.f().createNullOp((where).location);
    static_cast<Tn_VerilogFunctionCall*>(call)->Param.push_back(e);
    deepen(d, call, e);
}

Tn_VerilogStatement* Tn_VerilogParseActions::systemTask(const Tn_VerilogTok& id, Tn_VerilogAttributes* a,
                                                        Tn_VerilogExpression* call) {
    Impl& d = *d_;
    Tn_VerilogSystemTaskCall* s = attributed(d.f().createSystemTaskCall((id).location), a);
    s->Name = id.text;
    // The arguments move by swapping lists, so the call expression no longer holds them and only
    // the new statement does.
    s->Param.raw().swap(static_cast<Tn_VerilogFunctionCall*>(call)->Param.raw());
    return deep(d, s, {call});
}

Tn_VerilogStatement* Tn_VerilogParseActions::delayControl(const Tn_VerilogTok& hash, Tn_VerilogAttributes* a,
                                                          Tn_VerilogExpression* dl, Tn_VerilogStatement* s) {
    Impl& d = *d_;
    Tn_VerilogDelayControl* c = attributed(d.f().createDelayControl((hash).location), a);
    c->Delay = dl;
    c->Statement = s;
    notInFunction(d, c->location(), Tn_Msg::DelayInFunction);
    return deep(d, c, {dl, s});
}

Tn_VerilogStatement* Tn_VerilogParseActions::repeatControl(const Tn_VerilogTok& keyword, Tn_VerilogExpression* count,
                                                           Tn_VerilogStatement* eventControl) {
    Impl& d = *d_;
    Tn_VerilogRepeatControl* c = d.f().createRepeatControl((keyword).location);
    c->Count = count;
    // repeat (n) @(e) keeps only the event of the event control built for it, not that control
    // node itself.
    c->Event = static_cast<Tn_VerilogEventControl*>(eventControl)->Event;
    return deep(d, c, {count, eventControl});
}

Tn_VerilogStatement* Tn_VerilogParseActions::makeEventControl(const Tn_VerilogTok& at, Tn_VerilogAttributes* a,
                                                              Tn_VerilogEventExpression* e) {
    Impl& d = *d_;
    // An event control written with a star has no event expression.
    Tn_VerilogEventControl* c = attributed(d.f().createEventControl((at).location), a);
    c->Event = e;
    // Event controls are reported inside functions, whether the event is written or starred.
    notInFunction(d, c->location(), Tn_Msg::EventControlInFunction);
    return deep(d, c, {e});
}

Tn_VerilogStatement* Tn_VerilogParseActions::emptyEventControl(const Tn_VerilogTok& at, Tn_VerilogAttributes* a,
                                                               const Tn_VerilogTok& paren) {
    Impl& d = *d_;
    // An empty @() is reported and built as an event control whose event is a null operation at
    // the parenthesis.
    TN_ISSUE_LOC(EmptySensitivityList, at.location);
    return makeEventControl(at, a, d.f().createNullOp((paren).location));
}

void Tn_VerilogParseActions::eventControlBody(Tn_VerilogStatement* control, Tn_VerilogStatement* s) {
    // The body arrives after the control is made, so it is attached and deepened separately.
    static_cast<Tn_VerilogEventControl*>(control)->Statement = s;
    deepen(*d_, control, s);
}

Tn_VerilogEventExpression* Tn_VerilogParseActions::eventOr(Tn_VerilogEventExpression* first) {
    // eventOr starts an or list from its first operand, and eventOrAdd appends each further one.
    Tn_VerilogEventOrOp* o = d_->f().createEventOrOp(first->location());
    o->Operand.push_back(first);
    return deep(*d_, o, {first});
}

void Tn_VerilogParseActions::eventOrAdd(Tn_VerilogEventExpression* o, Tn_VerilogEventExpression* e) {
    static_cast<Tn_VerilogEventOrOp*>(o)->Operand.push_back(e);
    deepen(*d_, o, e);
}

Tn_VerilogEventExpression* Tn_VerilogParseActions::edgeEvent(const Tn_VerilogTok& keyword, Tn_VerilogExpression* e) {
    Tn_VerilogUnaryEventOp* u = d_->f().createUnaryEventOp((keyword).location);
    // Any keyword other than posedge gives negedge.
    u->OpType = keyword.type == T::K_POSEDGE ? V::PosedgeOp : V::NegedgeOp;
    u->Operand = e;
    return deep(*d_, u, {e});
}

// Returns the depth of the chain stack as a mark; the items ifChainAdd pushes after it are the
// ones ifChainEnd hands to endChain.
size_t Tn_VerilogParseActions::ifChainBegin() { return d_->chain.size(); }

void Tn_VerilogParseActions::ifChainAdd(const Tn_VerilogTok& keyword, Tn_VerilogAttributes* a, Tn_VerilogExpression* c,
                                        Tn_VerilogStatement* s) {
    d_->chain.push_back(Impl::ChainItem{keyword, a, c, s});
}

Tn_VerilogStatement* Tn_VerilogParseActions::ifChainEnd(size_t mark, Tn_VerilogStatement* otherwise) {
    Impl& d = *d_;
    // The builder makes one If from an item, using the statement it is given as the false branch;
    // endChain decides how the items after mark are joined and where otherwise goes.
    return endChain(d, mark, otherwise, [&](const Impl::ChainItem& item, Tn_VerilogStatement* rest) {
        Tn_VerilogIf* n = attributed(d.f().createIf(item.token.location), item.attributes);
        n->Condition = item.condition;
        n->TrueStatement = static_cast<Tn_VerilogStatement*>(item.value);
        n->FalseStatement = rest;
        return deep(d, n, {item.condition, item.value, rest});
    });
}

Tn_VerilogStatement* Tn_VerilogParseActions::caseBegin(const Tn_VerilogTok& keyword, Tn_VerilogAttributes* a) {
    Tn_VerilogCase* c = attributed(d_->f().createCase((keyword).location), a);
    const int type = keyword.type;
    // casez and casex are told apart; any other keyword gives a plain case.
    c->CaseType = type == T::K_CASEZ ? V::CaseZ : type == T::K_CASEX ? V::CaseX : V::PlainCase;
    return c;
}

void Tn_VerilogParseActions::caseSelector(Tn_VerilogStatement* c, Tn_VerilogExpression* e) {
    static_cast<Tn_VerilogCase*>(c)->Selector = e;
    deepen(*d_, c, e);
}

Tn_VerilogStatement* Tn_VerilogParseActions::caseItemBegin(Tn_VerilogStatement* c, const Tn_VerilogTok& first) {
    Tn_VerilogCaseItem* i = d_->f().createCaseItem((first).location);
    // The item is listed on the case at once, before its expressions and body are known.
    static_cast<Tn_VerilogCase*>(c)->CaseItem.push_back(i);
    return i;
}

void Tn_VerilogParseActions::caseItemExpression(Tn_VerilogStatement* item, Tn_VerilogExpression* e) {
    static_cast<Tn_VerilogCaseItem*>(item)->Expression.push_back(e);
    deepen(*d_, item, e);
}

void Tn_VerilogParseActions::caseItemBody(Tn_VerilogStatement* c, Tn_VerilogStatement* item, Tn_VerilogStatement* s) {
    Impl& d = *d_;
    static_cast<Tn_VerilogCaseItem*>(item)->Statement = s;
    // The body is deepened into the item and then the item into the case, once the item is
    // complete.
    deepen(d, item, s);
    deepen(d, c, item);
}

Tn_VerilogStatement* Tn_VerilogParseActions::forever(const Tn_VerilogTok& keyword, Tn_VerilogAttributes* a,
                                                     Tn_VerilogStatement* s) {
    Tn_VerilogForever* l = attributed(d_->f().createForever((keyword).location), a);
    l->Statement = s;
    return deep(*d_, l, {s});
}

Tn_VerilogStatement* Tn_VerilogParseActions::repeat(const Tn_VerilogTok& keyword, Tn_VerilogAttributes* a,
                                                    Tn_VerilogExpression* e, Tn_VerilogStatement* s) {
    Tn_VerilogRepeat* l = attributed(d_->f().createRepeat((keyword).location), a);
    l->Condition = e;
    l->Statement = s;
    return deep(*d_, l, {e, s});
}

Tn_VerilogStatement* Tn_VerilogParseActions::whileLoop(const Tn_VerilogTok& keyword, Tn_VerilogAttributes* a,
                                                       Tn_VerilogExpression* e, Tn_VerilogStatement* s) {
    Tn_VerilogWhile* l = attributed(d_->f().createWhile((keyword).location), a);
    l->Condition = e;
    l->Statement = s;
    return deep(*d_, l, {e, s});
}

Tn_VerilogStatement* Tn_VerilogParseActions::forLoop(const Tn_VerilogTok& keyword, Tn_VerilogAttributes* a,
                                                     Tn_VerilogStatement* init, Tn_VerilogExpression* c,
                                                     Tn_VerilogStatement* step, Tn_VerilogStatement* s) {
    Tn_VerilogFor* l = attributed(d_->f().createFor((keyword).location), a);
    l->Initializer = init;
    l->Condition = c;
    l->Incrementor = step;
    l->Statement = s;
    return deep(*d_, l, {init, c, step, s});
}

Tn_VerilogStatement* Tn_VerilogParseActions::blockBegin(const Tn_VerilogTok& keyword, Tn_VerilogAttributes* a) {
    Tn_VerilogBlockStatement* b = attributed(d_->f().createBlockStatement((keyword).location), a);
    // fork opens a parallel block; any other keyword a sequential one.
    b->BlockType = keyword.type == T::K_FORK ? V::ParallelBlock : V::SequentialBlock;
    return b;
}

// A named block is a scope of its own, declared where it stands; the
// statement refers to it.
Tn_VerilogStatement* Tn_VerilogParseActions::blockName(Tn_VerilogStatement* b, const Tn_VerilogTok& id) {
    Impl& d = *d_;
    Tn_VerilogBlockStatement* plain = static_cast<Tn_VerilogBlockStatement*>(b);
    const Tn_Symbol name = id.text;
    // The block is created in the current scope's region and listed only if declareName accepts
    // its name; b is not used after this, so the caller continues with the returned named
    // statement.
    Tn_VerilogBlock* block = named(d.f().createBlock(b->location()), name, d.scope().region);
    block->BlockType = plain->BlockType;
    if (declareName(d, block, name, (id).location)) d.scope().region->Block.push_back(block);
    // The named statement takes its location and attributes from the plain statement.
    Tn_VerilogNamedBlockStatement* s = attributed(d.f().createNamedBlockStatement(b->location()), b->Attributes());
    s->Name = name;
    s->Block = block;
    // The pushed scope stays until blockEnd, so declarations inside the block are made in it.
    pushScope(d, Impl::BLOCK, block, nullptr, true);
    return s;
}

void Tn_VerilogParseActions::blockAdd(Tn_VerilogStatement* b, Tn_VerilogStatement* s) {
    // Statements of a named block go into its Block, not into the statement node.
    if (Tn_VerilogNamedBlockStatement* n = Tn_VerilogNode::cast<Tn_VerilogNamedBlockStatement>(b))
        n->Block->Statement.push_back(s);
    else
        static_cast<Tn_VerilogBlockStatement*>(b)->Statement.push_back(s);
    deepen(*d_, b, s);
}

void Tn_VerilogParseActions::blockEnd(Tn_VerilogStatement* b) {
    // Only named blocks pushed a scope, so only they pop one.
    if (b->isA(V::NamedBlockStatement)) d_->scopes.pop_back();
}

Tn_VerilogStatement* Tn_VerilogParseActions::makeWait(const Tn_VerilogTok& keyword, Tn_VerilogAttributes* a,
                                                      Tn_VerilogExpression* e, Tn_VerilogStatement* s) {
    Impl& d = *d_;
    Tn_VerilogWait* w = attributed(d.f().createWait((keyword).location), a);
    w->Condition = e;
    w->Statement = s;
    // wait is reported inside functions, like delays and event controls.
    notInFunction(d, w->location(), Tn_Msg::WaitInFunction);
    return deep(d, w, {e, s});
}

Tn_VerilogStatement* Tn_VerilogParseActions::disable(const Tn_VerilogTok& keyword, Tn_VerilogAttributes* a,
                                                     Tn_VerilogExpression* n) {
    Tn_VerilogName* name = Tn_VerilogNode::cast<Tn_VerilogName>(n);
    // disable needs a name; any other expression is a syntax error at the keyword.
    if (!name) throw TN_SYNTAX_ERROR(keyword, DisableOperand);
    Tn_VerilogDisable* s = attributed(d_->f().createDisable((keyword).location), a);
    s->Name = name;
    return s;
}

Tn_VerilogStatement* Tn_VerilogParseActions::makeEventTrigger(const Tn_VerilogTok& arrow, Tn_VerilogAttributes* a,
                                                              Tn_VerilogExpression* n) {
    Impl& d = *d_;
    Tn_VerilogEventTrigger* s = attributed(d.f().createEventTrigger((arrow).location), a);
    s->Operand = n;
    // Event triggers are reported inside functions.
    notInFunction(d, s->location(), Tn_Msg::EventTriggerInFunction);
    return deep(d, s, {n});
}

Tn_VerilogStatement* Tn_VerilogParseActions::proceduralAssign(const Tn_VerilogTok& keyword, Tn_VerilogAttributes* a,
                                                              Tn_VerilogExpression* target,
                                                              Tn_VerilogExpression* source) {
    Impl& d = *d_;
    Tn_VerilogSourcedAssign* s;
    // force and assign share this path; any keyword other than force makes an assign.
    if (keyword.type == T::K_FORCE)
        s = d.f().createForce((keyword).location);
    else
        s = d.f().createAssign((keyword).location);
    s->setAttributes(a);
    s->Target = target;
    s->Source = source;
    return deep(d, s, {target, source});
}

Tn_VerilogStatement* Tn_VerilogParseActions::proceduralRelease(const Tn_VerilogTok& keyword, Tn_VerilogAttributes* a,
                                                               Tn_VerilogExpression* target) {
    Impl& d = *d_;
    Tn_VerilogAssignment* s;
    // release or, for any other keyword, deassign; either keeps only a target.
    if (keyword.type == T::K_RELEASE)
        s = d.f().createRelease((keyword).location);
    else
        s = d.f().createDeassign((keyword).location);
    s->setAttributes(a);
    s->Target = target;
    return deep(d, s, {target});
}
