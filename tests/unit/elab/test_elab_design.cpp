// What follows the passes: timestamp propagation, reclamation of the nodes
// the design does not reach, the memory report.
#include "tests/support/elab.h"
#include "verilog/elab/tn_verilogtimestamppropagator.h"
#include "verilog/model/tn_verilognodes.h"

namespace {

class DesignFinish : public ElabTest {
protected:
    // TimeStamp of every module copy, "path=value" in walk order.
    std::string timestamps() const {
        std::string r;
        std::vector<const Tn_VerilogModule*> pending;
        for (const Tn_VerilogModuleInstance* i : design->root()->ModuleInstance) pending.push_back(i->Module);
        while (!pending.empty()) {
            const Tn_VerilogModule* m = pending.back();
            pending.pop_back();
            r += std::string(r.empty() ? "" : " ") + m->fullPath().c_str() + "=" + std::to_string(m->TimeStamp);
            for (size_t i = m->ModuleInstance.size(); i-- > 0;) pending.push_back(m->ModuleInstance[i]->Module);
        }
        return r;
    }
};

const char* const kHierarchy =
    "module leaf #(parameter W = 1); endmodule\n"
    "module mid #(parameter N = 1); leaf #(N) l(); leaf plain(); endmodule\n"
    "module top #(parameter P = 1); mid #(P) m(); mid other(); endmodule\n";

}  // namespace

TEST_F(DesignFinish, TimestampsFlowAlongParameterValues) {
    // Without the plus-argument nothing changes.
    clean(kHierarchy, {"-top", "top", "-GP=2", "-timestamp", "7"});
    EXPECT_EQ(timestamps(), "top=0 top.m=0 top.m.l=0 top.m.plain=0 top.other=0 top.other.l=0 top.other.plain=0");
    // -G values give the top the -timestamp value; it reaches every copy
    // whose values come from it, through the modules between.
    clean(kHierarchy, {"-top", "top", "-GP=2", "-timestamp", "7", "+tarn+timestamp+enable"});
    EXPECT_EQ(timestamps(), "top=7 top.m=7 top.m.l=7 top.m.plain=0 top.other=0 top.other.l=0 top.other.plain=0");
    // A defparam makes its target's module depend on the defparam's module.
    clean("module leaf; parameter W = 1; endmodule\n"
          "module top; parameter Z = 0; leaf l(); defparam l.W = 2; endmodule\n",
          {"-top", "top", "-GZ=1", "-timestamp", "3", "+tarn+timestamp+enable"});
    EXPECT_EQ(timestamps(), "top=3 top.l=3");
}

TEST_F(DesignFinish, TimestampDebugPrintsTheGraphs) {
    clean(kHierarchy, {"-top", "top", "+tarn+timestamp+enable", "+tarn+timestamp+debug"});
    const Texts statuses = sink.statuses();
    auto has = [&](const std::string& s) { return std::find(statuses.begin(), statuses.end(), s + "\n") != statuses.end(); };
    EXPECT_TRUE(has("-------- Module Graph ----------"));
    EXPECT_TRUE(has("-------- Component Graph ----------"));
    EXPECT_TRUE(has("-------- Assigned Timestamps --------"));
    EXPECT_TRUE(has("top.m.l (leaf) 0 -> top.m (mid)"));
}

TEST(TimestampComponents, CyclesShareAComponentInTopologicalOrder) {
    Tn_VerilogTimestampPropagator::Graph g;
    g.modules.resize(5, nullptr);
    // 0 -> 1 -> 2 -> 1, 2 -> 3, 4 alone.
    g.edges = {{1}, {2}, {1, 3}, {}, {}};
    const std::vector<std::vector<size_t>> parts = Tn_VerilogTimestampPropagator::components(g);
    ASSERT_EQ(parts.size(), 4u);
    auto position = [&](size_t v) {
        for (size_t c = 0; c < parts.size(); ++c)
            for (size_t w : parts[c])
                if (w == v) return c;
        return parts.size();
    };
    EXPECT_EQ(position(1), position(2));
    EXPECT_LT(position(0), position(1));
    EXPECT_LT(position(1), position(3));
}

TEST_F(DesignFinish, EveryNodeLeftIsReachedFromTheRoot) {
    // Splitting connections over an array makes trial pieces that are dropped.
    clean("module leaf(input [1:0] a); endmodule\n"
          "module top; wire [3:0] p, q; leaf u [1:0] ({p[3:2], q[1:0]}); leaf v [1:0] (p & q); endmodule\n",
          {"-top", "top"});
    const size_t before = design->nodes().size();
    design->mark();
    for (const Tn_Node* n : design->nodes()) ASSERT_TRUE(design->isMarked(n));
    design->sweep();
    EXPECT_EQ(design->nodes().size(), before);
}

TEST_F(DesignFinish, MemoryReportOnRequest) {
    clean("module top; endmodule\n", {"+tarn+memoryreport"});
    const Texts statuses = sink.statuses();
    EXPECT_NE(std::find(statuses.begin(), statuses.end(), "Unit:DESIGN Memory Report\n"), statuses.end());
    // A row for the module copy: the type name padded to 30 columns, then size, number, memory.
    const std::string row = "Module" + std::string(24, ' ');
    const auto it = std::find_if(statuses.begin(), statuses.end(), [&](const std::string& s) { return s.rfind(row, 0) == 0; });
    ASSERT_NE(it, statuses.end());
    EXPECT_NE(it->find(" 1 "), std::string::npos);
}
