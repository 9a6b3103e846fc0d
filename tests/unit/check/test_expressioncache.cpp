// The cache of what operators answer about themselves: kept only while a
// scope makes it active, only for nodes of its own table, forgotten when the
// design changes; and asking through the design-access interface answers
// as the nodes do without it.
#include <gtest/gtest.h>

#include "tests/support/nodeunit.h"
#include "tests/support/vpi.h"
#include "tests/support/vpinodes.h"
#include "verilog/check/tn_verilogexpressioncache.h"
#include "verilog/model/tn_verilognodes.h"

namespace {

typedef Tn_VerilogExpressionCache Cache;

typedef NodeUnit Unit;

}  // namespace

TEST(ExpressionCache, KeepsAnswersOnlyWhileActiveAndOnlyForItsOwnNodes) {
    Unit u, other;
    Tn_VerilogBinaryOp* op = u.f.createBinaryOp();
    Tn_VerilogBinaryOp* foreign = other.f.createBinaryOp();
    int computed = 0;
    auto width = [&](const Tn_Node* n) {
        return Cache::ask(n, Cache::Width, [&]() -> uint32_t {
            ++computed;
            return 12;
        });
    };
    // Inactive: every question is computed.
    EXPECT_EQ(width(op), 12u);
    EXPECT_EQ(width(op), 12u);
    EXPECT_EQ(computed, 2);

    Cache cache(u.unit.nodes());
    {
        Cache::Scope active(&cache);
        EXPECT_EQ(width(op), 12u);
        EXPECT_EQ(width(op), 12u);
        EXPECT_EQ(computed, 3);
        // Another table's node is never kept.
        width(foreign);
        width(foreign);
        EXPECT_EQ(computed, 5);
        // Each question is kept apart; yes/no answers both ways.
        int asked = 0;
        auto yesNo = [&](Cache::Question q, bool answer) {
            return Cache::ask(op, q, [&]() -> uint32_t {
                ++asked;
                return answer;
            });
        };
        EXPECT_EQ(yesNo(Cache::Real, true), 1u);
        EXPECT_EQ(yesNo(Cache::Signed, false), 0u);
        EXPECT_EQ(yesNo(Cache::Real, false), 1u);  // kept: not asked again
        EXPECT_EQ(yesNo(Cache::Signed, true), 0u);
        EXPECT_EQ(asked, 2);
        EXPECT_EQ(width(op), 12u);
        EXPECT_EQ(computed, 5);
        // A change to the design forgets every answer.
        Cache::changed();
        EXPECT_EQ(yesNo(Cache::Real, false), 0u);
        EXPECT_EQ(asked, 3);
        width(op);
        EXPECT_EQ(computed, 6);
        {
            // An inner scope without a cache keeps nothing; the outer one
            // is active again after it.
            Cache::Scope none(nullptr);
            width(op);
            EXPECT_EQ(computed, 7);
        }
        width(op);
        EXPECT_EQ(computed, 7);
    }
    // Inactive again.
    width(op);
    EXPECT_EQ(computed, 8);
}

// Through design access (where the cache is active), every expression of a
// design of deep and mixed operators answers its size, realness and
// signedness as the node itself does with no cache, in whatever order
// they are asked.
TEST(ExpressionCache, DesignAccessAnswersAsTheNodesDo) {
    VpiDesign d(
        "module m(input signed [7:0] a, input [3:0] b, output [15:0] y, output z);\n"
        "  parameter P = 3;\n"
        "  real r;\n"
        "  assign y = ((a + b) * (a - P)) + (b ? a : {b, b}) + (a >>> 2) + (b << P);\n"
        "  assign z = (a < b) || ((a + 1) == (b - 1)) && !(a ^ b);\n"
        "  wire w = r > 1.5 ? a[0] : b[1];\n"
        "endmodule\n");
    ASSERT_EQ(d.vpi().error_count(), 0);
    size_t checked = 0;
    std::vector<Tn_VerilogNode*> nodes = vpiTreeNodes(d.vpi());
    for (int pass = 0; pass < 2; ++pass)
        for (size_t i = 0; i < nodes.size(); ++i) {
            // The second pass asks from the innermost operators out.
            Tn_VerilogNode* n = nodes[pass ? nodes.size() - 1 - i : i];
            const Tn_VerilogOperation* op = Tn_VerilogNode::cast<Tn_VerilogOperation>(n);
            if (!op || n->isA(Tn_Verilog::MinTypMaxOp)) continue;
            Tn_VpiHandlePtr h = vpiHandleOn(d.vpi(), n);
            EXPECT_EQ(d.vpi().get_int(vpiSize, h), static_cast<int32_t>(op->contextWidth(0))) << n->locationText().c_str();
            EXPECT_EQ(d.vpi().get_int(vpiSigned, h), op->isSigned(true) ? 1 : 0) << n->locationText().c_str();
            EXPECT_EQ(d.vpi().get_int(tnVpiValueType, h) == tnVpiRealValue, op->isReal()) << n->locationText().c_str();
            ++checked;
        }
    EXPECT_GE(checked, 40u);
}
