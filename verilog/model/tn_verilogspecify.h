// Specify blocks: module paths, pulse controls, timing checks and their
// terminals. Fields and bases come from tn_verilognodes.def (TN_NODE_BODY).
#ifndef TARN_TN_VERILOGSPECIFY_H
#define TARN_TN_VERILOGSPECIFY_H

#include "verilog/model/tn_verilogcorenodes.h"
#include "verilog/model/tn_verilognodebody.h"

class Tn_VerilogPath : public Tn_VerilogAttributedNode { TN_NODE_BODY(Path) };
class Tn_VerilogPulseControl : public Tn_VerilogAttributedNode { TN_NODE_BODY(PulseControl) };
class Tn_VerilogTchk : public Tn_VerilogAttributedNode { TN_NODE_BODY(Tchk) };
class Tn_VerilogPathTerm : public Tn_VerilogNode { TN_NODE_BODY(PathTerm) };
class Tn_VerilogTchkTerm : public Tn_VerilogNode { TN_NODE_BODY(TchkTerm) };

#endif
