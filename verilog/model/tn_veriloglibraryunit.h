// A Verilog library unit: owns every node made through its factory and keeps
// its own copy of the options of the run that made it.
#ifndef TARN_TN_VERILOGLIBRARYUNIT_H
#define TARN_TN_VERILOGLIBRARYUNIT_H

#include "library/tn_libraryunit.h"
#include <vector>

#include "library/tn_nodetable.h"
#include "options/tn_verilogoptions.h"
#include "verilog/model/tn_verilognodefactory.h"
#include "verilog/model/tn_verilogvisitor.h"

class Tn_VerilogNode;
class Tn_VerilogRoot;

class Tn_VerilogLibraryUnit : public Tn_LibraryUnit {
public:
    Tn_VerilogLibraryUnit(const Port_String& libraryName, const Port_String& name, const Tn_VerilogOptions& options);
    ~Tn_VerilogLibraryUnit() override;

    void memoryReport() const override;
    // Marks the nodes reachable from the root (from mark() to the next
    // sweep() or mark()); sweep() destroys the others.
    void mark() override;
    void sweep() override;
    bool isMarked(const Tn_Node* n) const {
        return n && n->id() < marks_.size() && nodes_.at(n->id()) == n && marks_[n->id()];
    }

    Tn_VerilogRoot* root() const { return root_; }
    void setRoot(Tn_VerilogRoot* root) { root_ = root; }

    const Tn_VerilogOptions& options() const { return options_; }
    Tn_VerilogNodeFactory& factory() { return factory_; }
    Tn_NodeTable& nodes() { return nodes_; }
    const Tn_NodeTable& nodes() const { return nodes_; }

private:
    Tn_VerilogOptions options_;
    Tn_NodeTable nodes_;
    Tn_VerilogNodeFactory factory_;
    Tn_VerilogRoot* root_ = nullptr;

protected:
    std::vector<bool> marks_;  // by node id
};

// Marks every node of a table reachable through owned children from the
// node it is accepted by. Iterative, so tree depth does not matter. Nodes of
// other tables are walked through but not marked.
class Tn_VerilogMarker : public Tn_VerilogVisitor {
public:
    Tn_VerilogMarker(const Tn_NodeTable& table, std::vector<bool>& marks) : table_(table), marks_(marks) {}
    void visitNode(Tn_VerilogNode* root) override;

private:
    const Tn_NodeTable& table_;
    std::vector<bool>& marks_;
};

typedef Tn_VerilogMarker Tn_VerilogDesignUnit_Marker;
typedef Tn_VerilogMarker Tn_VerilogDesign_Marker;

#endif
