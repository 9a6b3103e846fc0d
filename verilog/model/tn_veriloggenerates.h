// Generate constructs as written: conditional, case and loop generates and
// generate blocks (the scopes they expand into are Tn_VerilogGenerate and
// Tn_VerilogGenerateArray, tn_verilogscopes.h). Fields and bases come from
// tn_verilognodes.def (TN_NODE_BODY).
#ifndef TARN_TN_VERILOGGENERATES_H
#define TARN_TN_VERILOGGENERATES_H

#include "verilog/model/tn_verilognodebody.h"

class Tn_VerilogGenerateStatement : public Tn_VerilogNode { TN_NODE_BODY(GenerateStatement) };
class Tn_VerilogGenerateIf : public Tn_VerilogGenerateStatement { TN_NODE_BODY(GenerateIf) };
class Tn_VerilogGenerateCase : public Tn_VerilogGenerateStatement { TN_NODE_BODY(GenerateCase) };
class Tn_VerilogGenerateCaseItem : public Tn_VerilogGenerateStatement { TN_NODE_BODY(GenerateCaseItem) };
class Tn_VerilogGenerateFor : public Tn_VerilogGenerateStatement { TN_NODE_BODY(GenerateFor) };
class Tn_VerilogGenerateBlock : public Tn_VerilogGenerateStatement { TN_NODE_BODY(GenerateBlock) };

#endif
