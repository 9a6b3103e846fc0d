// Parameter values: instance overrides by name and by position, -G values,
// defparams in pass 2 and in the deferred loop, and what they choose.
#include "tests/support/elab.h"

namespace {

class Parameters : public ElabTest {};

const char* const kSub =
    "module sub #(parameter A = 1, parameter W = 2) ();\n"
    "  localparam B = 2;\n"
    "  parameter D = 3;\n"
    "endmodule\n";

}  // namespace

TEST_F(Parameters, NamedAndPositionalOverrides) {
    // D takes top's A0 = 5, even though A0 is declared after the instance. The positional list 10,
    // 20, 30 lands on A, W and D, skipping B.
    EXPECT_EQ(clean(std::string(kSub) + "module top; sub #(.W(8), .D(A0)) n(); sub #(10, 20, 30) p(); parameter A0 = 5; endmodule\n",
                    {"-top", "top"}),
              "top (top) A0=5\n  n (sub) A=1 W=8 B=2 D=5\n  p (sub) A=10 W=20 B=2 D=30\n");
}

TEST_F(Parameters, PositionalOverridesSkipLocalParameters) {
    // With two values, A gets 10 and D gets 30. B keeps 2 because local parameters are passed over
    // when counting positions.
    EXPECT_EQ(clean("module m; parameter A = 1; localparam B = 2; parameter D = 3; endmodule\n"
                    "module top; m #(10, 30) u(); endmodule\n",
                    {"-top", "top"}),
              "top (top)\n  u (m) A=10 B=2 D=30\n");
}

TEST_F(Parameters, AssignmentErrors) {
    // Each bad instance is on its own line, 6 to 9, and each yields one error: a repeated name, an
    // unknown name, a local parameter, and four values for three overridable parameters.
    EXPECT_EQ(compile(std::string(kSub) +
                          "module top;\n"
                          "  sub #(.W(8), .W(9)) twice();\n"
                          "  sub #(.Q(1)) missing();\n"
                          "  sub #(.B(1)) local();\n"
                          "  sub #(1, 2, 3, 4) many();\n"
                          "endmodule\n",
                      {"-top", "top"}),
              4);
    EXPECT_EQ(errors(), (Texts{loc(6) + "Multiple assignments to parameter 'W' of module 'sub'",
                               loc(7) + "Parameter 'Q' does not exist in module 'sub'",
                               loc(8) + "Local parameter 'B' in module 'sub' cannot be overridden",
                               loc(9) + "Too many parameter assignments in instance 'many' of module 'sub'"}));
}

TEST_F(Parameters, FirstOfTwoNamedAssignmentsWins) {
    // The repeated .W is reported under the ParameterAssignedTwice problem id and counts as one
    // error.
    EXPECT_EQ(compile(std::string(kSub) + "module top; sub #(.W(8), .W(9)) u(); endmodule\n", {"-top", "top"}), 1);
    EXPECT_EQ(problems(), Texts{"ParameterAssignedTwice"});
}

TEST_F(Parameters, OverrideValuesMustNameParameters) {
    EXPECT_EQ(compile(std::string(kSub) + "module top;\n  wire w;\n  sub #(.W(w)) u();\nendmodule\n", {"-top", "top"}), 1);
    EXPECT_EQ(errors(), Texts{loc(7) + "Illegal reference to wire 'w' in parameter expression"});
}

TEST_F(Parameters, CommandLineOverridesEveryTop) {
    // a has only W, while b has W and V.
    const std::string tops = "module a #(parameter W = 1); endmodule\nmodule b #(parameter W = 1, V = 2); endmodule\n";
    // A name a top lacks is skipped silently.
    EXPECT_EQ(clean(tops, {"-top", "a", "-top", "b", "-GW=8", "-GV=3"}), "a (a) W=8\nb (b) W=8 V=3\n");
    // Positional -G values fill W and then V of b, in order.
    EXPECT_EQ(clean(tops, {"-top", "b", "-G5", "-G6"}), "b (b) W=5 V=6\n");
    // a has one overridable parameter, so a second positional -G value is too many. Command-line
    // errors carry no source location.
    EXPECT_EQ(compile(tops, {"-top", "a", "-G5", "-G6"}), 1);
    EXPECT_EQ(errors(), Texts{"Too many parameter assignments in instance 'a' of module 'a'"});
    // Without -top, a is the only unit and so the top. -G cannot reach its local parameter.
    EXPECT_EQ(compile("module a; localparam L = 1; endmodule\n", {"-GL=2"}), 1);
    EXPECT_EQ(errors(), Texts{"Local parameter 'L' in module 'a' cannot be overridden"});
}

TEST_F(Parameters, ValuesFlowDownTheHierarchy) {
    // N = 4 gives leaf W = 4 * 2 = 8, and H = 8 / 2 = 4 is computed from that overridden value.
    EXPECT_EQ(clean("module leaf #(parameter W = 1); localparam H = W / 2; endmodule\n"
                    "module mid #(parameter N = 1); leaf #(N * 2) l(); endmodule\n"
                    "module top; mid #(4) m(); endmodule\n",
                    {"-top", "top"}),
              "top (top)\n  m (mid) N=4\n    l (leaf) W=8 H=4\n");
}

TEST_F(Parameters, DefparamsApplyInPassTwo) {
    // Pass 2 applies top's m.l.W = 5 and then mid's l.W = 3, so W ends at 3.
    EXPECT_EQ(clean("module leaf; parameter W = 1; endmodule\n"
                    "module mid; leaf l(); defparam l.W = 3; endmodule\n"
                    "module top; mid m(); defparam m.l.W = 5; endmodule\n",
                    {"-top", "top"}),
              // Both apply; the one applied last (the lower module's, pass 2 is top down) stands.
              "top (top)\n  m (mid)\n    l (leaf) W=3\n");
}

TEST_F(Parameters, DefparamChoosesAGenerateBranch) {
    const std::string source =
        "module leaf; endmodule\n"
        "module other; endmodule\n"
        "module sub; parameter MODE = 0;\n"
        "  generate if (MODE == 1) begin : one leaf l(); end else begin : zero other o(); end endgenerate\n"
        "  generate case (MODE) 0: begin : c0 other o(); end 2'b01: begin : c1 leaf l(); end endcase endgenerate\n"
        "endmodule\n"
        "module top; sub s(); defparam s.MODE = 1; endmodule\n";
    // MODE = 1 picks the if branch one. In the case, 2'b01 equals 1, so c1 is chosen. The else
    // branch and c0 are not built.
    EXPECT_EQ(clean(source, {"-top", "top"}), "top (top)\n  s (sub) MODE=1\n    one\n      l (leaf)\n    c1\n      l (leaf)\n");
}

// The defparam names the element g[1], so only u in that element gets W = 7 and g[0].u keeps 1.
TEST_F(Parameters, DefparamIntoAScopeExpandedLater) {
    // g[1].u exists only once the loop is unrolled in the deferred loop.
    EXPECT_EQ(clean("module leaf; parameter W = 1; endmodule\n"
                    "module top;\n"
                    "  genvar i;\n"
                    "  generate for (i = 0; i < 2; i = i + 1) begin : g leaf u(); end endgenerate\n"
                    "  defparam g[1].u.W = 7;\n"
                    "endmodule\n",
                    {"-top", "top"}),
              "top (top)\n  g[0]\n    u (leaf) W=1\n  g[1]\n    u (leaf) W=7\n");
    // Two levels down: a loop inside the loop's elements.
    EXPECT_EQ(clean("module leaf; parameter W = 1; endmodule\n"
                    "module top;\n"
                    "  genvar i, j;\n"
                    "  generate for (i = 0; i < 2; i = i + 1) begin : g\n"
                    "    for (j = 0; j < 1; j = j + 1) begin : h leaf u(); end\n"
                    "  end endgenerate\n"
                    "  defparam g[1].h[0].u.W = 9;\n"
                    "endmodule\n",
                    {"-top", "top"}),
              "top (top)\n  g[0]\n    h[0]\n      u (leaf) W=1\n  g[1]\n    h[0]\n      u (leaf) W=9\n");
}

TEST_F(Parameters, DefparamTargetProblems) {
    EXPECT_EQ(compile("module leaf; parameter W = 1; localparam L = 2; wire n; endmodule\n"
                      "module top;\n"
                      "  leaf l();\n"
                      "  defparam l.L = 3;\n"
                      "  defparam l.n = 4;\n"
                      "endmodule\n"),
              2);
    EXPECT_EQ(errors(), (Texts{loc(4) + "Target of defparam 'l.L' is not a parameter",
                               loc(5) + "Target of defparam 'l.n' is not a parameter"}));
    // A target never found is reported once the deferred loop is over.
    EXPECT_EQ(compile("module leaf; parameter W = 1; endmodule\n"
                      "module top;\n"
                      "  leaf l();\n"
                      "  generate if (1) begin : g leaf k(); end endgenerate\n"
                      "  defparam l.nothere = 1;\n"
                      "  defparam g.k.nothere = 1;\n"
                      "endmodule\n"),
              2);
    // Both unknown names are reported, whether the target instance exists from the start (l) or
    // only inside a generate (g.k).
    EXPECT_EQ(errors(), (Texts{loc(5) + "Target of defparam 'l.nothere' does not exist",
                               loc(6) + "Target of defparam 'g.k.nothere' does not exist"}));
}

TEST_F(Parameters, DefparamAfterTheTargetWasResolved) {
    // The defparam is written inside a generate scope, so it is applied only
    // in the deferred loop, after pass 3 fixed the value of top's P.
    EXPECT_EQ(compile("module leaf; parameter W = 1; endmodule\n"
                      "module top;\n"
                      "  parameter P = 1;\n"
                      "  leaf l();\n"
                      "  generate if (1) begin : g\n"
                      "    defparam top.l.W = 2;\n"
                      "  end endgenerate\n"
                      "endmodule\n"),
              1);
    EXPECT_EQ(errors(), Texts{loc(6) + "Target of defparam 'top.l.W' has already been fully resolved"});
}

TEST_F(Parameters, NorecursiveCopiesDefparamsWithoutApplyingThem) {
    // Under -norecursive the defparam to the missing nothere raises no error, and P keeps 1.
    EXPECT_EQ(clean("module top; parameter P = 1; defparam nothere.x.P = 2; endmodule\n", {"-norecursive"}),
              "top (top) P=1\n");
}
