// What no input may do to elaboration: recurse as deep as the hierarchy,
// or make more instances and generate scopes than the budget holds.
#include <algorithm>

#include "tests/support/elab.h"
#include "verilog/elab/tn_verilogelaboration.h"
#include "verilog/model/tn_verilognodes.h"

namespace {

class Limits : public ElabTest {};

// A chain of n distinct modules, each instantiating the next with a
// parameter value one more than its own.
std::string chain(int n) {
    std::string s;
    s.reserve(static_cast<size_t>(n) * 60);
    for (int i = 0; i < n; ++i) {
        s += "module m" + std::to_string(i) + " #(parameter D = 0) (input a);";
        if (i + 1 < n) s += " m" + std::to_string(i + 1) + " #(D + 1) u(a);";
        s += " endmodule\n";
    }
    return s;
}

const char* const kLeaf = "module leaf; endmodule\n";

}  // namespace

TEST_F(Limits, AHierarchyOneHundredThousandDeepElaborates) {
    EXPECT_EQ(compile(chain(100000), {"-top", "m0"}), 0);
    ASSERT_TRUE(design);
    // Every module is there once, the last one 100,000 levels down.
    const std::string text = counts();
    EXPECT_NE(text.find("1 m99999\n"), std::string::npos);
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 100000);
    // Parameter values are computed top down: the last is 99,999 and
    // computing it did not go up the chain.
    const Tn_VerilogModule* m = design->root()->ModuleInstance[0]->Module;
    while (!m->ModuleInstance.empty()) m = m->ModuleInstance[0]->Module;
    EXPECT_EQ(m->DefName.str().str(), "m99999");
    EXPECT_EQ(m->Parameter[0]->value()->toInt(), 99999);
}

TEST_F(Limits, RecursionThroughGenerateOneLevelPerIterationStaysLinear) {
    // Each level is made by its own iteration of the deferred loop; the
    // walkers keep their path between iterations instead of rebuilding it.
    EXPECT_EQ(compile("module top; m u(); endmodule\n"
                      "module m; generate if (1) begin : g m inner(); end endgenerate endmodule\n",
                      {"-top", "top", "-recursion_limit", "30000"}),
              1);
    EXPECT_EQ(errors(), Texts{loc(2) + "Module 'm' recursion limit of 30000 has been exceeded"});
}

TEST_F(Limits, MovesBetweenManyDeepRecursionsAreBounded) {
    // Four recursions 40 deep: each iteration of the deferred loop makes one
    // level of each, and the walkers go from one to the next through their
    // common ancestor, so the moves grow with the square of the depth.
    const std::string source =
        "module top; c #(40) a(); c #(40) b(); c #(40) d(); c #(40) e(); endmodule\n"
        "module c #(parameter D = 0);\n"
        "  generate if (D > 0) begin : g c #(D - 1) n(); end endgenerate\n"
        "endmodule\n";
    struct Restore {
        ~Restore() { Tn_VerilogElaboration::setMoveBound(0, 0); }
    } restore;
    EXPECT_EQ(compile(source, {"-top", "top"}), 0);
    const uint64_t moves = Tn_VerilogElaboration::lastMoves();
    EXPECT_GT(moves, 40u * 40u);
    // Only the builder goes through the common ancestor (about 4 * 2 * 40^2 / 2
    // scopes, two a level); the passes that read the innermost scope alone
    // move once a subtree (29,534 moves when all three walked the path).
    EXPECT_LT(moves, 11000u);
    // Without the share of each scope made, the bound is the base alone.
    Tn_VerilogElaboration::setMoveBound(moves, ~uint64_t(0));
    EXPECT_EQ(compile(source, {"-top", "top"}), 0);
    Tn_VerilogElaboration::setMoveBound(moves - 1, ~uint64_t(0));
    EXPECT_EQ(compile(source, {"-top", "top"}), 1);
    ASSERT_EQ(errors().size(), 1u);
    EXPECT_EQ(errors()[0].rfind(loc(3) + "Elaboration exceeds the supported work of " + std::to_string(moves - 1) +
                                    " scopes entered for ",
                                0),
              0u)
        << errors()[0];
    EXPECT_NE(errors()[0].find(" module instances and generate scopes (recursion too deep across many instances;"
                               " lower it with -recursion_limit)"),
              std::string::npos);
}

TEST_F(Limits, TheBudgetHoldsInstancesAndGenerateScopes) {
    // top, its generate region and 3 scopes of 2 instances each: 1 + 1 + 3 * 3 = 11.
    const std::string source = std::string(kLeaf) +
                               "module top;\n"
                               "  genvar i;\n"
                               "  generate for (i = 0; i < 3; i = i + 1) begin : g leaf a(), b(); end endgenerate\n"
                               "endmodule\n";
    EXPECT_EQ(compile(source, {"-top", "top", "-instance_limit", "11"}), 0);
    EXPECT_EQ(counts(), "6 leaf\n1 top\n");
    EXPECT_EQ(compile(source, {"-top", "top", "-instance_limit", "10"}), 1);
    EXPECT_EQ(errors(),
              Texts{loc(4) + "Elaboration exceeds the limit of 10 module instances and generate scopes (raise it with "
                             "-instance_limit)"});
}

TEST_F(Limits, AnArrayIsHeldAgainstTheBudgetBeforeItIsMade) {
    // (Were the elements made one by one, this would not end.)
    EXPECT_EQ(compile(std::string(kLeaf) + "module top;\n  leaf u [999999999:0] ();\nendmodule\n", {"-top", "top"}), 1);
    EXPECT_EQ(errors(), Texts{loc(3) + "Elaboration exceeds the limit of 10000000 module instances and generate "
                                       "scopes (raise it with -instance_limit)"});
    // At the bound the array is made.
    EXPECT_EQ(compile(std::string(kLeaf) + "module top;\n  leaf u [0:7] ();\nendmodule\n",
                      {"-top", "top", "-instance_limit", "9"}),
              0);
    EXPECT_EQ(compile(std::string(kLeaf) + "module top;\n  leaf u [0:7] ();\nendmodule\n",
                      {"-top", "top", "-instance_limit", "8"}),
              1);
}

TEST_F(Limits, ExplosiveDesignsStopWithOneError) {
    // Three nested loops of 1000 each.
    EXPECT_EQ(compile(std::string(kLeaf) +
                          "module top;\n"
                          "  genvar i, j, k;\n"
                          "  generate for (i = 0; i < 1000; i = i + 1) begin : a\n"
                          "    for (j = 0; j < 1000; j = j + 1) begin : b\n"
                          "      for (k = 0; k < 1000; k = k + 1) begin : c leaf u(); end\n"
                          "    end\n"
                          "  end endgenerate\n"
                          "endmodule\n",
                      {"-top", "top", "-instance_limit", "100000"}),
              1);
    EXPECT_EQ(problems(), Texts{"InstanceLimitExceeded"});
    // Parameters that double an array at each of 40 levels.
    EXPECT_EQ(compile(std::string(kLeaf) +
                          "module level #(parameter D = 0, N = 1);\n"
                          "  generate if (D < 40) begin : g level #(D + 1, N * 2) u [N-1:0] (); end endgenerate\n"
                          "endmodule\n"
                          "module top; level l(); endmodule\n",
                      {"-top", "top", "-instance_limit", "100000", "-recursion_limit", "100"}),
              1);
    EXPECT_EQ(problems(), Texts{"InstanceLimitExceeded"});
}
