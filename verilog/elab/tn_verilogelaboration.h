// What the passes of one design elaboration share: the design being made,
// the context of the running iteration, the budget of instances and
// generate scopes, the deferred work and the pending defparams.
#ifndef TARN_TN_VERILOGELABORATION_H
#define TARN_TN_VERILOGELABORATION_H

#include <cstdint>
#include <deque>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "util/tn_messagecheckpoint.h"
#include "verilog/check/tn_verilogelabcontext.h"

class Tn_DesignUnitLocator;
class Tn_VerilogDefParam;
class Tn_VerilogDesign;
class Tn_VerilogNode;
class Tn_VerilogNodeFactory;
class Tn_VerilogOptions;
class Tn_VerilogScope;
class Tn_VerilogUdpDefn;

class Tn_VerilogElaboration {
public:
    // A place in the hierarchy whose source holds work for the next
    // iteration of the deferred loop (instance arrays, generate statements),
    // or a subtree made by the running one.
    struct ScopeRecord {
        Tn_VerilogScope* newScope;
        Tn_VerilogScope* sourceScope;
    };

    Tn_VerilogElaboration(Tn_VerilogDesign& design, Tn_DesignUnitLocator* locator, bool recursive);
    ~Tn_VerilogElaboration();
    Tn_VerilogElaboration(const Tn_VerilogElaboration&) = delete;
    Tn_VerilogElaboration& operator=(const Tn_VerilogElaboration&) = delete;

    Tn_VerilogDesign& design() { return design_; }
    Tn_VerilogNodeFactory& factory();
    const Tn_VerilogOptions& options() const;
    bool recursive() const { return recursive_; }
    Tn_DesignUnitLocator* locator() const { return locator_; }
    // The context of the running iteration; freshContext() starts another.
    Tn_VerilogElabContext& context() { return *context_; }
    void freshContext();
    // Another context over the same design (a walker that keeps its path
    // from one iteration of the deferred loop to the next has its own).
    std::unique_ptr<Tn_VerilogElabContext> newContext() const;

    // Whether an error was issued since elaboration began.
    bool failed() const { return checkpoint_.errorsIssued(); }

    // Takes n units of the budget for what is made at where; false (after
    // one error for the whole elaboration) when the budget does not hold them.
    bool take(uint64_t n, const Tn_VerilogNode* where);
    bool exhausted() const { return exhausted_; }
    uint64_t used() const { return used_; }

    // The deferred loop's builder rebuilds its path to each place it works
    // at: recursion through generate makes one level an iteration, so many
    // deep recursions cost instances times depth. The loop's moves are
    // bounded by a base plus a multiple of what was made (real designs move
    // at most about 1.5 times per scope made); false (after one error at
    // where) once the moves so far pass it.
    static const uint64_t kMoveBase = uint64_t(1) << 20;
    static const uint64_t kMovesPerScope = 16;
    bool checkMoves(uint64_t moves, const Tn_VerilogNode* where);
    // Bounds for tests; 0 restores a default (perScope: ~0 for none).
    static void setMoveBound(uint64_t base, uint64_t perScope);
    // The moves of the last elaboration.
    static uint64_t lastMoves();

    // Deferred scope records for the next iteration, and the subtrees the
    // running iteration made (passes 2 and 3 run over them).
    std::vector<ScopeRecord>& deferred() { return deferred_; }
    std::vector<ScopeRecord>& madeSubtrees() { return made_; }
    // Defparams whose target is not found yet.
    std::deque<Tn_VerilogDefParam*>& pendingDefParams() { return pending_; }

    // A UDP instance's own copy of its definition. Its declarations are its
    // own; the table rows, alike in every copy (a UDP has no parameters),
    // are shared with the first copy of the definition.
    Tn_VerilogUdpDefn* udpCopy(Tn_VerilogUdpDefn* source);

    // True the first time a source node is offered: a rule broken in a
    // parsed unit is reported once, not once per copy.
    bool firstReport(const Tn_VerilogNode* source) { return reported_.insert(source).second; }

private:
    Tn_VerilogDesign& design_;
    Tn_DesignUnitLocator* locator_;
    bool recursive_;
    std::unique_ptr<Tn_VerilogElabContext> context_;
    Tn_MessageCheckpoint checkpoint_;
    uint64_t limit_;
    uint64_t used_ = 0;
    bool exhausted_ = false;
    bool movesExceeded_ = false;
    std::vector<ScopeRecord> deferred_;
    std::vector<ScopeRecord> made_;
    std::deque<Tn_VerilogDefParam*> pending_;
    std::unordered_map<const Tn_VerilogUdpDefn*, Tn_VerilogUdpDefn*> udpCopies_;
    std::unordered_set<const Tn_VerilogNode*> reported_;
};

#endif
