/*
 * Implements the unit's memory report and its mark-and-sweep collection. mark() resets one flag
 * per node id and lets a Tn_VerilogMarker walk owned children from the root, setting the flags of
 * the nodes of this unit's table that it reaches. sweep() then keeps only the flagged nodes and
 * clears the flags, so the marks hold only from a mark() to the next sweep().
 */
#include "verilog/model/tn_veriloglibraryunit.h"

#include <unordered_set>
#include <vector>

#include "util/tn_message.h"
#include "verilog/model/tn_verilogscopes.h"

Tn_VerilogLibraryUnit::Tn_VerilogLibraryUnit(const Port_String& libraryName, const Port_String& name,
                                             const Tn_VerilogOptions& options)
    : Tn_LibraryUnit(libraryName, name), options_(options), factory_(nodes_) {}

Tn_VerilogLibraryUnit::~Tn_VerilogLibraryUnit() {}

void Tn_VerilogLibraryUnit::memoryReport() const {
    // Both vectors are indexed by node type; size is overwritten by every node of a type, and
    // objectSize() is sizeof of the node's class, so each node of one type gives the same value.
    std::vector<unsigned long> count(Tn_Verilog::NodeTypeCount, 0), size(Tn_Verilog::NodeTypeCount, 0);
    for (const Tn_Node* n : nodes_) {
        // Null slots and out-of-range types are skipped, so they never index past the vectors.
        if (!n || n->nodeType() < 0 || n->nodeType() >= Tn_Verilog::NodeTypeCount) continue;
        ++count[static_cast<size_t>(n->nodeType())];
        size[static_cast<size_t>(n->nodeType())] = n->objectSize();
    }
    const char* const rule = "---------------------------------------------------------------";
    TN_ISSUE(StatusBlank);
    TN_ISSUE(MemoryReportTitle, name().c_str());
    TN_ISSUE(StatusBlank);
    TN_ISSUE(MemoryReportHeader, "NodeType", "Size", "Number", "Memory");
    TN_ISSUE(MemoryReportRule, rule);
    unsigned long totalNumber = 0, totalMemory = 0;
    for (size_t t = 0; t < count.size(); ++t) {
        // Types without nodes get no row; the totals add up only the printed rows.
        if (!count[t]) continue;
        TN_ISSUE(MemoryReportRow, Tn_Verilog::nodeTypeName(static_cast<int32_t>(t)), size[t], count[t],
                 size[t] * count[t]);
        totalNumber += count[t];
        totalMemory += size[t] * count[t];
    }
    TN_ISSUE(MemoryReportRule, rule);
    TN_ISSUE(MemoryReportTotals, "Totals", "", totalNumber, totalMemory);
}

void Tn_VerilogLibraryUnit::mark() {
    // assign resets every flag, so no mark from an earlier mark() survives.
    marks_.assign(nodes_.size(), false);
    Tn_VerilogMarker marker(nodes_, marks_);
    if (root_) root_->accept(marker);
}

void Tn_VerilogLibraryUnit::sweep() {
    // resize gives nodes made since mark() a false flag, so the predicate never reads past marks_
    // and those nodes count as unreachable.
    marks_.resize(nodes_.size(), false);
    nodes_.sweep([this](const Tn_Node* n) { return marks_[n->id()]; });
    marks_.clear();
}

namespace {

// Collects the owned children of a node, so that marking needs no recursion
// however deep the tree is.
class ChildCollector : public Tn_VerilogChildVisitor {
public:
    explicit ChildCollector(std::vector<Tn_VerilogNode*>& out) : out_(out) {}
    void eachChild(const Tn_FieldInfo&, Tn_VerilogNode*& c) override {
        if (c) out_.push_back(c);
    }

private:
    std::vector<Tn_VerilogNode*>& out_;
};

}  // namespace

void Tn_VerilogMarker::visitNode(Tn_VerilogNode* root) {
    std::vector<Tn_VerilogNode*> pending;
    std::unordered_set<const Tn_VerilogNode*> foreign;
    ChildCollector collect(pending);
    if (root) pending.push_back(root);
    while (!pending.empty()) {
        Tn_VerilogNode* n = pending.back();
        pending.pop_back();
        // A node belongs to this table only when the table's slot for its id holds that very node.
        // Foreign nodes are never marked, but each is walked once (tracked in foreign), so its
        // children in this table are still reached.
        if (table_.at(n->id()) == n) {
            // An already marked node has had its children pushed, so a shared child is not walked
            // again.
            if (marks_[n->id()]) continue;
            marks_[n->id()] = true;
        } else if (!foreign.insert(n).second) {
            continue;
        }
        n->visitFields(collect);
    }
}
