/*
 * Builds the nodes of a specify block: pulse style declarations, module paths and timing checks,
 * each filed on the current module. A path is built over pathBegin, its input, output, polarity,
 * type, data and delay calls, and pathEnd, which checks how many delays it got. Timing check
 * arguments are gathered raw in the shared timingArguments list between timingCheckBegin and
 * timingCheckEnd, which checks them against the check's shape and only then splits them into
 * events, limits, notifier and extra expressions. Specify tasks that are not supported are
 * reported and skipped token by token.
 */
#include "verilog/parse/tn_verilogparseactionsimpl.h"

#include <antlr/Token.hpp>
#include <string>
#include <vector>

#include "util/tn_message.h"
#include "verilog/lex/tn_verilogtokentypes.h"

using namespace Tn_VerilogParseActionsImpl;

typedef Tn_VerilogTokenTypes T;

namespace {

// Any token not listed maps to NoChange.
V::TchkType timingCheckType(int token) {
    typedef Tn_VerilogTokenTypes T;
    switch (token) {
    case T::S_SETUP: return V::Setup;
    case T::S_HOLD: return V::Hold;
    case T::S_SETUPHOLD: return V::SetupHold;
    case T::S_RECOVERY: return V::Recovery;
    case T::S_REMOVAL: return V::Removal;
    case T::S_RECREM: return V::Recrem;
    case T::S_SKEW: return V::Skew;
    case T::S_TIMESKEW: return V::Timeskew;
    case T::S_FULLSKEW: return V::Fullskew;
    case T::S_PERIOD: return V::Period;
    case T::S_WIDTH: return V::Width;
    default: return V::NoChange;
    }
}

// The argument layout of a timing check: its events (1 or 2, the first
// being the data event for $setup), its limits, and how many arguments may
// follow them (the notifier first, except for $width, whose threshold comes
// before it).
struct TimingCheckShape {
    int events;
    int limits;
    int extras;
    bool dataFirst;
};

// Example: $setuphold has two events, two limits and up to five more arguments, so four to nine in
// all; the default covers $hold, $recovery, $removal and $skew.
TimingCheckShape timingCheckShape(V::TchkType type) {
    switch (type) {
    case V::Setup: return {2, 1, 1, true};
    case V::SetupHold:
    case V::Recrem: return {2, 2, 5, false};
    case V::Fullskew: return {2, 2, 3, false};
    case V::Timeskew: return {2, 1, 3, false};
    case V::NoChange: return {2, 2, 1, false};
    case V::Period: return {1, 1, 1, false};
    case V::Width: return {1, 1, 2, false};
    default: return {2, 1, 1, false};
    }
}

// Each path or pulse control term gets its direction and edge here and is located at its
// expression.
Tn_VerilogPathTerm* pathTerm(Impl& d, Tn_VerilogExpression* e, V::PortDirectionType direction, V::EdgeType edge) {
    Tn_VerilogPathTerm* t = d.f().createPathTerm(e->location());
    t->Direction = direction;
    t->Edge = edge;
    t->Expression = e;
    return t;
}

V::EdgeType edgeType(int token) {
    switch (token) {
    case Tn_VerilogTokenTypes::K_POSEDGE: return V::Posedge;
    case Tn_VerilogTokenTypes::K_NEGEDGE: return V::Negedge;
    case Tn_VerilogTokenTypes::K_EDGE: return V::Edge;
    default: return V::NoEdge;
    }
}

}  // namespace

Tn_VerilogNode* Tn_VerilogParseActions::pulseControlBegin(const Tn_VerilogTok& keyword, Tn_VerilogAttributes* a) {
    Impl& d = *d_;
    Tn_VerilogPulseControl* p = d.f().createPulseControl((keyword).location);
    // Keywords other than the three listed all give NoShowCancelled; the node is returned so
    // pulseControlOutput can add outputs to it.
    switch (keyword.type) {
    case T::K_PULSESTYLE_ONEVENT: p->PulseControlType = V::PulseStyleOnEvent; break;
    case T::K_PULSESTYLE_ONDETECT: p->PulseControlType = V::PulseStyleOnDetect; break;
    case T::K_SHOWCANCELLED: p->PulseControlType = V::ShowCancelled; break;
    default: p->PulseControlType = V::NoShowCancelled; break;
    }
    p->setAttributes(a);
    d.module->PulseControl.push_back(p);
    return p;
}

void Tn_VerilogParseActions::pulseControlOutput(Tn_VerilogNode* p, Tn_VerilogExpression* e) {
    static_cast<Tn_VerilogPulseControl*>(p)->Output.push_back(pathTerm(*d_, e, V::OutputPort, V::NoEdge));
}

Tn_VerilogNode* Tn_VerilogParseActions::pathBegin(const Tn_VerilogTok& first, Tn_VerilogAttributes* a,
                                                  Tn_VerilogExpression* condition, bool ifnone) {
    Impl& d = *d_;
    Tn_VerilogPath* p = d.f().createPath((first).location);
    p->setAttributes(a);
    p->Condition = condition;
    p->IfNoneFlag = ifnone;
    // Both polarities start unset and change only when pathPolarity is called.
    p->Polarity = V::NoPolarity;
    p->DataPolarity = V::NoPolarity;
    d.module->Path.push_back(p);
    return p;
}

void Tn_VerilogParseActions::pathInput(Tn_VerilogNode* p, Tn_VerilogExpression* e, int edge) {
    static_cast<Tn_VerilogPath*>(p)->Input.push_back(pathTerm(*d_, e, V::InputPort, edgeType(edge)));
}

void Tn_VerilogParseActions::pathPolarity(Tn_VerilogNode* p, int sign, bool data) {
    // Any sign other than PLUS counts as negative.
    const V::PolarityType polarity = sign == T::PLUS ? V::PositivePolarity : V::NegativePolarity;
    Tn_VerilogPath* path = static_cast<Tn_VerilogPath*>(p);
    if (data)
        path->DataPolarity = polarity;
    else
        path->Polarity = polarity;
}

void Tn_VerilogParseActions::pathType(Tn_VerilogNode* p, int type) {
    static_cast<Tn_VerilogPath*>(p)->PathType = type == T::FULL_PATH ? V::FullPath : V::ParallelPath;
}

void Tn_VerilogParseActions::pathOutput(Tn_VerilogNode* p, Tn_VerilogExpression* e) {
    static_cast<Tn_VerilogPath*>(p)->Output.push_back(pathTerm(*d_, e, V::OutputPort, V::NoEdge));
}

void Tn_VerilogParseActions::pathData(Tn_VerilogNode* p, Tn_VerilogExpression* e) {
    static_cast<Tn_VerilogPath*>(p)->Data = pathTerm(*d_, e, V::InputPort, V::NoEdge);
}

void Tn_VerilogParseActions::pathDelay(Tn_VerilogNode* p, Tn_VerilogExpression* e) {
    Impl& d = *d_;
    Tn_VerilogPath* path = static_cast<Tn_VerilogPath*>(p);
    // The list is created on the first delay and located there; later delays append to it.
    if (!path->Delay) path->Delay = d.f().createListOp(e->location());
    static_cast<Tn_VerilogListOp*>(path->Delay.get())->Operand.push_back(e);
}

void Tn_VerilogParseActions::pathEnd(Tn_VerilogNode* p, const Tn_VerilogTok&) {
    Tn_VerilogPath* path = static_cast<Tn_VerilogPath*>(p);
    // pathEnd expects at least one pathDelay call, as it reads the list that call creates. Counts
    // of 1, 2, 3, 6 or 12 pass; 4 delays, for instance, gives PathDelayCount.
    const size_t n = static_cast<Tn_VerilogListOp*>(path->Delay.get())->Operand.size();
    if (n != 1 && n != 2 && n != 3 && n != 6 && n != 12)
        TN_ISSUE_LOC(PathDelayCount, path->location(), static_cast<int>(n));
}

Tn_VerilogNode* Tn_VerilogParseActions::timingCheckBegin(const Tn_VerilogTok& keyword, Tn_VerilogAttributes* a) {
    Impl& d = *d_;
    Tn_VerilogTchk* c = d.f().createTchk((keyword).location);
    c->TchkType = timingCheckType(keyword.type);
    c->setAttributes(a);
    d.module->Tchk.push_back(c);
    // The argument list is shared by all checks, so it is cleared for each new one.
    d.timingArguments.clear();
    return c;
}

void Tn_VerilogParseActions::timingCheckArg(Tn_VerilogNode*, const Tn_VerilogTok& where, int edge, unsigned descriptors,
                                            Tn_VerilogExpression* e, Tn_VerilogExpression* condition) {
    d_->timingArguments.push_back(Impl::TimingArgument{where, edge, descriptors, e, condition});
}

void Tn_VerilogParseActions::timingCheckEnd(Tn_VerilogNode* node, const Tn_VerilogTok& paren) {
    Impl& d = *d_;
    Tn_VerilogTchk* c = static_cast<Tn_VerilogTchk*>(node);
    const TimingCheckShape shape = timingCheckShape(c->TchkType);
    const std::vector<Impl::TimingArgument>& args = d.timingArguments;
    const size_t fixed = static_cast<size_t>(shape.events + shape.limits);
    const std::string keyword = V::TchkTypeInfo.text(c->TchkType);
    // A wrong count is a syntax error thrown before any part of the node is filled in, though the
    // check is already on the module's list.
    if (args.size() < fixed || args.size() > fixed + static_cast<size_t>(shape.extras))
        throw TN_SYNTAX_ERROR(paren, TimingCheckArgumentCount, keyword.c_str());
    // $width has its threshold before the notifier.
    const size_t notifier = c->TchkType == V::Width ? fixed + 1 : fixed;
    for (size_t i = 0; i < args.size(); ++i) {
        const Impl::TimingArgument& a = args[i];
        // Every fixed argument must be present; only arguments after them may be empty.
        if (i < fixed && !a.e) throw TN_SYNTAX_ERROR(a.where, TimingCheckArgumentMissing, static_cast<int>(i + 1), keyword.c_str());
        // Only the events may carry an edge or a condition.
        if (i >= static_cast<size_t>(shape.events) && (a.edge || a.condition))
            throw TN_SYNTAX_ERROR(a.where, TimingCheckNotEvent, static_cast<int>(i + 1), keyword.c_str());
        // Limits and conditions may be min:typ:max; events, the notifier and
        // the delayed signals are signals.
        if (a.e && a.e->isA(V::MinTypMaxOp) && (i < static_cast<size_t>(shape.events) || i == notifier || i > fixed + 2))
            throw TN_SYNTAX_ERROR(a.where, TimingCheckMinTypMax, static_cast<int>(i + 1), keyword.c_str());
    }
    for (int i = 0; i < shape.events; ++i) {
        const Impl::TimingArgument& a = args[static_cast<size_t>(i)];
        Tn_VerilogTchkTerm* t = d.f().createTchkTerm(a.e->location());
        t->Edge = edgeType(a.edge);
        t->EdgeDescriptors = a.descriptors;
        t->Expression = a.e;
        t->Condition = a.condition;
        // With two events, $setup takes its first as data and its second as reference, every other
        // check the reverse; a single event, as in $width, is the reference.
        if ((i == 0) == shape.dataFirst && shape.events == 2)
            c->Data = t;
        else
            c->Reference = t;
    }
    // The limits follow the events and are kept together as one list, located at the first limit.
    Tn_VerilogListOp* limits = d.f().createListOp(args[static_cast<size_t>(shape.events)].e->location());
    for (size_t i = static_cast<size_t>(shape.events); i < fixed; ++i) limits->Operand.push_back(args[i].e);
    c->Delay = limits;
    size_t last = args.size();
    while (last > fixed && !args[last - 1].e) --last;
    for (size_t i = fixed; i < last; ++i) {
        // Example: $width(posedge c, 5, 2, n) has fixed 2, so 2 goes to Expression as the
        // threshold and n, at index 3, to Notifier.
        if (i == notifier) {
            c->Notifier = args[i].e;
            continue;
        }
        c->Expression.push_back(args[i].e ? args[i].e : d.f().createNullOp((args[i].where).location));
    }
}

void Tn_VerilogParseActions::ignoreSpecifyTask(const Tn_VerilogTok& id) {
    TN_ISSUE_LOC(SpecifyTaskIgnored, id.location);
    // Without a following parenthesis nothing is dropped.
    if (la(1) != T::LPAREN) return;
    // Every token up to the parenthesis matching the first one is consumed; the first LPAREN
    // raises depth to 1, and nested pairs are counted.
    for (int depth = 0;;) {
        const int type = la(1);
        // End of input stops the skipping without a match.
        if (type == antlr::Token::EOF_TYPE) return;
        dropToken();
        if (type == T::LPAREN) ++depth;
        if (type == T::RPAREN && --depth == 0) return;
    }
}
