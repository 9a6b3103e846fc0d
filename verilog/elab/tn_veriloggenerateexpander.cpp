/*
 * Expands one generate statement of a source region into its elaborated copy. expand works through
 * a stack of statement and destination-slot pairs. It routes loops to expandFor, which builds a
 * generate array and calls makeElement once per genvar value, and blocks to expandBlock. If and
 * case statements push the branches they select back onto the stack. Each new generate scope is
 * filled by a builder walk and recorded in madeSubtrees so that later passes see it. Every element
 * or block takes one unit of the budget, and a refusal stops the builder, which ends all further
 * expansion. Without recursive elaboration a loop makes only its first element, and if/case
 * branches are all copied.
 */
#include "verilog/elab/tn_veriloggenerateexpander.h"

#include <utility>
#include <vector>

#include "options/tn_verilogoptions.h"
#include "util/tn_message.h"
#include "util/tn_messagecheckpoint.h"
#include "verilog/elab/tn_verilogelaboration.h"
#include "verilog/elab/tn_verilogscopebuilder.h"
#include "verilog/model/tn_verilogdeclarations.h"
#include "verilog/model/tn_verilogexpressions.h"
#include "verilog/model/tn_veriloggenerates.h"
#include "verilog/model/tn_verilogscopes.h"
#include "verilog/model/tn_verilogstatements.h"

namespace {

template <class T>
T* cloneOf(T* n, Tn_VerilogNodeFactory& f) {
    // Clone returns a base node. The cast relies on the clone keeping the type of n.
    return static_cast<T*>(Tn_VerilogNode::clone(n, f));
}

Tn_VerilogExpression* copyOf(Tn_VerilogExpression* e, Tn_VerilogElabContext& ctx) {
    // A missing expression stays missing in the copy.
    return e ? e->elaborateCopy(ctx) : nullptr;
}

Tn_VerilogStatement* copyAssign(Tn_VerilogStatement* s, Tn_VerilogNodeFactory& f, Tn_VerilogElabContext& ctx) {
    // Only blocking assigns are copied. Any other statement yields null, leaving the copy's
    // initializer or incrementor empty.
    Tn_VerilogBlockingAssign* a = Tn_VerilogNode::cast<Tn_VerilogBlockingAssign>(s);
    if (!a) return nullptr;
    Tn_VerilogBlockingAssign* c = f.createBlockingAssign(a->location());
    c->Target = copyOf(a->Target, ctx);
    c->Source = copyOf(a->Source, ctx);
    return c;
}

// The value of a constant expression of the copy, its names resolved from scope.
Tn_VerilogValuePtr valueIn(Tn_VerilogExpression* e, const Tn_VerilogScope* scope) {
    // A missing expression gives a null value, not a null pointer. Callers treat it as illegal,
    // for example GenerateForConditionIllegal.
    if (!e) return Tn_VerilogValue::createNull();
    // Names are resolved against scope before each evaluation, which happens once per loop round.
    e->resolveNames(scope);
    return e->value();
}

// True is a value with a 1 bit; false, x and z are not.
bool isTrue(const Tn_VerilogValuePtr& v) { return v && !v->isNull() && v->toBool(); }

// Missing, null, or any x or z bit.
bool indefinite(const Tn_VerilogValuePtr& v) { return !v || v->isNull() || v->hasUnknown(); }

// A value as a literal of its width: 1'bx, 32'b0000...
Port_String literal(const Tn_VerilogValuePtr& v) {
    // A non-vector value is printed as its own text. A 4-bit unsigned 1x0z vector prints as
    // 4'b1x0z; a signed one adds s after the quote.
    if (!v->vector()) return v->toText();
    return Port_String::doFormat("%u'%sb%s", v->width(), v->isSigned() ? "s" : "", v->toBinaryText().c_str());
}

}  // namespace

// ---------------------------------------------------------------- elements

void Tn_VerilogGenerateExpander::makeElement(Tn_VerilogGenerateArray* array, Tn_VerilogGenerateFor* source,
                                             Tn_VerilogGenVar* genvar) {
    // The template for every element is the template array's element 0. Without one, no element is
    // made.
    Tn_VerilogGenerate* body = source->GenerateArray ? source->GenerateArray->Generate.find(0) : nullptr;
    if (!body) return;
    Tn_VerilogNodeFactory& f = e_.factory();
    const int32_t value = genvar->Value;
    Tn_VerilogGenerate* g = f.createGenerate(body->location());
    g->Name = body->Name;
    g->Parent = array;
    g->setAttributes(cloneOf(body->Attributes(), f));
    g->SourceGenerate = body;
    // The element keeps the genvar's value: its own genvar, always valid.
    Tn_VerilogGenVar* own = f.createGenVar(genvar->location());
    own->Name = genvar->Name;
    own->Parent = g;
    own->ValidFlag = true;
    own->Value = value;
    g->GenVar = own;
    // The element's index constant is what the hierarchy report prints as name[value].
    Tn_VerilogIntegerConst* index = f.createIntegerConst(body->location());
    index->Value = value;
    g->Index = index;
    // Elements are keyed by the genvar value, which lets expandFor detect a value that repeats.
    array->Generate.insert(value, g);
    // Brackets the walk so the builder's path includes the array while the element is filled, then
    // returns it to the enclosing scope.
    builder_.enterPath(array);
    builder_.walk(g, body);
    builder_.leavePath();
    // The element is recorded against the body it was built from, so the defparam and parameter
    // passes can walk it in this iteration.
    e_.madeSubtrees().push_back(Tn_VerilogElaboration::ScopeRecord{g, body});
}

// ------------------------------------------------------------ generate for

void Tn_VerilogGenerateExpander::expandFor(Tn_VerilogGenerateFor* source, Tn_VerilogGenerateFor* copy,
                                           Tn_VerilogConcurrentRegion* scope) {
    Tn_VerilogNodeFactory& f = e_.factory();
    Tn_VerilogElabContext& ctx = builder_.context();
    Tn_VerilogGenerateArray* tmpl = source->GenerateArray;
    // The array is made, attached to scope and linked from the copy before any check. A rejected
    // loop therefore still leaves an empty array in the hierarchy.
    Tn_VerilogGenerateArray* array = f.createGenerateArray(tmpl ? tmpl->location() : source->location());
    array->Name = tmpl ? tmpl->Name : Tn_Symbol();
    array->Parent = scope;
    array->setAttributes(tmpl ? cloneOf(tmpl->Attributes(), f) : nullptr);
    scope->GenerateArray.push_back(array);
    copy->GenerateArray = array;

    Tn_VerilogName* index = Tn_VerilogNode::cast<Tn_VerilogName>(copy->Index.get());
    // Resolves the copied index name to a genvar in the builder's context. Null means the index
    // names something else.
    Tn_VerilogGenVar* genvar = copy->genVar(ctx);
    if (!genvar) {
        TN_ISSUE(GenerateIndexNotGenvar, source->locationText().c_str(), index ? index->nameText().c_str() : "");
        return;
    }
    // A genvar with a value is the loop variable of an enclosing loop (or an
    // element's copy of it).
    if (genvar->ValidFlag || ctx.isActiveGenVar(genvar)) {
        TN_ISSUE(GenvarInUse, source->locationText().c_str(), genvar->Name.c_str());
        return;
    }
    // A failed initialization check returns without an issue here.
    if (!copy->checkInitialization(ctx)) return;
    // Counts only errors issued from here on, including those from elements walked inside
    // makeElement, so the loop stops on them.
    Tn_MessageCheckpoint checkpoint;
    // The genvar is marked active and valid for the rest of the expansion. No return comes before
    // both are undone at the end.
    ctx.activeGenVars().push_back(genvar);
    genvar->ValidFlag = true;
    const Tn_VerilogValuePtr init = valueIn(copy->initialValue(), scope);
    // An indefinite start still sets the genvar to 0. The issue raised just below stops the loop
    // through the checkpoint before any element is made.
    genvar->Value = indefinite(init) ? 0 : init->toInt();
    if (init->isNull())
        TN_ISSUE(GenerateForInitIllegal, source->locationText().c_str());
    else if (init->hasUnknown())
        TN_ISSUE(GenvarInitialIndefinite, source->locationText().c_str(), genvar->Name.c_str(), literal(init).c_str());
    const int32_t limit = e_.options().iterationLimit();
    // Non-recursive: at most one element, at the initial value, if no error was issued and the
    // budget allows it.
    if (!e_.recursive()) {
        if (!checkpoint.errorsIssued() && e_.take(1, source)) makeElement(array, source, genvar);
    } else {
        // The checks run in a fixed order: errors or a stopped builder, an illegal condition, a
        // false condition, the iteration limit, a repeated value, then the budget. With a limit of
        // 3, elements are made for counters 1 to 3. A fourth true condition issues
        // GenerateIterationLimit.
        for (int64_t counter = 1;; ++counter) {
            if (checkpoint.errorsIssued() || builder_.stopped()) break;
            const Tn_VerilogValuePtr condition = valueIn(copy->Condition, scope);
            if (condition->isNull()) {
                TN_ISSUE(GenerateForConditionIllegal, source->locationText().c_str());
                break;
            }
            // x and z conditions count as false and end the loop silently.
            if (!isTrue(condition)) break;
            if (counter > limit) {
                TN_ISSUE(GenerateIterationLimit, source->locationText().c_str(), static_cast<int>(limit));
                break;
            }
            // An increment such as i = i + 0 gives value 0 a second time; this is reported and the
            // loop ends.
            if (array->Generate.find(genvar->Value)) {
                TN_ISSUE(GenvarValueRepeated, source->locationText().c_str(), genvar->Name.c_str(),
                         Tn_VerilogValue::createInteger(genvar->Value)->toText().c_str());
                break;
            }
            if (!e_.take(1, source)) {
                // Stopping the builder ends every other pending expansion as well, not just this
                // loop.
                builder_.stop();
                break;
            }
            makeElement(array, source, genvar);
            // The increment is evaluated after the element is made. Its value becomes the genvar's
            // value, which the next condition reads.
            const Tn_VerilogValuePtr next = valueIn(copy->increment(), scope);
            if (next->isNull()) {
                TN_ISSUE(GenerateForIncrementIllegal, source->locationText().c_str());
                break;
            }
            if (next->hasUnknown()) {
                TN_ISSUE(GenvarUpdateIndefinite, source->locationText().c_str(), genvar->Name.c_str(),
                         literal(next).c_str());
                break;
            }
            genvar->Value = next->toInt();
        }
    }
    // Undoes the marking made before the loop on every path through it.
    ctx.activeGenVars().pop_back();
    genvar->ValidFlag = false;
}

// ---------------------------------------------------------- generate block

Tn_VerilogGenerateBlock* Tn_VerilogGenerateExpander::expandBlock(Tn_VerilogGenerateBlock* source,
                                                                 Tn_VerilogConcurrentRegion* scope) {
    Tn_VerilogNodeFactory& f = e_.factory();
    // A copy is always returned so the caller's slot is filled. It stays empty when the body is
    // missing or the budget refuses.
    Tn_VerilogGenerateBlock* copy = f.createGenerateBlock(source->location());
    Tn_VerilogGenerate* body = source->Generate;
    if (!body || !e_.take(1, source)) {
        // The builder is stopped only when the budget is exhausted. A missing body alone does not
        // stop it.
        if (e_.exhausted()) builder_.stop();
        return copy;
    }
    Tn_VerilogGenerate* g = f.createGenerate(body->location());
    g->Name = body->Name;
    g->Parent = scope;
    g->setAttributes(cloneOf(body->Attributes(), f));
    g->SourceGenerate = body;
    // A block's generate scope joins the enclosing scope directly, with no array around it, and is
    // walked with the builder's path at scope.
    scope->Generate.push_back(g);
    copy->Generate = g;
    builder_.walk(g, body);
    e_.madeSubtrees().push_back(Tn_VerilogElaboration::ScopeRecord{g, body});
    return copy;
}

// -------------------------------------------------------------- statements

// Branches chosen inside branches (else if chains) are worked through with
// a list, not by recursion.
void Tn_VerilogGenerateExpander::expand(Tn_VerilogGenerateStatement* source, Tn_VerilogConcurrentRegion* scope) {
    Tn_VerilogNodeFactory& f = e_.factory();
    Tn_VerilogElabContext& ctx = builder_.context();
    // Where each copy goes: the field of the copied parent that held the
    // source, or (the statement itself) nowhere but the scope's list.
    Tn_NodePtr<Tn_VerilogGenerateStatement> top;
    // The stack starts with the statement and the local slot top. Reaching top is how a copy knows
    // it is the outermost one.
    std::vector<std::pair<Tn_VerilogGenerateStatement*, Tn_NodePtr<Tn_VerilogGenerateStatement>*>> work{{source, &top}};
    // A stopped builder abandons everything still on the stack.
    while (!work.empty() && !builder_.stopped()) {
        Tn_VerilogGenerateStatement* s = work.back().first;
        Tn_NodePtr<Tn_VerilogGenerateStatement>* slot = work.back().second;
        work.pop_back();
        // An absent branch, such as a missing else, leaves its slot empty.
        if (!s) continue;
        if (Tn_VerilogGenerateFor* loop = Tn_VerilogNode::cast<Tn_VerilogGenerateFor>(s)) {
            Tn_VerilogGenerateFor* copy = f.createGenerateFor(loop->location());
            copy->Index = copyOf(loop->Index, ctx);
            copy->Initializer = copyAssign(loop->Initializer, f, ctx);
            copy->Condition = copyOf(loop->Condition, ctx);
            copy->Incrementor = copyAssign(loop->Incrementor, f, ctx);
            *slot = copy;
            // Only the outermost copy joins the scope's list. Nested copies are reachable only
            // through their parent copy's field.
            if (slot == &top) scope->GenerateStatement.push_back(copy);
            expandFor(loop, copy, scope);
        } else if (Tn_VerilogGenerateBlock* block = Tn_VerilogNode::cast<Tn_VerilogGenerateBlock>(s)) {
            Tn_VerilogGenerateBlock* copy = expandBlock(block, scope);
            *slot = copy;
            if (slot == &top) scope->GenerateStatement.push_back(copy);
        } else if (Tn_VerilogGenerateIf* cond = Tn_VerilogNode::cast<Tn_VerilogGenerateIf>(s)) {
            Tn_VerilogGenerateIf* copy = f.createGenerateIf(cond->location());
            copy->Condition = copyOf(cond->Condition, ctx);
            *slot = copy;
            if (slot == &top) scope->GenerateStatement.push_back(copy);
            // A condition that fails its check keeps the copy but expands neither branch.
            if (copy->check(ctx)->isError()) continue;
            if (!e_.recursive()) {
                // Both branches, the then-branch first (the list is a stack).
                work.emplace_back(cond->FalseStatement, &copy->FalseStatement);
                work.emplace_back(cond->TrueStatement, &copy->TrueStatement);
                continue;
            }
            // Any value without a 1 bit, including x or z, selects the else branch. Only a null
            // value is reported.
            const Tn_VerilogValuePtr v = valueIn(copy->Condition, scope);
            if (v->isNull()) {
                TN_ISSUE(GenerateIfConditionIllegal, cond->locationText().c_str());
                continue;
            }
            if (isTrue(v))
                work.emplace_back(cond->TrueStatement, &copy->TrueStatement);
            else
                work.emplace_back(cond->FalseStatement, &copy->FalseStatement);
        } else if (Tn_VerilogGenerateCase* sel = Tn_VerilogNode::cast<Tn_VerilogGenerateCase>(s)) {
            Tn_VerilogGenerateCase* copy = f.createGenerateCase(sel->location());
            copy->Selector = copyOf(sel->Selector, ctx);
            for (Tn_VerilogGenerateCaseItem* item : sel->CaseItem) {
                Tn_VerilogGenerateCaseItem* c = f.createGenerateCaseItem(item->location());
                for (Tn_VerilogExpression* e : item->Expression) c->Expression.push_back(copyOf(e, ctx));
                copy->CaseItem.push_back(c);
            }
            *slot = copy;
            if (slot == &top) scope->GenerateStatement.push_back(copy);
            if (copy->check(ctx)->isError()) continue;
            if (!e_.recursive()) {
                // Pushed in reverse so the first item comes off the stack first and is expanded
                // first.
                for (size_t i = sel->CaseItem.size(); i-- > 0;)
                    work.emplace_back(sel->CaseItem[i]->Statement, &copy->CaseItem[i]->Statement);
                continue;
            }
            const Tn_VerilogValuePtr v = valueIn(copy->Selector, scope);
            // chosen is the first non-default item with a matching expression; fallback is the
            // first default. With items {1,2}, default, {3}, selector 3 picks item 2 and selector
            // 5 falls back to item 1.
            int chosen = -1, fallback = -1;
            for (size_t i = 0; i < copy->CaseItem.size() && chosen < 0; ++i) {
                Tn_VerilogGenerateCaseItem* item = copy->CaseItem[i];
                if (item->isDefault()) {
                    if (fallback < 0) fallback = static_cast<int>(i);
                    continue;
                }
                for (Tn_VerilogExpression* e : item->Expression) {
                    const Tn_VerilogValuePtr w = valueIn(e, scope);
                    // A null selector or item value can never match. A null selector therefore
                    // reaches only a default, and no issue is raised here.
                    if (v->isNull() || w->isNull()) continue;
                    // Four-state equality, as case items compare.
                    if (isTrue(Tn_VerilogValue::caseEqual(v, w, Tn_VerilogEvalContext()))) {
                        chosen = static_cast<int>(i);
                        break;
                    }
                }
            }
            if (chosen < 0) chosen = fallback;
            // No match and no default leaves every item's statement slot empty.
            if (chosen >= 0)
                work.emplace_back(sel->CaseItem[static_cast<size_t>(chosen)]->Statement,
                                  &copy->CaseItem[static_cast<size_t>(chosen)]->Statement);
        }
    }
}
