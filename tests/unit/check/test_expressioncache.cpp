// The cache of what operators answer about themselves: kept only while a
// scope makes it active, only for nodes of its own table, forgotten when the
// design changes; and asking through the design-access interface answers
// as the nodes do without it.
#include <gtest/gtest.h>

#include <set>

#include "access/tn_vpibase.h"
#include "tests/support/nodeunit.h"
#include "tests/support/vpi.h"
#include "tests/support/vpinodes.h"
#include "verilog/check/tn_verilogexpressioncache.h"
#include "verilog/model/tn_verilogdesign.h"
#include "verilog/model/tn_verilognodes.h"

namespace {

typedef Tn_VerilogExpressionCache Cache;

typedef NodeUnit Unit;

// Calls check(k, pass) for every k below n with the design's cache active:
// in order with nothing kept, in order again with everything kept, and in
// reverse after a change has forgotten it (so that each answer is made
// both before and after those it may share a kept part with).
template <class Check>
void askThroughCache(VpiDesign& d, size_t n, Check check) {
    Tn_VpiBase* base = dynamic_cast<Tn_VpiBase*>(&d.vpi());
    ASSERT_TRUE(base && base->design());
    Cache cache(base->design()->nodes());
    Cache::Scope active(&cache);
    for (int pass = 0; pass < 3; ++pass) {
        if (pass == 2) Cache::changed();
        for (size_t i = 0; i < n; ++i) check(pass == 2 ? n - 1 - i : i, pass);
    }
}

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

// Names of one text in different scopes (a port, a task's local of the same
// name, a named block's, a module's own name in a hierarchical reference)
// denote different declarations; with the cache active each name keeps its
// own, asked in both orders, and a change forgets them.
TEST(ExpressionCache, EachNameKeepsTheDeclarationItDenotes) {
    VpiDesign d(
        "module m(input [3:0] a, output [3:0] y);\n"
        "  reg [7:0] r;\n"
        "  task t; reg [1:0] a; begin a = 1; r = a; end endtask\n"
        "  always @(a) begin : b reg [5:0] a; a = 2; r = a + m.r; end\n"
        "  assign y = a;\n"
        "endmodule\n");
    ASSERT_EQ(d.vpi().error_count(), 0);
    std::vector<Tn_VerilogSimpleName*> names;
    std::vector<Tn_VerilogDeclaration*> denoted;  // as found with no cache
    for (Tn_VerilogNode* n : vpiTreeNodes(d.vpi()))
        if (Tn_VerilogSimpleName* s = Tn_VerilogNode::cast<Tn_VerilogSimpleName>(n)) {
            names.push_back(s);
            denoted.push_back(s->declaration());
        }
    ASSERT_GE(names.size(), 9u);
    std::set<const Tn_VerilogDeclaration*> distinct(denoted.begin(), denoted.end());
    EXPECT_GE(distinct.size(), 5u);  // the three a's, r and y at least
    askThroughCache(d, names.size(), [&](size_t k, int pass) {
        EXPECT_EQ(names[k]->declaration(), denoted[k]) << names[k]->locationText().c_str() << " pass " << pass;
    });
}

// Full paths made from a kept scope path equal those made whole: through
// instance arrays (whose elements carry the index), generate arrays and
// unnamed generate blocks, named blocks and tasks; asked in both orders, so
// that an object's path is made both before and after its scope's.
TEST(ExpressionCache, FullPathsFromKeptScopePathsEqualThoseMadeWhole) {
    VpiDesign d(
        "module leaf(input i); wire w; endmodule\n"
        "module top;\n"
        "  wire [3:0] x;\n"
        "  leaf u[1:0] (.i(x[1:0]));\n"
        "  genvar g;\n"
        "  generate for (g = 0; g < 2; g = g + 1) begin : gen\n"
        "    wire v; leaf l (.i(v));\n"
        "    if (g == 1) begin wire q; end\n"
        "  end endgenerate\n"
        "  task t; reg r; begin : inner reg s; end endtask\n"
        "endmodule\n",
        {"-top", "top"});
    ASSERT_EQ(d.vpi().error_count(), 0);
    std::vector<const Tn_VerilogDeclaration*> decls;
    std::vector<std::string> whole;
    for (Tn_VerilogNode* n : vpiTreeNodes(d.vpi()))
        if (const Tn_VerilogDeclaration* decl = Tn_VerilogNode::cast<Tn_VerilogDeclaration>(n)) {
            decls.push_back(decl);
            whole.push_back(decl->fullPath().str());
        }
    std::set<std::string> paths(whole.begin(), whole.end());
    for (const char* p : {"top.u[1]", "top.u[1].w", "top.u[0].i", "top.gen[1]", "top.gen[1].l.w", "top.gen[0].v",
                          "top.gen[1].q", "top.t.inner.s"})
        EXPECT_TRUE(paths.count(p)) << p;
    askThroughCache(d, decls.size(), [&](size_t k, int pass) {
        EXPECT_EQ(decls[k]->fullPath().str(), whole[k]) << " pass " << pass;
    });
}

// Every range keeps its own bounds, in either direction, from parameters
// and negative numbers alike; asked in both orders and after a change.
TEST(ExpressionCache, EachRangeKeepsItsOwnBounds) {
    VpiDesign d(
        "module m #(parameter P = 6) (input [7:0] a, input [0:7] b, output [P-1:0] y);\n"
        "  wire [-2:3] n;\n"
        "  reg [3:0] mem [15:0];\n"
        "  reg [0:P] r;\n"
        "  assign y = a[P-1:0] ^ b[0:P-1];\n"
        "endmodule\n");
    ASSERT_EQ(d.vpi().error_count(), 0);
    struct Bounds {
        bool ok;
        int32_t msb, lsb;
        bool operator==(const Bounds& o) const { return ok == o.ok && msb == o.msb && lsb == o.lsb; }
    };
    auto boundsOf = [](const Tn_VerilogRange* r) {
        Bounds b{false, -99, -99};  // left as they are when there are none
        b.ok = r->bounds(b.msb, b.lsb);
        return b;
    };
    std::vector<const Tn_VerilogRange*> ranges;
    std::vector<Bounds> whole;
    for (Tn_VerilogNode* n : vpiTreeNodes(d.vpi()))
        if (const Tn_VerilogRange* r = Tn_VerilogNode::cast<Tn_VerilogRange>(n)) {
            ranges.push_back(r);
            whole.push_back(boundsOf(r));
        }
    std::set<std::pair<int32_t, int32_t>> seen;
    for (const Bounds& b : whole)
        if (b.ok) seen.insert({b.msb, b.lsb});
    for (std::pair<int32_t, int32_t> p : {std::make_pair(7, 0), std::make_pair(0, 7), std::make_pair(5, 0),
                                          std::make_pair(-2, 3), std::make_pair(15, 0), std::make_pair(0, 6)})
        EXPECT_TRUE(seen.count(p)) << p.first << ":" << p.second;
    askThroughCache(d, ranges.size(), [&](size_t k, int pass) {
        EXPECT_TRUE(boundsOf(ranges[k]) == whole[k]) << ranges[k]->locationText().c_str() << " pass " << pass;
    });
}
