/*
 * Holds the state shared by the elaboration passes: the design, the unit locator, the recursion
 * mode, an instance budget and a bound on moves. take draws on a budget set from the design's
 * instance limit, and reports and latches exhaustion once. checkMoves compares a caller's move
 * count with a bound that grows with the amount taken. The bound's settings and the last move
 * count are file-level globals shared by every elaboration; the constructor resets only the last
 * count. udpCopy gives each caller its own definition copy, and the table rows are shared with the
 * first copy of that source.
 */
#include "verilog/elab/tn_verilogelaboration.h"

#include "util/tn_message.h"
#include "verilog/model/tn_verilogdesign.h"
#include "verilog/model/tn_verilogprimitives.h"
#include "verilog/model/tn_verilogscopes.h"

namespace {
uint64_t gMoveBase = Tn_VerilogElaboration::kMoveBase;
uint64_t gMovesPerScope = Tn_VerilogElaboration::kMovesPerScope;
uint64_t gLastMoves = 0;
}  // namespace

Tn_VerilogElaboration::Tn_VerilogElaboration(Tn_VerilogDesign& design, Tn_DesignUnitLocator* locator, bool recursive)
    : design_(design), locator_(locator), recursive_(recursive) {
    const int32_t limit = design.options().instanceLimit();
    // A limit of zero or below is stored as 0, with which take grants only n of 0.
    limit_ = limit > 0 ? static_cast<uint64_t>(limit) : 0;
    gLastMoves = 0;
    freshContext();
}

Tn_VerilogElaboration::~Tn_VerilogElaboration() {}

Tn_VerilogNodeFactory& Tn_VerilogElaboration::factory() { return design_.factory(); }

const Tn_VerilogOptions& Tn_VerilogElaboration::options() const { return design_.options(); }

void Tn_VerilogElaboration::freshContext() { context_ = newContext(); }

std::unique_ptr<Tn_VerilogElabContext> Tn_VerilogElaboration::newContext() const {
    return std::unique_ptr<Tn_VerilogElabContext>(
        new Tn_VerilogElabContext(recursive_, &design_.options(), locator_, &design_));
}

bool Tn_VerilogElaboration::take(uint64_t n, const Tn_VerilogNode* where) {
    if (exhausted_) return false;
    // Comparing n with the room left avoids adding to used_, which never exceeds limit_; for
    // example, with limit 100 and used 90, n of 10 is granted and n of 11 fails.
    if (n <= limit_ - used_) {
        used_ += n;
        return true;
    }
    // After the first failure every later call fails without another message.
    exhausted_ = true;
    TN_ISSUE(InstanceLimitExceeded, where ? where->locationText().c_str() : "", static_cast<int>(limit_));
    return false;
}


const uint64_t Tn_VerilogElaboration::kMoveBase;
const uint64_t Tn_VerilogElaboration::kMovesPerScope;

void Tn_VerilogElaboration::setMoveBound(uint64_t base, uint64_t perScope) {
    gMoveBase = base ? base : kMoveBase;
    // A zero argument selects the default; a perScope of all ones gives 0 per scope, a bound of
    // base alone.
    gMovesPerScope = perScope == ~uint64_t(0) ? 0 : perScope ? perScope : kMovesPerScope;
}

uint64_t Tn_VerilogElaboration::lastMoves() { return gLastMoves; }

bool Tn_VerilogElaboration::checkMoves(uint64_t moves, const Tn_VerilogNode* where) {
    // The count is recorded before the latch is tested, so lastMoves holds the latest count even
    // after a failure.
    gLastMoves = moves;
    if (movesExceeded_) return false;
    // For example, base 1000 with 50 per scope and 20 taken gives a bound of 2000.
    const uint64_t bound = gMoveBase + gMovesPerScope * used_;
    if (moves <= bound) return true;
    movesExceeded_ = true;
    TN_ISSUE(ElaborationMovesExceeded, where ? where->locationText().c_str() : "", static_cast<unsigned long long>(bound),
             static_cast<unsigned long long>(used_));
    return false;
}

Tn_VerilogUdpDefn* Tn_VerilogElaboration::udpCopy(Tn_VerilogUdpDefn* source) {
    if (!source) return nullptr;
    auto it = udpCopies_.find(source);
    if (it == udpCopies_.end()) {
        Tn_VerilogUdpDefn* first = static_cast<Tn_VerilogUdpDefn*>(source->clone(factory()));
        // The first copy hangs from the design root and is kept as the model for later copies.
        first->Parent = design_.root();
        udpCopies_.emplace(source, first);
        return first;
    }
    // Copy the first copy without its rows, then share them.
    Tn_VerilogUdpDefn* first = it->second;
    Tn_RawNodeList rows;
    // With the rows swapped out, clone copies none; swapping back restores the first copy's rows
    // before they are appended to the new copy.
    rows.swap(first->TableEntry.raw());
    Tn_VerilogUdpDefn* copy = static_cast<Tn_VerilogUdpDefn*>(first->clone(factory()));
    rows.swap(first->TableEntry.raw());
    for (Tn_VerilogTableEntry* row : first->TableEntry) copy->TableEntry.push_back(row);
    return copy;
}
