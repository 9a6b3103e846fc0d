/*
 * Finds nodes of an elaborated design by walking the node tree itself rather than VPI relations,
 * and wraps them in VPI handles. Collect starts at the design root and visits every child field of
 * each node depth first, recording each node once in visit order. The lookups scan that list and
 * return the first match.
 */
#include "tests/support/vpinodes.h"

#include <gtest/gtest.h>

#include <unordered_set>

#include "access/tn_vpibase.h"
#include "access/tn_vpinodehandle.h"
#include "verilog/model/tn_verilogdesign.h"
#include "verilog/model/tn_verilognodes.h"

namespace {

class Collect : public Tn_VerilogChildVisitor {
public:
    std::vector<Tn_VerilogNode*> nodes;
    std::unordered_set<Tn_VerilogNode*> seen;
    // seen keeps nodes reached through more than one field from being listed or descended into
    // twice; recursion depth follows the depth of the tree.
    void add(Tn_VerilogNode* n) {
        if (!n || !seen.insert(n).second) return;
        nodes.push_back(n);
        n->visitFields(*this);
    }
    void eachChild(const Tn_FieldInfo&, Tn_VerilogNode*& child) override { add(child); }
};

// Null when vpi is not a Tn_VpiBase or has no design; the walk then finds nothing.
Tn_VerilogRoot* rootOf(Tn_Vpi& vpi) {
    Tn_VpiBase* base = dynamic_cast<Tn_VpiBase*>(&vpi);
    return base && base->design() ? base->design()->root() : nullptr;
}

}  // namespace

std::vector<Tn_VerilogNode*> vpiTreeNodes(Tn_Vpi& vpi) {
    Collect c;
    c.add(rootOf(vpi));
    return c.nodes;
}

Tn_VerilogNode* vpiTreeNode(Tn_Vpi& vpi, int32_t nodeType, int32_t line) {
    for (Tn_VerilogNode* n : vpiTreeNodes(vpi))
        if (n->isA(nodeType) && (line == 0 || n->location().line() == line)) return n;
    return nullptr;
}

Tn_VpiHandlePtr vpiHandleOn(Tn_Vpi& vpi, Tn_VerilogNode* node) {
    if (!node) return Tn_VpiHandlePtr();
    // The handle is tied to the design's root from rootOf; a null node gives an empty handle.
    return Tn_VpiHandlePtr(new Tn_VpiNonOwnedNodeHandle(node, rootOf(vpi)));
}

Tn_VpiHandlePtr vpiHandleOf(Tn_Vpi& vpi, int32_t nodeType, int32_t line) {
    Tn_VerilogNode* n = vpiTreeNode(vpi, nodeType, line);
    EXPECT_TRUE(n) << "no node of class " << Tn_Verilog::nodeClassName(nodeType) << " on line " << line;
    return vpiHandleOn(vpi, n);
}
