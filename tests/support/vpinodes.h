// Reaching nodes of an elaborated design directly (by class and line), for
// the design-access tests of objects that no relation leads to yet.
#ifndef TARN_TESTS_VPINODES_H
#define TARN_TESTS_VPINODES_H

#include <vector>

#include "tarn/tn_vpihandle.h"
#include "tests/support/vpi.h"

class Tn_VerilogNode;

// Every node of the elaborated tree reachable through owned children, once.
std::vector<Tn_VerilogNode*> vpiTreeNodes(Tn_Vpi& root);
// The first node of that class (or a subclass) on that line (0: any line);
// null when there is none.
Tn_VerilogNode* vpiTreeNode(Tn_Vpi& root, int32_t nodeType, int32_t line = 0);
// A handle on a node of the design, seen from the design's root scope.
Tn_VpiHandlePtr vpiHandleOn(Tn_Vpi& root, Tn_VerilogNode* node);
// A handle on the first node of that class on that line; fails the test when absent.
Tn_VpiHandlePtr vpiHandleOf(Tn_Vpi& root, int32_t nodeType, int32_t line = 0);

#endif
