/*
 * Gives each visit operation a default that calls the visit of the node's direct base; visitNode,
 * at the root, does nothing, and the skip macro keeps a second definition of it out.
 */
#include "verilog/model/tn_verilogvisitor.h"

#include "verilog/model/tn_verilognodes.h"

Tn_VerilogVisitor::~Tn_VerilogVisitor() {}

void Tn_VerilogVisitor::visitNode(Tn_VerilogNode*) {}

#define TN_SKIP_VISIT_Node TN_PROBE
#define TN_DEFAULT_VISIT(Name, Base) \
    void Tn_VerilogVisitor::visit##Name(Tn_Verilog##Name* n) { visit##Base(n); }
#define TN_NODE(Name, Base, Kind, Fields) \
    BOOST_PP_IIF(TN_IS_PROBE(TN_SKIP_VISIT_##Name), TN_NOTHING, TN_DEFAULT_VISIT)(Name, Base)
#include "verilog/model/tn_verilognodes.def"
#undef TN_NODE
