/*
 * Interprets constant function calls during elaboration. call sets up a Run for the outermost
 * evaluation, published in gRun, binds the arguments into a Frame, and an Executor steps the
 * function's statements on its own stack; a call made while gRun is set joins that run as a
 * further frame. Expressions evaluated along the way read the innermost frame's locals back
 * through read and readWord. Statements counted per run and per compilation, and the call depth,
 * are checked against limits that setLimits may change; reaching one reports once, and stop clears
 * the constant mark of every running function. startCompilation and endCompilation reset the
 * compilation count and the flags stopped reads.
 */
#include "verilog/check/tn_verilogconstfuncinterpreter.h"
#include "verilog/check/tn_verilogexpressioncache.h"

#include <algorithm>
#include <map>
#include <unordered_map>

#include "util/tn_message.h"
#include "util/tn_stackguard.h"
#include "verilog/model/tn_verilogdeclarations.h"
#include "verilog/model/tn_verilogexpressions.h"
#include "verilog/model/tn_verilogscopes.h"
#include "verilog/model/tn_verilogstatements.h"

using namespace Tn_Verilog;

namespace {

// Limits in force: the class defaults until setLimits replaces them.
uint64_t gMaxStatements = Tn_VerilogConstFuncInterpreter::kMaxStatements;
int32_t gMaxCallDepth = Tn_VerilogConstFuncInterpreter::kMaxCallDepth;
uint64_t gMaxCompilationStatements = Tn_VerilogConstFuncInterpreter::kMaxCompilationStatements;
// The statements of the running compilation; once spent, every later call
// is refused without a message (the one that spent them reported).
uint64_t gCompilationStatements = 0;
// The count of the last compilation that ended, capped at its limit; only compilationStatements
// reads it.
uint64_t gLastCompilationStatements = 0;
// Set when the compilation budget runs out; every call returns null until startCompilation clears
// it.
bool gSpent = false;

// One activation: the function and the values of its locals (its result,
// arguments and variables, those of its named blocks too).
struct Frame {
    // The function whose locals these are; declaredIn against it decides what counts as local.
    const Tn_VerilogFunction* function;
    // Filled as assignments store and as read first touches a local, which then gets an x value of
    // its declared shape.
    std::unordered_map<const Tn_VerilogDeclaration*, Tn_VerilogValuePtr> values;
    // Local memories: the words written, by their indices (unwritten words are x).
    std::unordered_map<const Tn_VerilogDeclaration*, std::map<std::vector<int64_t>, Tn_VerilogValuePtr>> words;
    // Updated by execute before each step; call uses the caller's at to place a too-deep message.
    const Tn_VerilogNode* at;  // the statement running, where messages go
};

// One outermost evaluation and its bounds. Process-wide like the message
// counts: one compile call at a time per process.
struct Run {
    // Innermost frame last; read and readWord look only at the back one.
    std::vector<Frame*> frames;
    uint64_t statements = 0;
    // Once set by stop, every later call joining this run returns null at entry.
    bool stopped = false;
    bool report = false;  // the outermost evaluation reports what it cannot compute
};
// Non-null only while an outermost call is active; the Reset guard in call clears it.
Run* gRun = nullptr;
bool gLastStopped = false;  // the last outermost evaluation reached a bound

bool declaredIn(const Tn_VerilogDeclaration* d, const Tn_VerilogFunction* f) {
    if (d == f) return true;
    // Walks up from d's parent scope to the enclosing module; a null d matches nothing but f being
    // null too.
    for (const Tn_VerilogScope* s = d ? d->Parent.get() : nullptr; s; s = s->Parent) {
        if (s == f) return true;
        if (s->isA(Module)) break;
    }
    return false;
}

// v as the declaration holds it: its width, sign and bounds (x when v is absent).
Tn_VerilogValuePtr shaped(const Tn_VerilogDeclaration* d, const Tn_VerilogValuePtr& v) {
    // Reals convert any value they get; an absent or null one becomes 0.0.
    if (d->isReal()) return Tn_VerilogValue::createReal(v && !v->isNull() ? v->toReal() : 0.0);
    int32_t msb, lsb;
    // A declaration without explicit bounds is taken as [width-1:0].
    if (!d->bounds(msb, lsb)) {
        msb = static_cast<int32_t>(d->width()) - 1;
        lsb = 0;
    }
    const int64_t span = static_cast<int64_t>(msb) - lsb;
    // The width follows from the bounds in either order: [0:7] gives span -7 and [7:0] span 7,
    // both width 8.
    const uint32_t width = static_cast<uint32_t>(span < 0 ? -span : span) + 1;
    // An absent value yields a fresh vector of that width; a present one is resized to it, then
    // sign and declared bounds are set so selects use the declared indices.
    Tn_VerilogVector vec = v && !v->isNull() ? v->toVector().resized(width) : Tn_VerilogVector(d->isSigned(), width);
    vec.setSigned(d->isSigned());
    vec.setBounds(msb, lsb);
    return Tn_VerilogValue::createVector(std::move(vec));
}

// Index operand value; false when not a defined integer.
bool indexOf(const Tn_VerilogExpression* e, int64_t& index) {
    if (!e) return false;
    // Evaluated quietly; a real index is truncated toward zero (3.9 gives 3), and a vector wider
    // than 64 bits contributes only its low 64 bits.
    Tn_VerilogValuePtr v = e->evaluate(Tn_VerilogEvalContext::quiet());
    if (v->isNull() || v->hasUnknown()) return false;
    if (v->isReal()) {
        index = static_cast<int64_t>(v->toReal());
        return true;
    }
    const Tn_VerilogVector vec = v->toVector();
    index = vec.width() > 64 ? vec.slice(0, 64).toInt64() : vec.toInt64();
    return true;
}

// A bound was reached (and reported): the evaluation ends, and the functions
// running lose their constant mark, so that no later evaluation (values are
// asked for again while sizes are worked out) runs them again or reports
// the bound twice.
void stop(Run& run) {
    run.stopped = true;
    // Outer frames lose their mark too; the expression cache is then told of the change.
    for (Frame* f : run.frames) const_cast<Tn_VerilogFunction*>(f->function)->ConstantFlag = false;
    Tn_VerilogExpressionCache::changed();
}

// The local memory and indices of a word-select inside the running function;
// false when it is not one or an index is not a defined value inside the
// declared dimensions (inside is false then).
bool localWord(const Frame& frame, const Tn_VerilogWordSelect& w, const Tn_VerilogArrayVar*& memory,
               std::vector<int64_t>& indices, bool& inside) {
    inside = false;
    memory = nullptr;
    const Tn_VerilogDeclaration* d = w.Operand ? w.Operand->declaration() : nullptr;
    memory = Tn_VerilogNode::cast<Tn_VerilogArrayVar>(const_cast<Tn_VerilogDeclaration*>(d));
    // False only when the select is not of a memory local to the function with as many indices as
    // declared dimensions; a bad index still returns true, with inside false.
    if (!memory || !declaredIn(memory, frame.function) || memory->Range.size() != w.Index.size()) return false;
    indices.clear();
    for (size_t i = 0; i < w.Index.size(); ++i) {
        int64_t index;
        int32_t msb, lsb;
        if (!indexOf(w.Index[i], index)) return true;
        if (!memory->Range[i] || !memory->Range[i]->bounds(msb, lsb)) return true;
        // Either bound order is accepted: for a memory [3:0], index 5 is outside and index 2
        // inside.
        if (index < std::min(msb, lsb) || index > std::max(msb, lsb)) return true;
        indices.push_back(index);
    }
    inside = true;
    return true;
}

class Executor {
public:
    Executor(Run& run, Frame& frame) : run_(run), frame_(frame) {}

    // False when the function cannot be run to its end.
    bool execute(const Tn_VerilogStatement* body);

private:
    // phase is per kind: a block's next child index, a for loop's state (0 to initialise, 1 to
    // test, 2 to increment), or whether a repeat count was taken; count is the repeats left.
    struct Item {
        const Tn_VerilogStatement* statement;
        uint32_t phase;
        int64_t count;
    };

    bool step(Item& item);
    bool condition(const Tn_VerilogExpression* e, bool& result);
    bool assign(const Tn_VerilogExpression* target, const Tn_VerilogExpression* source);
    bool store(const Tn_VerilogExpression* target, const Tn_VerilogValuePtr& value);
    bool local(const Tn_VerilogExpression* name, const Tn_VerilogDeclaration*& d);
    bool selectCase(const Tn_VerilogCase& c, const Tn_VerilogStatement*& chosen);
    bool disable(const Tn_VerilogDisable& d);
    void push(const Tn_VerilogStatement* s) {
        if (s) stack_.push_back(Item{s, 0, 0});
    }

    Run& run_;
    Frame& frame_;
    std::vector<Item> stack_;
};

bool Executor::execute(const Tn_VerilogStatement* body) {
    push(body);
    while (!stack_.empty()) {
        // Counted per step, so a loop's tests count as well as its body; the run's bound is
        // checked before the compilation's.
        if (++run_.statements > gMaxStatements) {
            const Tn_VerilogNode* at = stack_.back().statement;
            TN_ISSUE_LOC(ConstantFunctionTooLong, at->location(), frame_.function->Name.c_str(),
                         static_cast<unsigned long long>(gMaxStatements));
            stop(run_);
            return false;
        }
        if (++gCompilationStatements > gMaxCompilationStatements) {
            const Tn_VerilogNode* at = stack_.back().statement;
            TN_ISSUE_LOC(ConstantFunctionWorkLimit, at->location(), frame_.function->Name.c_str(),
                         static_cast<unsigned long long>(gMaxCompilationStatements));
            // Marks the whole compilation spent, so later calls are refused without another
            // message.
            gSpent = true;
            stop(run_);
            return false;
        }
        frame_.at = stack_.back().statement;
        // step may push: work on a copy, written back while the item stays on top.
        const size_t top = stack_.size() - 1;
        // step may push and reallocate stack_, so it works on a copy, written back only while the
        // same statement still sits at that index; an If that pops itself and pushes its branch
        // there leaves a different statement, so nothing is overwritten.
        Item item = stack_[top];
        // A false step ends execution without a message; call reports it.
        if (!step(item)) return false;
        if (run_.stopped) return false;
        if (top < stack_.size() && stack_[top].statement == item.statement) stack_[top] = item;
    }
    return true;
}

// One step of the item on top of the stack: pops it when it is done, pushes
// what it runs next. item is the top item's working copy.
bool Executor::step(Item& item) {
    const Tn_VerilogStatement* s = item.statement;
    const size_t self = stack_.size() - 1;
    // Every case pops before it pushes, so self is still the top when this runs.
    auto pop = [&]() { stack_.erase(stack_.begin() + static_cast<std::ptrdiff_t>(self)); };
    switch (s->nodeType()) {
    case BlockingAssign: {
        const Tn_VerilogBlockingAssign* a = static_cast<const Tn_VerilogBlockingAssign*>(s);
        // A delay or event control cannot run at elaboration.
        if (a->TimingControl) return false;
        pop();
        return assign(a->Target, a->Source);
    }
    case BlockStatement: {
        const Tn_VerilogBlockStatement* b = static_cast<const Tn_VerilogBlockStatement*>(s);
        // Fork blocks cannot run; a sequential block stays below its child and resumes with the
        // next index when the child finishes.
        if (b->BlockType == ParallelBlock) return false;
        if (item.phase >= b->Statement.size()) {
            pop();
            return true;
        }
        push(b->Statement[item.phase++]);
        return true;
    }
    case NamedBlockStatement: {
        // Named blocks run like plain ones from their Block, whose identity disable searches for.
        const Tn_VerilogBlock* b = static_cast<const Tn_VerilogNamedBlockStatement*>(s)->Block;
        if (!b || b->BlockType == ParallelBlock) return false;
        if (item.phase >= b->Statement.size()) {
            pop();
            return true;
        }
        push(b->Statement[item.phase++]);
        return true;
    }
    case If: {
        const Tn_VerilogIf* i = static_cast<const Tn_VerilogIf*>(s);
        bool c;
        if (!condition(i->Condition, c)) return false;
        pop();
        push(c ? i->TrueStatement : i->FalseStatement);
        return true;
    }
    case Case: {
        const Tn_VerilogStatement* chosen = nullptr;
        if (!selectCase(*static_cast<const Tn_VerilogCase*>(s), chosen)) return false;
        pop();
        push(chosen);
        return true;
    }
    case For: {
        const Tn_VerilogFor* f = static_cast<const Tn_VerilogFor*>(s);
        // For i = 0; i < 2: phase 0 runs the initializer, phase 1 tests, a true test runs the body
        // with phase 2, which runs the incrementor and returns to 1, until a false test pops the
        // loop.
        if (item.phase == 0) {
            item.phase = 1;
            push(f->Initializer);
            return true;
        }
        if (item.phase == 2) {
            item.phase = 1;
            push(f->Incrementor);
            return true;
        }
        bool c;
        if (!condition(f->Condition, c)) return false;
        if (!c) {
            pop();
            return true;
        }
        item.phase = 2;
        push(f->Statement);
        return true;
    }
    case While: {
        const Tn_VerilogWhile* w = static_cast<const Tn_VerilogWhile*>(s);
        bool c;
        // The condition is tested each time the loop comes back to the top, that is, after each
        // pass of the body.
        if (!condition(w->Condition, c)) return false;
        if (!c) {
            pop();
            return true;
        }
        push(w->Statement);
        return true;
    }
    case Repeat: {
        const Tn_VerilogRepeat* r = static_cast<const Tn_VerilogRepeat*>(s);
        if (item.phase == 0) {
            Tn_VerilogValuePtr v = r->Condition ? r->Condition->evaluate(Tn_VerilogEvalContext::quiet())
                                                : Tn_VerilogValue::createNull();
            if (v->isNull()) return false;
            // An unknown count runs the body no time.
            item.count = v->hasUnknown() ? 0 : (v->isReal() ? static_cast<int64_t>(v->toReal()) : v->toVector().toInt64());
            item.phase = 1;
        }
        if (item.count <= 0) {
            pop();
            return true;
        }
        --item.count;
        push(r->Statement);
        return true;
    }
    case Forever:
        // The loop is never popped: only a disable or a statement bound ends it.
        push(static_cast<const Tn_VerilogForever*>(s)->Statement);
        return true;
    case Disable:
        return disable(*static_cast<const Tn_VerilogDisable*>(s));
    case NullStatement:
    case SystemTaskCall:  // output at elaboration time has no place to go
        pop();
        return true;
    // Any other statement kind cannot be run, and the call fails.
    default:
        return false;
    }
}

bool Executor::condition(const Tn_VerilogExpression* e, bool& result) {
    if (!e) return false;
    Tn_VerilogValuePtr v = e->evaluate(Tn_VerilogEvalContext(run_.report, true, true, 0));
    if (v->isNull()) return false;
    // A null value means the condition could not be computed; a real is true when nonzero.
    result = v->isReal() ? v->toReal() != 0.0 : v->toVector().toBool();
    return true;
}

bool Executor::selectCase(const Tn_VerilogCase& c, const Tn_VerilogStatement*& chosen) {
    if (!c.Selector) return false;
    // Every expression of the statement is sized to the widest of them.
    uint32_t width = c.Selector->contextWidth(0);
    bool isSigned = c.Selector->isSigned(true);
    for (const Tn_VerilogCaseItem* item : c.CaseItem)
        for (const Tn_VerilogExpression* e : item->Expression)
            if (e) {
                width = std::max(width, e->contextWidth(0));
                isSigned = isSigned && e->isSigned(true);
            }
    const Tn_VerilogEvalContext ctx(run_.report, isSigned, true, width);
    Tn_VerilogValuePtr selector = c.Selector->evaluate(ctx);
    if (selector->isNull()) return false;
    const Tn_VerilogStatement* fallback = nullptr;
    bool hasDefault = false;
    for (const Tn_VerilogCaseItem* item : c.CaseItem) {
        // A default item is remembered wherever it stands and taken only when no other item
        // matches.
        if (item->Expression.empty()) {
            fallback = item->Statement;
            hasDefault = true;
            continue;
        }
        for (const Tn_VerilogExpression* e : item->Expression) {
            Tn_VerilogValuePtr v = e ? e->evaluate(ctx) : Tn_VerilogValue::createNull();
            if (v->isNull()) return false;
            bool match;
            if (c.CaseType == CaseZ) match = Tn_VerilogValue::caseZEqual(selector, v);
            else if (c.CaseType == CaseX) match = Tn_VerilogValue::caseXEqual(selector, v);
            else match = Tn_VerilogValue::caseEqual(selector, v, ctx)->toBool();
            if (match) {
                chosen = item->Statement;
                return true;
            }
        }
    }
    // No match and no default leave chosen null, and push ignores null, so nothing runs.
    chosen = hasDefault ? fallback : nullptr;
    return true;
}

// Ends the named block disabled, or the function itself, with everything
// running inside it; disabling a block that is not running does nothing.
bool Executor::disable(const Tn_VerilogDisable& d) {
    const Tn_VerilogDeclaration* target = d.Name ? d.Name->declaration() : nullptr;
    if (!target) return false;
    // The disable itself is popped before anything else.
    stack_.pop_back();
    if (target == frame_.function) {
        // Disabling the function ends execution normally, so the result assigned so far is
        // returned.
        stack_.clear();
        return true;
    }
    // Searches downward for a running named block whose Block is the target; resize removes it and
    // everything running inside it.
    for (size_t i = stack_.size(); i-- > 0;) {
        const Tn_VerilogNamedBlockStatement* nb = Tn_VerilogNode::cast<Tn_VerilogNamedBlockStatement>(
            const_cast<Tn_VerilogStatement*>(stack_[i].statement));
        if (nb && nb->Block.get() == target) {
            stack_.resize(i);
            return true;
        }
    }
    return true;
}

bool Executor::local(const Tn_VerilogExpression* name, const Tn_VerilogDeclaration*& d) {
    const Tn_VerilogName* n = Tn_VerilogNode::cast<Tn_VerilogName>(const_cast<Tn_VerilogExpression*>(name));
    d = n ? n->declaration() : nullptr;
    // Only a name whose declaration is local to the running function counts.
    return d && declaredIn(d, frame_.function);
}

bool Executor::assign(const Tn_VerilogExpression* target, const Tn_VerilogExpression* source) {
    if (!target || !source) return false;
    const Tn_VerilogDeclaration* d;
    Tn_VerilogValuePtr v;
    // A real local is evaluated with width 0; anything else at the target's width, giving up when
    // that exceeds the largest width allowed.
    if (local(target, d) && d->isReal()) {
        v = source->evaluate(Tn_VerilogEvalContext(run_.report, true, true, 0));
    } else {
        const uint32_t width = target->contextWidth(0);
        if (width > Tn_VerilogEvalContext::kMaxWidth) return false;
        v = source->evaluate(Tn_VerilogEvalContext(run_.report, true, true, width));
    }
    if (v->isNull()) return false;
    return store(target, v);
}

bool Executor::store(const Tn_VerilogExpression* target, const Tn_VerilogValuePtr& value) {
    const Tn_VerilogDeclaration* d;
    if (local(target, d)) {
        // The value is fitted to the declaration: resized, signed and bounded as declared.
        frame_.values[d] = shaped(d, value);
        return true;
    }
    Tn_VerilogExpression* t = const_cast<Tn_VerilogExpression*>(target);
    if (Tn_VerilogWordSelect* w = Tn_VerilogNode::cast<Tn_VerilogWordSelect>(t)) {
        const Tn_VerilogArrayVar* memory;
        std::vector<int64_t> indices;
        bool inside;
        if (!localWord(frame_, *w, memory, indices, inside)) return false;
        // A word outside the memory is not written.
        if (inside) frame_.words[memory][indices] = shaped(memory, value);
        return true;
    }
    if (Tn_VerilogConcatOp* c = Tn_VerilogNode::cast<Tn_VerilogConcatOp>(t)) {
        // The last operand takes the lowest bits.
        if (value->isReal()) return false;
        const Tn_VerilogVector all = value->toVector();
        uint32_t low = 0;
        // Operands go right to left: {a, b} with 4-bit a and 2-bit b given 6'b101101 stores bits
        // 1..0 (01) in b and bits 5..2 (1011) in a.
        for (size_t i = c->Operand.size(); i-- > 0;) {
            const Tn_VerilogExpression* part = c->Operand[i];
            if (!part) return false;
            const uint32_t w = part->contextWidth(0);
            Tn_VerilogVector bits(false, w);
            for (uint32_t b = 0; b < w; ++b) bits.setBit(b, all.bit(low + b));
            if (!store(part, Tn_VerilogValue::createVector(std::move(bits)))) return false;
            low += w;
        }
        return true;
    }
    // Selects of a local vector or of a word of a local memory: the bits
    // written in place; an unknown or out-of-range index writes nothing.
    int64_t hi = 0, lo = 0;
    const Tn_VerilogExpression* operand = nullptr;
    if (Tn_VerilogBitSelect* b = Tn_VerilogNode::cast<Tn_VerilogBitSelect>(t))
        operand = b->Operand;
    else if (Tn_VerilogPartSelect* p = Tn_VerilogNode::cast<Tn_VerilogPartSelect>(t))
        operand = p->Operand;
    else if (Tn_VerilogIndexedPartSelect* ip = Tn_VerilogNode::cast<Tn_VerilogIndexedPartSelect>(t))
        operand = ip->Operand;
    else
        return false;
    const Tn_VerilogWordSelect* word =
        Tn_VerilogNode::cast<Tn_VerilogWordSelect>(const_cast<Tn_VerilogExpression*>(operand));
    Tn_VerilogValuePtr whole;
    // A select of a memory word reads the whole word, changes bits and writes the word back
    // through store; a select of a local vector updates its value in place.
    if (word) {
        if (!Tn_VerilogConstFuncInterpreter::readWord(*word, whole)) return false;
    } else if (local(operand, d)) {
        Tn_VerilogConstFuncInterpreter::read(d, whole);
    } else {
        return false;
    }
    // Without a value, or with a real one, there are no bits to write.
    if (!whole || whole->isNull() || whole->isReal()) return false;
    if (Tn_VerilogBitSelect* b = Tn_VerilogNode::cast<Tn_VerilogBitSelect>(t)) {
        // An unknown bit index writes nothing and still succeeds.
        if (!indexOf(b->Index, hi)) return true;
        lo = hi;
    } else if (Tn_VerilogPartSelect* p = Tn_VerilogNode::cast<Tn_VerilogPartSelect>(t)) {
        if (!indexOf(p->Msb, hi) || !indexOf(p->Lsb, lo)) return true;
    } else if (Tn_VerilogIndexedPartSelect* ip = Tn_VerilogNode::cast<Tn_VerilogIndexedPartSelect>(t)) {
        int64_t base, width;
        // An undefined or non-positive width fails; an unknown base writes nothing. Base 4, width
        // 3 gives [6:4] for +: and [4:2] for -:.
        if (!indexOf(ip->Width, width) || width <= 0) return false;
        if (!indexOf(ip->Base, base)) return true;
        hi = ip->NegativeFlag ? base : base + width - 1;
        lo = ip->NegativeFlag ? base - width + 1 : base;
    }
    Tn_VerilogVector vec = whole->toVector();
    const Tn_VerilogVector bits = value->isReal() ? Tn_VerilogVector(value->toReal()) : value->toVector();
    uint32_t o1, o2;
    // Indices beyond the 32-bit range write nothing.
    if (hi < INT32_MIN || hi > INT32_MAX || lo < INT32_MIN || lo > INT32_MAX) return true;
    // offsetOf maps declared indices to bit offsets; if either end lies outside the vector,
    // nothing is written.
    const bool in1 = vec.offsetOf(static_cast<int32_t>(hi), o1), in2 = vec.offsetOf(static_cast<int32_t>(lo), o2);
    if (!in1 || !in2) return true;
    const uint32_t low = std::min(o1, o2), high = std::max(o1, o2);
    // The value's low bits fill the range from its lowest offset upward.
    for (uint32_t i = 0; low + i <= high; ++i) vec.setBit(low + i, bits.bit(i));
    if (word) return store(operand, Tn_VerilogValue::createVector(std::move(vec)));
    // d was set by local above; vec already has the local's shape, so it is stored as it is.
    frame_.values[d] = Tn_VerilogValue::createVector(std::move(vec));
    return true;
}

}  // namespace

const uint64_t Tn_VerilogConstFuncInterpreter::kMaxStatements;
const int32_t Tn_VerilogConstFuncInterpreter::kMaxCallDepth;
const uint64_t Tn_VerilogConstFuncInterpreter::kMaxCompilationStatements;

void Tn_VerilogConstFuncInterpreter::setLimits(uint64_t statements, int32_t callDepth,
                                               uint64_t compilationStatements) {
    // Each zero argument restores that limit's default.
    gMaxStatements = statements ? statements : kMaxStatements;
    gMaxCallDepth = callDepth ? callDepth : kMaxCallDepth;
    gMaxCompilationStatements = compilationStatements ? compilationStatements : kMaxCompilationStatements;
}

void Tn_VerilogConstFuncInterpreter::startCompilation() {
    gCompilationStatements = 0;
    gSpent = false;
    gLastStopped = false;
}

void Tn_VerilogConstFuncInterpreter::endCompilation() {
    // The count is capped at the limit, then reset, so calls made after the compilation count
    // afresh.
    gLastCompilationStatements = std::min(gCompilationStatements, gMaxCompilationStatements);
    startCompilation();
}

uint64_t Tn_VerilogConstFuncInterpreter::compilationStatements() { return gLastCompilationStatements; }

// Between outermost evaluations, it tells whether the last one stopped.
bool Tn_VerilogConstFuncInterpreter::stopped() { return gSpent || (gRun ? gRun->stopped : gLastStopped); }

bool Tn_VerilogConstFuncInterpreter::readWord(const Tn_VerilogWordSelect& w, Tn_VerilogValuePtr& value) {
    if (!gRun || gRun->frames.empty()) return false;
    Frame& f = *gRun->frames.back();
    const Tn_VerilogArrayVar* memory;
    std::vector<int64_t> indices;
    bool inside;
    if (!localWord(f, w, memory, indices, inside)) return false;
    // The default is an x word of the memory's shape, returned both for an index outside it and
    // for a word never written.
    value = shaped(memory, Tn_VerilogValuePtr());
    if (!inside) return true;
    auto m = f.words.find(memory);
    if (m == f.words.end()) return true;
    auto word = m->second.find(indices);
    if (word != m->second.end()) value = word->second;
    return true;
}

bool Tn_VerilogConstFuncInterpreter::read(const Tn_VerilogDeclaration* d, Tn_VerilogValuePtr& value) {
    if (!gRun || gRun->frames.empty() || !d) return false;
    Frame& f = *gRun->frames.back();
    if (!declaredIn(d, f.function)) return false;
    auto it = f.values.find(d);
    // A local first read gets an x value of its declared shape, kept so later reads find the same
    // entry.
    if (it == f.values.end()) it = f.values.emplace(d, shaped(d, Tn_VerilogValuePtr())).first;
    value = it->second;
    return true;
}

Tn_VerilogValuePtr Tn_VerilogConstFuncInterpreter::call(const Tn_VerilogFunction& f,
                                                       const std::vector<Tn_VerilogValuePtr>& arguments,
                                                       const Tn_VerilogEvalContext& ctx) {
    Run outermost;
    // The outermost call owns the Run on its own stack and publishes it; nested calls use it
    // through gRun.
    const bool isOutermost = !gRun;
    if (isOutermost) {
        outermost.report = ctx.report;
        gRun = &outermost;
    }
    // Resets gRun on every return of the outermost call, keeping whether it stopped for stopped()
    // to report afterwards.
    struct Reset {
        bool active;
        ~Reset() {
            if (!active) return;
            gLastStopped = gRun->stopped;
            gRun = nullptr;
        }
    } reset{isOutermost};
    Run& run = *gRun;
    // A spent compilation refuses the call without a message.
    if (gSpent) run.stopped = true;
    if (run.stopped) return Tn_VerilogValue::createNull();
    const int32_t depth = static_cast<int32_t>(run.frames.size());
    // The stack check applies only to nested calls; the message goes where the caller stands, its
    // depth capped at the limit.
    if (depth >= gMaxCallDepth || (depth > 0 && Tn_StackGuard::low())) {
        const Tn_VerilogNode* at = run.frames.back()->at;
        TN_ISSUE_LOC(ConstantFunctionTooDeep, at ? at->location() : f.location(), f.Name.c_str(),
                     std::min(depth, gMaxCallDepth));
        stop(run);
        return Tn_VerilogValue::createNull();
    }
    Frame frame{&f, {}, {}, nullptr};
    size_t i = 0;
    for (const Tn_VerilogIODeclaration* io : f.IODeclaration) {
        // Each declared port must be an input with an argument for it; a port of another kind, or
        // too few or too many arguments, gives null without a message.
        if (!io || !io->isA(Input) || i >= arguments.size()) return Tn_VerilogValue::createNull();
        const Tn_VerilogValuePtr v = shaped(io, arguments[i++]);
        frame.values[io] = v;
        // An argument declared again as a variable is the same object.
        if (Tn_VerilogDeclaration* var = f.Variable.find(io->Name)) frame.values[var] = v;
    }
    if (i != arguments.size()) return Tn_VerilogValue::createNull();
    run.frames.push_back(&frame);
    Executor executor(run, frame);
    const bool finished = executor.execute(f.Statement);
    // A failure that reached no bound is reported here, once; stop then keeps later evaluations
    // from running the function again.
    if (!finished && !run.stopped) {
        // What the interpreter cannot run (a fork, a memory, a value that is
        // not constant) is reported where it stands, once: values are mostly
        // computed quietly, and a parameter without one must not pass silently.
        TN_ISSUE_LOC(ConstantFunctionFailed, frame.at ? frame.at->location() : f.location(), f.Name.c_str());
        stop(run);
    }
    run.frames.pop_back();
    if (!finished) return Tn_VerilogValue::createNull();
    auto result = frame.values.find(&f);
    // The result is the value assigned to the function's own name; when none was assigned, an x of
    // the function's shape.
    return result != frame.values.end() ? result->second : shaped(&f, Tn_VerilogValuePtr());
}
