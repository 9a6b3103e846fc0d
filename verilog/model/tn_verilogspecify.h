// Specify blocks: module paths, pulse controls, timing checks and their
// terminals. Fields and bases come from tn_verilognodes.def (TN_NODE_BODY);
// the checks written here are implemented in verilog/check/tn_verilogspecify.cpp.
// Each is made in the context of its module.
#ifndef TARN_TN_VERILOGSPECIFY_H
#define TARN_TN_VERILOGSPECIFY_H

#include "verilog/model/tn_verilogcorenodes.h"
#include "verilog/model/tn_verilognodebody.h"

class Tn_VerilogPath : public Tn_VerilogAttributedNode {
    TN_NODE_BODY(Path)
public:
    Tn_VerilogTypePtr check(Tn_VerilogElabContext& ctx) override;
};

class Tn_VerilogPulseControl : public Tn_VerilogAttributedNode {
    TN_NODE_BODY(PulseControl)
public:
    Tn_VerilogTypePtr check(Tn_VerilogElabContext& ctx) override;
};

class Tn_VerilogTchk : public Tn_VerilogAttributedNode {
    TN_NODE_BODY(Tchk)
public:
    Tn_VerilogTypePtr check(Tn_VerilogElabContext& ctx) override;
};

class Tn_VerilogPathTerm : public Tn_VerilogNode {
    TN_NODE_BODY(PathTerm)
public:
    // A legal expression naming a module port of the term's direction.
    Tn_VerilogTypePtr check(Tn_VerilogElabContext& ctx);
};

class Tn_VerilogTchkTerm : public Tn_VerilogNode {
    TN_NODE_BODY(TchkTerm)
public:
    Tn_VerilogTypePtr check(Tn_VerilogElabContext& ctx);
};

#endif
