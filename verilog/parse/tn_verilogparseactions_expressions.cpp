/*
 * Builds expression nodes from parser callbacks using side stacks in Impl, so operators can be
 * parsed flat. Each Begin call returns a stack size as a mark, the Add, Operand and Select calls
 * push pieces, and the End call folds everything above the mark into nodes. It then shrinks the
 * stack back to the mark. Binary operators use operator-precedence reduction over d.operators and
 * d.operands. Unary prefixes and conditional chains are folded from the innermost outward. Names
 * collect components in d.nameParts and selects in d.selects. Because each End cuts its stacks
 * back to its mark, nested expressions, such as an index inside a select, can share the same
 * stacks.
 */
#include "verilog/parse/tn_verilogparseactionsimpl.h"

#include <algorithm>

#include "verilog/lex/tn_verilogtokentypes.h"

using namespace Tn_VerilogParseActionsImpl;

typedef Tn_VerilogTokenTypes T;

namespace {

// Binary operator codes and precedences (every operator is left
// associative; the code order is the precedence order).
bool binaryOperator(int token, BinaryOperator& op) {
    typedef Tn_VerilogTokenTypes T;
    switch (token) {
    case T::LOGICAL_OR: op = {V::LogicalOr, 1}; return true;
    case T::LOGICAL_AND: op = {V::LogicalAnd, 2}; return true;
    case T::BIT_OR: op = {V::BitwiseOr, 3}; return true;
    case T::CARET: op = {V::BitwiseXor, 4}; return true;
    case T::XNOR: op = {V::BitwiseXnor, 4}; return true;
    case T::AMPERSAND: op = {V::BitwiseAnd, 5}; return true;
    case T::EQUAL: op = {V::Equal, 6}; return true;
    case T::NOT_EQUAL: op = {V::NotEqual, 6}; return true;
    case T::CASE_EQUAL: op = {V::CaseEqual, 6}; return true;
    case T::CASE_NOT_EQUAL: op = {V::CaseNotEqual, 6}; return true;
    case T::LESS_THAN: op = {V::LessThan, 7}; return true;
    case T::LE: op = {V::LessEqual, 7}; return true;
    case T::GT: op = {V::GreaterThan, 7}; return true;
    case T::GE: op = {V::GreaterEqual, 7}; return true;
    case T::SHIFT_LEFT: op = {V::LeftShift, 8}; return true;
    case T::SHIFT_RIGHT: op = {V::RightShift, 8}; return true;
    case T::ASHIFT_LEFT: op = {V::ArithLeftShift, 8}; return true;
    case T::ASHIFT_RIGHT: op = {V::ArithRightShift, 8}; return true;
    case T::PLUS: op = {V::Addition, 9}; return true;
    case T::MINUS: op = {V::Subtraction, 9}; return true;
    case T::STAR: op = {V::Multiplication, 10}; return true;
    case T::DIV: op = {V::Division, 10}; return true;
    case T::MOD: op = {V::Modulus, 10}; return true;
    case T::POWER: op = {V::Exponentiation, 11}; return true;
    default: return false;
    }
}

V::UnaryOpType unaryOperator(int token) {
    typedef Tn_VerilogTokenTypes T;
    switch (token) {
    case T::PLUS: return V::Identity;
    case T::MINUS: return V::Negation;
    case T::LOGICAL_NOT: return V::LogicalNegation;
    case T::TILDE: return V::BitwiseNegation;
    case T::AMPERSAND: return V::ReductionAnd;
    case T::REDUCE_NAND: return V::ReductionNand;
    case T::CARET: return V::ReductionXor;
    case T::XNOR: return V::ReductionXnor;
    case T::BIT_OR: return V::ReductionOr;
    // Any token not listed maps to ReductionNor.
    default: return V::ReductionNor;
    }
}

}  // namespace

size_t Tn_VerilogParseActions::conditionalBegin() { return d_->chain.size(); }

void Tn_VerilogParseActions::conditionalAdd(const Tn_VerilogTok& question, Tn_VerilogAttributes* a,
                                            Tn_VerilogExpression* c, Tn_VerilogExpression* t) {
    d_->chain.push_back(Impl::ChainItem{question, a, c, t});
}

// The conditional operator is right associative.
Tn_VerilogExpression* Tn_VerilogParseActions::conditionalEnd(size_t mark, Tn_VerilogExpression* last) {
    Impl& d = *d_;
    // Each item becomes one node whose false operand is rest, the expression built from the items
    // after it. For a ? b : c ? d : e, the items (a,b) and (c,d) with last e give a ? b : (c ? d :
    // e).
    return endChain(d, mark, last, [&](const Impl::ChainItem& item, Tn_VerilogExpression* rest) {
        Tn_VerilogConditionalOp* op = attributed(d.f().createConditionalOp(item.condition->location()), item.attributes);
        op->Condition = item.condition;
        op->TrueOperand = static_cast<Tn_VerilogExpression*>(item.value);
        op->FalseOperand = rest;
        return deep(d, op, {item.condition, item.value, rest});
    });
}

namespace {

// Operator precedence parsing: the top operator and its two operands
// become one node.
void reduce(Impl& d) {
    // The right operand is popped and the left one is overwritten in place by the new node, so
    // each reduction shrinks the operand stack by one.
    Tn_VerilogExpression* r = d.operands.back();
    d.operands.pop_back();
    Tn_VerilogExpression* l = d.operands.back();
    const Impl::Operator& o = d.operators.back();
    Tn_VerilogBinaryOp* op = attributed(d.f().createBinaryOp(l->location()), o.attributes);
    op->OpType = o.op.type;
    op->LOperand = l;
    op->ROperand = r;
    d.operators.pop_back();
    d.operands.back() = deep(d, op, {l, r});
}

}  // namespace

// The mark of an expression is the operator stack's size at its start:
// operators below it belong to enclosing expressions.
size_t Tn_VerilogParseActions::binaryBegin() { return d_->operators.size(); }

void Tn_VerilogParseActions::binaryOperand(Tn_VerilogExpression* e) { d_->operands.push_back(e); }

void Tn_VerilogParseActions::binaryOperator(size_t base, const Tn_VerilogTok& op, Tn_VerilogAttributes* a) {
    Impl& d = *d_;
    // A token missing from the table keeps precedence 0, so it reduces every pending operator of
    // this expression.
    BinaryOperator b{V::LogicalOr, 0};
    ::binaryOperator(op.type, b);
    while (d.operators.size() > base && d.operators.back().op.precedence >= b.precedence) reduce(d);
    d.operators.push_back(Impl::Operator{op, a, b});
}

Tn_VerilogExpression* Tn_VerilogParseActions::binaryEnd(size_t base, Tn_VerilogExpression* last) {
    Impl& d = *d_;
    // With no operator since the mark, last is returned as it is and nothing is pushed.
    if (d.operators.size() == base) return last;
    // last completes the operand stack; reducing every operator above base leaves one result,
    // which is popped so the operand stack is back to its size before this expression.
    d.operands.push_back(last);
    while (d.operators.size() > base) reduce(d);
    Tn_VerilogExpression* e = d.operands.back();
    d.operands.pop_back();
    return e;
}

size_t Tn_VerilogParseActions::unaryBegin() { return d_->unaries.size(); }

void Tn_VerilogParseActions::unaryOperator(const Tn_VerilogTok& op, Tn_VerilogAttributes* a) {
    d_->unaries.push_back(Impl::UnaryItem{op, a});
}

Tn_VerilogExpression* Tn_VerilogParseActions::unaryEnd(size_t mark, Tn_VerilogExpression* operand) {
    Impl& d = *d_;
    Tn_VerilogExpression* e = operand;
    // Prefixes are applied from the innermost out: for -~x, ~ wraps x first and - wraps that
    // result.
    for (size_t i = d.unaries.size(); i-- > mark;) {
        const Impl::UnaryItem& item = d.unaries[i];
        Tn_VerilogUnaryOp* op = attributed(d.f().createUnaryOp((item.token).location), item.attributes);
        op->OpType = ::unaryOperator(item.token.type);
        op->Operand = e;
        e = deep(d, op, {e});
    }
    d.unaries.resize(mark);
    return e;
}

Tn_VerilogExpression* Tn_VerilogParseActions::minTypMax(const Tn_VerilogTok&, Tn_VerilogExpression* min,
                                                        Tn_VerilogExpression* typ, Tn_VerilogExpression* max) {
    Tn_VerilogMinTypMaxOp* op = d_->f().createMinTypMaxOp(min->location());
    op->MinOperand = min;
    op->TypOperand = typ;
    op->MaxOperand = max;
    return deep(*d_, op, {min, typ, max});
}

Tn_VerilogExpression* Tn_VerilogParseActions::makeConcatenation(const Tn_VerilogTok& brace,
                                                                Tn_VerilogExpression* first) {
    Tn_VerilogConcatOp* c = d_->f().createConcatOp((brace).location);
    c->Operand.push_back(first);
    return deep(*d_, c, {first});
}

Tn_VerilogExpression* Tn_VerilogParseActions::multipleConcatenation(const Tn_VerilogTok& brace,
                                                                    Tn_VerilogExpression* count) {
    Tn_VerilogMultipleConcatOp* c = d_->f().createMultipleConcatOp((brace).location);
    c->Count = count;
    return deep(*d_, c, {count});
}

void Tn_VerilogParseActions::concatenationAdd(Tn_VerilogExpression* c, Tn_VerilogExpression* e) {
    // c is a concatenation or a multiple concatenation; anything that does not cast to ConcatOp is
    // treated as the latter.
    if (Tn_VerilogConcatOp* o = Tn_VerilogNode::cast<Tn_VerilogConcatOp>(c))
        o->Operand.push_back(e);
    else
        static_cast<Tn_VerilogMultipleConcatOp*>(c)->Operand.push_back(e);
    deepen(*d_, c, e);
}

Tn_VerilogExpression* Tn_VerilogParseActions::functionCall(const Tn_VerilogTok& paren, Tn_VerilogAttributes* a,
                                                           Tn_VerilogExpression* name) {
    Impl& d = *d_;
    Tn_VerilogName* n = Tn_VerilogNode::cast<Tn_VerilogName>(name);
    // Only a name can be called; any other expression before the parenthesis is a syntax error.
    if (!n) throw TN_SYNTAX_ERROR(paren, UnexpectedToken, "(");
    Tn_VerilogUserFunctionCall* call = attributed(d.f().createUserFunctionCall(name->location()), a);
    call->Name = n;
    Tn_VerilogSimpleName* simple = Tn_VerilogNode::cast<Tn_VerilogSimpleName>(n);
    if (simple && d.module) {
        // Constant functions: those called from constant expressions, and
        // (at the end of the module) those that these call.
        if (inConstantExpression() && d.constantCallSet.insert(simple->Name).second)
            d.constantCalls.push_back(simple->Name);
        // A call inside a function body is recorded against the innermost enclosing function,
        // found by searching the scopes from the top.
        if (d.functionDepth > 0)
            for (size_t i = d.scopes.size(); i-- > 0;)
                if (d.scopes[i].kind == Impl::FUNCTION) {
                    d.callsInFunctions.emplace_back(static_cast<Tn_VerilogFunction*>(d.scopes[i].region), simple->Name);
                    break;
                }
    }
    return deep(d, call, {name});
}

size_t Tn_VerilogParseActions::nameBegin() { return d_->nameParts.size(); }

void Tn_VerilogParseActions::nameComponent(const Tn_VerilogTok& id) {
    // Each component records where its selects start in d.selects. The selects up to the next
    // component's start are its own.
    d_->nameParts.push_back(Impl::NamePart{id, d_->selects.size()});
}

void Tn_VerilogParseActions::nameSelect(const Tn_VerilogTok& bracket, int kind, Tn_VerilogExpression* e1,
                                        Tn_VerilogExpression* e2) {
    d_->selects.push_back(Impl::Select{bracket, kind, e1, e2});
}

namespace {

// The unpacked dimensions of a name declared as an array so far.
size_t arrayDimensions(Impl& d, const Tn_Symbol& name) {
    // Only the current scope's name table is searched; outside a unit, for an unknown name or for
    // a non-array declaration the result is 0.
    if (!d.inUnit()) return 0;
    const Impl::Entry* e = d.scope().names->find(name);
    if (!e) return 0;
    Tn_VerilogArrayVar* a = Tn_VerilogNode::cast<Tn_VerilogArrayVar>(e->declaration);
    return a ? a->Range.size() : 0;
}

}  // namespace

// A name and its selects: scope prefixes (indexed where a scope array is
// meant) before the last component; on the last, the word selects of an
// array and then one bit, part or indexed part select.
Tn_VerilogExpression* Tn_VerilogParseActions::nameEnd(size_t mark) {
    Impl& d = *d_;
    const size_t parts = d.nameParts.size() - mark;
    // The end of component i's selects: the next component's start, or the stack top for the last
    // component.
    auto selectsEnd = [&](size_t i) { return i + 1 < parts ? d.nameParts[mark + i + 1].selects : d.selects.size(); };
    const Impl::NamePart& first = d.nameParts[mark];
    const Tn_Location loc = (first.id).location;
    Tn_VerilogExpression* e;
    if (parts == 1) {
        e = simpleName(first.id);
    } else {
        // For a.b[2].c the result is SelectedName(IndexedName(SelectedName(ScopeName a, b), 2),
        // c).
        Tn_VerilogScopeName* s = d.f().createScopeName(loc);
        s->Name = first.id.text;
        Tn_VerilogHierarchicalName* prefix = s;
        for (size_t i = 0; i + 1 < parts; ++i) {
            const Impl::NamePart& p = d.nameParts[mark + i];
            if (i > 0) {
                Tn_VerilogSelectedName* n = d.f().createSelectedName(loc);
                n->Prefix = prefix;
                n->Suffix = p.id.text;
                prefix = deep(d, n, {prefix});
            }
            const size_t count = selectsEnd(i) - p.selects;
            if (count == 0) continue;
            const Impl::Select& sel = d.selects[p.selects];
            // A scope index must be exactly one plain index (kind 0); a range or a second index is
            // a syntax error.
            if (count > 1 || sel.kind != 0) throw TN_SYNTAX_ERROR(sel.bracket, ScopeNameIndex);
            Tn_VerilogIndexedName* n = d.f().createIndexedName(loc);
            n->Prefix = prefix;
            n->Index = sel.e1;
            prefix = deep(d, n, {prefix, sel.e1});
        }
        Tn_VerilogSelectedName* n = d.f().createSelectedName(loc);
        n->Prefix = prefix;
        n->Suffix = d.nameParts.back().id.text;
        e = deep(d, n, {prefix});
    }
    const size_t begin = d.nameParts.back().selects, end = d.selects.size();
    const size_t count = end - begin;
    if (count > 0) {
        // Word selects: as many as the array has dimensions, or, for a name
        // not declared yet, all but the last select.
        size_t words = parts == 1 ? arrayDimensions(d, static_cast<Tn_VerilogSimpleName*>(e)->Name) : 0;
        // For an array declared with one dimension, m[i][3] gives count 2 and words min(1,2) = 1:
        // a word select m[i] followed by a bit select [3]. Hierarchical or undeclared names treat
        // all but the last select as words.
        words = words ? std::min(words, count) : count - 1;
        if (words > 0) {
            Tn_VerilogWordSelect* w = d.f().createWordSelect(loc);
            w->Operand = static_cast<Tn_VerilogName*>(e);
            for (size_t i = begin; i < begin + words; ++i) {
                const Impl::Select& sel = d.selects[i];
                if (sel.kind != 0) throw TN_SYNTAX_ERROR(sel.bracket, PartSelectNotLast);
                w->Index.push_back(sel.e1);
            }
            e = deep(d, w, {e});
            for (size_t i = begin; i < begin + words; ++i) deepen(d, w, d.selects[i].e1);
        }
        // At most one select may follow the word selects. In the one-dimension example, m[i][3][2]
        // fails at [2].
        if (begin + words + 1 < end) throw TN_SYNTAX_ERROR(d.selects[begin + words + 1].bracket, TooManySelects);
        if (begin + words < end) {
            const Impl::Select& sel = d.selects[begin + words];
            Tn_VerilogOperand* operand = static_cast<Tn_VerilogOperand*>(e);
            // Kind 0 is a bit select and a colon is a part select. Anything else is an indexed
            // part select, negative when the kind is MINUS_COLON.
            if (sel.kind == 0) {
                e = bitSelect(sel.bracket, operand, sel.e1);
            } else if (sel.kind == T::COLON) {
                e = partSelect(sel.bracket, operand, sel.e1, sel.e2);
            } else {
                Tn_VerilogIndexedPartSelect* p = d.f().createIndexedPartSelect(loc);
                p->NegativeFlag = sel.kind == T::MINUS_COLON;
                p->Operand = operand;
                p->Base = sel.e1;
                p->Width = sel.e2;
                e = deep(d, p, {operand, sel.e1, sel.e2});
            }
        }
    }
    // first.selects is this name's earliest select, so the selects of prefix components are popped
    // as well.
    d.selects.resize(first.selects);
    d.nameParts.resize(mark);
    return e;
}

Tn_VerilogExpression* Tn_VerilogParseActions::simpleName(const Tn_VerilogTok& id) {
    Tn_VerilogSimpleName* n = d_->f().createSimpleName((id).location);
    n->Name = id.text;
    return n;
}

Tn_VerilogExpression* Tn_VerilogParseActions::bitSelect(const Tn_VerilogTok&, Tn_VerilogExpression* operand,
                                                        Tn_VerilogExpression* index) {
    Tn_VerilogBitSelect* b = d_->f().createBitSelect(operand->location());
    b->Operand = static_cast<Tn_VerilogOperand*>(operand);
    b->Index = index;
    return deep(*d_, b, {operand, index});
}

Tn_VerilogExpression* Tn_VerilogParseActions::partSelect(const Tn_VerilogTok&, Tn_VerilogExpression* operand,
                                                         Tn_VerilogExpression* msb, Tn_VerilogExpression* lsb) {
    Tn_VerilogPartSelect* p = d_->f().createPartSelect(operand->location());
    p->Operand = static_cast<Tn_VerilogOperand*>(operand);
    p->Msb = msb;
    p->Lsb = lsb;
    return deep(*d_, p, {operand, msb, lsb});
}
