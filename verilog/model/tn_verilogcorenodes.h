// The node classes every family builds on: attributed nodes, their attribute
// lists, and the small nodes shared across families (ranges, delays, drive
// strengths). Fields and bases come from tn_verilognodes.def (TN_NODE_BODY);
// the members written here are implemented in verilog/check/.
#ifndef TARN_TN_VERILOGCORENODES_H
#define TARN_TN_VERILOGCORENODES_H

#include <cstdint>

#include "verilog/model/tn_verilognodebody.h"
#include "verilog/model/tn_verilogtype.h"

class Tn_VerilogElabContext;
class Tn_VerilogScope;

class Tn_VerilogAttributedNode : public Tn_VerilogNode {
    TN_NODE_BODY(AttributedNode)
public:
    // Reports semantic errors; an expression's type as a value, else void
    // or the error type after a message. Every class checks its attributes first.
    virtual Tn_VerilogTypePtr check(Tn_VerilogElabContext& ctx);
    // False when the attribute list reported.
    bool checkAttributes(Tn_VerilogElabContext& ctx);
};

class Tn_VerilogDelay : public Tn_VerilogNode {
    TN_NODE_BODY(Delay)
public:
    Tn_VerilogTypePtr check(Tn_VerilogElabContext& ctx);
};

class Tn_VerilogRange : public Tn_VerilogNode {
    TN_NODE_BODY(Range)
public:
    // Both bounds integral and defined; void or the error type.
    Tn_VerilogTypePtr check(Tn_VerilogElabContext& ctx);
    // The evaluated bounds; false when either is not a defined integral value.
    bool bounds(int32_t& msb, int32_t& lsb) const;
    // |msb - lsb| + 1, or 1 when the bounds do not evaluate.
    uint32_t width() const;
    bool isLiteral() const;
    // Ranges are asked for their bounds before anything checked them:
    // the names of the bounds resolve from the declaration's scope.
    void resolveNames(const Tn_VerilogScope* scope);
};

class Tn_VerilogDriveStrength : public Tn_VerilogNode { TN_NODE_BODY(DriveStrength) };

class Tn_VerilogAttributes : public Tn_VerilogNode {
    TN_NODE_BODY(Attributes)
public:
    Tn_VerilogTypePtr check(Tn_VerilogElabContext& ctx);
};

class Tn_VerilogAttribute : public Tn_VerilogNode {
    TN_NODE_BODY(Attribute)
public:
    Tn_VerilogTypePtr check(Tn_VerilogElabContext& ctx);
};

#endif
