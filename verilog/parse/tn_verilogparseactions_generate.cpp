/*
 * Parser actions for generate regions and for generate loops, ifs, cases and their blocks. Each
 * block or loop body makes a Tn_VerilogGenerate node and pushes it as a GENERATE scope, which the
 * matching End call pops, so Begin and End calls must pair. generateConstructBegin and
 * generateConstructEnd save and restore d.generateNumber, the construct's number in its name
 * scope. generateBlockName uses that number to name unnamed blocks.
 */
#include <string>

#include "verilog/parse/tn_verilogparseactionsimpl.h"

#include "verilog/lex/tn_verilogtokentypes.h"

using namespace Tn_VerilogParseActionsImpl;

typedef Tn_VerilogTokenTypes T;

void Tn_VerilogParseActions::generateRegionBegin(const Tn_VerilogTok& keyword) {
    Impl& d = *d_;
    Tn_VerilogGenerate* g = named(d.f().createGenerate((keyword).location), Tn_Symbol(), d.scope().region);
    d.scope().concurrent->Generate.push_back(g);
    // A generate region is no scope of its own: its names are the module's.
    pushScope(d, Impl::GENERATE, g, g, false);
}

void Tn_VerilogParseActions::generateRegionEnd() { d_->scopes.pop_back(); }

int32_t Tn_VerilogParseActions::generateConstructBegin() {
    Impl& d = *d_;
    // Each construct takes the next count from the scope's name table, so the second construct in
    // a module gets 2. The previous number is returned so that generateConstructEnd can restore it
    // for the enclosing construct.
    const int32_t previous = d.generateNumber;
    d.generateNumber = ++d.scope().names->generateConstructs;
    return previous;
}

void Tn_VerilogParseActions::generateConstructEnd(int32_t previous) { d_->generateNumber = previous; }

namespace {

// Verilog-2005 names an unnamed generate block genblk<n>, n the number of
// its construct in the scope; with zeros after "genblk" while that name is
// declared explicitly.
Tn_Symbol generateBlockName(Impl& d, const Tn_VerilogTok& name) {
    if (name) return name.text;
    // Without Verilog-2005, or outside a numbered construct, an unnamed block gets an empty name.
    if (!d.options.verilog2005() || d.generateNumber <= 0) return Tn_Symbol();
    std::string zeros;
    // With generateNumber 3 this tries genblk3, then genblk03 if that name is taken, then
    // genblk003, and so on.
    for (;;) {
        const Tn_Symbol s(Port_String(("genblk" + zeros + std::to_string(d.generateNumber)).c_str()));
        if (!d.scope().names->map.find(s)) return s;
        zeros += '0';
    }
}

}  // namespace

void Tn_VerilogParseActions::addGenerateStatement(Tn_VerilogGenerateStatement* g) {
    if (g) d_->scope().concurrent->GenerateStatement.push_back(g);
}

Tn_VerilogGenerateStatement* Tn_VerilogParseActions::generateBlockBegin(const Tn_VerilogTok& first,
                                                                        const Tn_VerilogTok& name) {
    Impl& d = *d_;
    const Tn_Location loc = (first).location;
    Tn_VerilogGenerateBlock* b = d.f().createGenerateBlock(loc);
    Tn_VerilogGenerate* g = named(d.f().createGenerate(loc), generateBlockName(d, name), d.scope().region);
    b->Generate = g;
    pushScope(d, Impl::GENERATE, g, g, true);
    return b;
}

void Tn_VerilogParseActions::generateBlockEnd(Tn_VerilogGenerateStatement*) { d_->scopes.pop_back(); }

Tn_VerilogGenerateStatement* Tn_VerilogParseActions::generateForBegin(
    const Tn_VerilogTok& keyword, const Tn_VerilogTok& genvar, const Tn_VerilogTok& id, Tn_VerilogExpression* init,
    Tn_VerilogExpression* condition, const Tn_VerilogTok& id2, Tn_VerilogExpression* step) {
    Impl& d = *d_;
    if (genvar) declareGenvar(id, nullptr);
    // The increment must assign the loop's own index; a different name is reported, but the loop
    // is still built.
    if (id2.text != id.text)
        TN_ISSUE_LOC(GenerateForIncrement, id2.location, id.text.c_str());
    Tn_VerilogGenerateFor* g = d.f().createGenerateFor((keyword).location);
    g->Index = simpleName(id);
    g->Initializer = blockingAssign(id, nullptr, simpleName(id), nullptr, init);
    g->Condition = condition;
    g->Incrementor = blockingAssign(id2, nullptr, simpleName(id2), nullptr, step);
    return g;
}

void Tn_VerilogParseActions::generateLoopBodyBegin(Tn_VerilogGenerateStatement* g, const Tn_VerilogTok& first,
                                                   const Tn_VerilogTok& name) {
    Impl& d = *d_;
    const Tn_Location loc = (first).location;
    const int type = first.type;
    // Only a begin block's label is used as written; if and case bodies always take the generated
    // name, or none.
    const Tn_Symbol label = generateBlockName(d, type == T::K_BEGIN ? name : Tn_VerilogTok());
    if (label.IsEmpty()) {
        if (type == T::K_IF || type == T::K_CASE)
            TN_ISSUE_LOC(ConditionalGenerateUnnamed, loc);
        else
            TN_ISSUE_LOC(GenerateBlockUnnamed, loc);
    }
    // The loop's block is the template of the elements of its array.
    Tn_VerilogGenerateArray* a = named(d.f().createGenerateArray(loc), label, d.scope().region);
    // The array's name is declared at the label token, or at the body's first token when there is
    // no label.
    if (!label.IsEmpty()) declareName(d, a, label, (name ? name : first).location);
    static_cast<Tn_VerilogGenerateFor*>(g)->GenerateArray = a;
    Tn_VerilogGenerate* body = named(d.f().createGenerate(loc), label, a);
    // The body is inserted at position 0 of the array's Generate list.
    a->Generate.insert(0, body);
    pushScope(d, Impl::GENERATE, body, body, true);
}

void Tn_VerilogParseActions::generateLoopBodyEnd(Tn_VerilogGenerateStatement*) { d_->scopes.pop_back(); }

Tn_VerilogGenerateStatement* Tn_VerilogParseActions::makeGenerateIf(const Tn_VerilogTok& keyword,
                                                                    Tn_VerilogExpression* c) {
    Tn_VerilogGenerateIf* g = d_->f().createGenerateIf((keyword).location);
    g->Condition = c;
    return g;
}

void Tn_VerilogParseActions::generateIfBranch(Tn_VerilogGenerateStatement* g, Tn_VerilogGenerateStatement* branch,
                                              bool then) {
    Tn_VerilogGenerateIf* i = static_cast<Tn_VerilogGenerateIf*>(g);
    if (then)
        i->TrueStatement = branch;
    else
        i->FalseStatement = branch;
}

Tn_VerilogGenerateStatement* Tn_VerilogParseActions::makeGenerateCase(const Tn_VerilogTok& keyword,
                                                                      Tn_VerilogExpression* e) {
    Tn_VerilogGenerateCase* g = d_->f().createGenerateCase((keyword).location);
    g->Selector = e;
    return g;
}

Tn_VerilogGenerateStatement* Tn_VerilogParseActions::generateCaseItemBegin(Tn_VerilogGenerateStatement* g,
                                                                           const Tn_VerilogTok& first) {
    Tn_VerilogGenerateCaseItem* i = d_->f().createGenerateCaseItem((first).location);
    static_cast<Tn_VerilogGenerateCase*>(g)->CaseItem.push_back(i);
    return i;
}

void Tn_VerilogParseActions::generateCaseItemExpression(Tn_VerilogGenerateStatement* item, Tn_VerilogExpression* e) {
    static_cast<Tn_VerilogGenerateCaseItem*>(item)->Expression.push_back(e);
}

void Tn_VerilogParseActions::generateCaseItemBody(Tn_VerilogGenerateStatement* item,
                                                  Tn_VerilogGenerateStatement* body) {
    static_cast<Tn_VerilogGenerateCaseItem*>(item)->Statement = body;
}
