// Generate constructs: loops and their genvars, if and case, blocks, and
// what -norecursive does with them.
#include "tests/support/elab.h"
#include "verilog/model/tn_verilognodes.h"

namespace {

class Generate : public ElabTest {
protected:
    // A module top with a loop of body over genvar i; items before the loop.
    static std::string loop(const std::string& header, const std::string& before = "") {
        return "module leaf #(parameter V = 0); endmodule\n"
               "module top;\n"
               "  genvar i;\n" +
               before + "  generate for (" + header + ") begin : g leaf #(i) u(); end endgenerate\n" + "endmodule\n";
    }
};

// n lines "  g[k]\n    u (leaf) V=k".
std::string elements(int from, int to, int step = 1) {
    // Counts up to to, exclusive, for a positive step, and down to it for a negative step. Each
    // element adds two lines: elements(2, 8, 2) gives g[2], g[4] and g[6].
    std::string r;
    for (int k = from; step > 0 ? k < to : k > to; k += step)
        r += "  g[" + std::to_string(k) + "]\n    u (leaf) V=" + std::to_string(k) + "\n";
    return r;
}

}  // namespace

TEST_F(Generate, LoopsMakeOneScopePerValue) {
    // i takes 0, 1 and 2, giving three elements, each holding a leaf whose V is the index.
    EXPECT_EQ(clean(loop("i = 0; i < 3; i = i + 1"), {"-top", "top"}), "top (top)\n" + elements(0, 3));
    // Elements come in index order, whichever way the loop ran.
    EXPECT_EQ(clean(loop("i = 6; i > 0; i = i - 2"), {"-top", "top"}), "top (top)\n" + elements(2, 8, 2));
    // A condition false at once makes an empty array (in the generate region).
    EXPECT_EQ(clean(loop("i = 0; i < 0; i = i + 1"), {"-top", "top"}), "top (top)\n");
    // The loop that runs no times still leaves the first generate region of top's module with one
    // array, and that array holds no elements.
    const Tn_VerilogGenerate* region = design->root()->ModuleInstance[0]->Module->Generate[0];
    ASSERT_EQ(region->GenerateArray.size(), 1u);
    EXPECT_EQ(region->GenerateArray[0]->Generate.size(), 0u);
}

TEST_F(Generate, IterationLimit) {
    EXPECT_EQ(compile(loop("i = 0; i < 2000; i = i + 1"), {"-top", "top"}), 1);
    EXPECT_EQ(errors(), Texts{loc(4) + "Generate for loop iteration limit of 1024 has been exceeded"});
    EXPECT_EQ(compile(loop("i = 0; i < 2000; i = i + 1"), {"-top", "top", "-iteration_limit", "5000"}), 0);
    EXPECT_EQ(counts(), "2000 leaf\n1 top\n");
    // The limit itself is allowed.
    EXPECT_EQ(compile(loop("i = 0; i < 5; i = i + 1"), {"-top", "top", "-iteration_limit", "5"}), 0);
    // Six iterations are one more than a limit of 5, so this compilation fails while the one with
    // five passes.
    EXPECT_EQ(compile(loop("i = 0; i < 6; i = i + 1"), {"-top", "top", "-iteration_limit", "5"}), 1);
}

TEST_F(Generate, GenvarProblems) {
    // The update i = i leaves i at 0, so the second iteration finds a value it has already made.
    EXPECT_EQ(compile(loop("i = 0; i < 3; i = i"), {"-top", "top"}), 1);
    EXPECT_EQ(errors(), Texts{loc(4) + "Genvar 'i' updated to value 0 which has already been processed"});
    EXPECT_EQ(compile(loop("i = P; i < 3; i = i + 1", "  parameter P = 1'bx;\n"), {"-top", "top"}), 1);
    EXPECT_EQ(errors(), Texts{loc(5) + "Genvar 'i' initialized to indefinite value 1'bx"});
    // Adding 1'bx to the genvar gives an all-x value 32 bits wide, which the message prints in
    // full.
    EXPECT_EQ(compile(loop("i = 0; i < 3; i = i + 1'bx"), {"-top", "top"}), 1);
    EXPECT_EQ(errors(), Texts{loc(4) + "Genvar 'i' updated to indefinite value 32'b" + std::string(32, 'x')});
    EXPECT_EQ(compile("module top;\n  integer k;\n  generate for (k = 0; k < 2; k = k + 1) begin : g end endgenerate\nendmodule\n"),
              1);
    EXPECT_EQ(errors(), Texts{loc(3) + "Generate for loop index variable 'k' must be a genvar"});
}

TEST_F(Generate, NestedLoopsOverOneGenvar) {
    EXPECT_EQ(compile("module top;\n"
                      "  genvar i;\n"
                      "  generate for (i = 0; i < 2; i = i + 1) begin : g\n"
                      "    for (i = 0; i < 2; i = i + 1) begin : h end\n"
                      "  end endgenerate\n"
                      "endmodule\n"),
              2);
    // Once in each element of the outer loop.
    EXPECT_EQ(errors(), Texts(2, loc(4) + "Genvar 'i' is already being used in an earlier generate for loop"));
}

TEST_F(Generate, NestedLoopsSeeTheOuterValue) {
    // L is i * 10, and the inner loop runs j from 0 to i inclusive. g[0] holds h[0] with V = 0,
    // and g[1] holds h[0] and h[1] with V = 10 and 11.
    EXPECT_EQ(clean("module leaf #(parameter V = 0); endmodule\n"
                    "module top;\n"
                    "  genvar i, j;\n"
                    "  generate for (i = 0; i < 2; i = i + 1) begin : g\n"
                    "    localparam L = i * 10;\n"
                    "    for (j = 0; j <= i; j = j + 1) begin : h leaf #(L + j) u(); end\n"
                    "  end endgenerate\n"
                    "endmodule\n",
                    {"-top", "top"}),
              "top (top)\n  g[0] L=0\n    h[0]\n      u (leaf) V=0\n  g[1] L=10\n    h[0]\n      u (leaf) V=10\n"
              "    h[1]\n      u (leaf) V=11\n");
}

TEST_F(Generate, IfAndCaseChooseOneBranch) {
    // With P = 2, the if picks mid, and the case matches 4'b0010, which is 2, to pick two. P + 1 =
    // 3 matches nothing and has no default, so no scope is made for it.
    EXPECT_EQ(clean("module a; endmodule\nmodule b; endmodule\nmodule c; endmodule\n"
                    "module top #(parameter P = 2);\n"
                    "  generate\n"
                    "    if (P > 5) begin : big a u(); end\n"
                    "    else if (P > 1) begin : mid b u(); end\n"
                    "    else begin : tiny c u(); end\n"
                    "    case (P)\n"
                    "      0, 1: begin : low a u(); end\n"
                    "      4'b0010: begin : two b u(); end\n"
                    "      default: begin : other c u(); end\n"
                    "    endcase\n"
                    "    case (P + 1) 9: begin : nine a u(); end endcase\n"
                    "  endgenerate\n"
                    "endmodule\n",
                    {"-top", "top"}),
              "top (top) P=2\n  mid\n    u (b)\n  two\n    u (b)\n");
    // x never matches a known value, but matches x (four-state equality).
    EXPECT_EQ(clean("module a; endmodule\nmodule top #(parameter P = 2'b1x);\n"
                    "  generate case (P) 2'b11: begin : one a u(); end 2'b1x: begin : ex a u(); end endcase endgenerate\n"
                    "endmodule\n",
                    {"-top", "top"}),
              "top (top) P=X\n  ex\n    u (a)\n");
}

TEST_F(Generate, IllegalExpressions) {
    // A wire is not a constant, so each of the two generate conditions gives one error, two in
    // all.
    EXPECT_EQ(compile("module top;\n"
                      "  wire w;\n"
                      "  generate if (w) begin : g end endgenerate\n"
                      "  generate case (w) 1: begin : h end endcase endgenerate\n"
                      "endmodule\n"),
              2);
    EXPECT_EQ(errors(), (Texts{loc(3) + "Illegal condition expression in generate if statement",
                               loc(4) + "Illegal expression in generate case statement"}));
}

TEST_F(Generate, NorecursiveElaboratesEveryBranchAndOneLoopBody) {
    // With only -norecursive and no -top, both if branches t and f and both case items c0 and c1
    // are made. The loop gets only l[0], although its bounds would give four elements.
    EXPECT_EQ(clean("module top #(parameter P = 1);\n"
                    "  genvar i;\n"
                    "  generate\n"
                    "    if (P) begin : t x u(); end else begin : f y u(); end\n"
                    "    case (P) 0: begin : c0 end 1: begin : c1 end endcase\n"
                    "    for (i = 0; i < 4; i = i + 1) begin : l z u(); end\n"
                    "  endgenerate\n"
                    "endmodule\n",
                    {"-norecursive"}),
              "top (top) P=1\n  t\n    u (x)\n  f\n    u (y)\n  c0\n  c1\n  l[0]\n    u (z)\n");
    // A branch the default values do not choose is made, but what it holds is
    // checked only where an instance's values choose it.
    const std::string wide = "module m #(parameter W = 1) (output [W-1:0] y);\n"
                             "  generate if (W > 1) begin : g assign y[W-1:1] = 0; end endgenerate\n"
                             "endmodule\n";
    // With the default W = 1, the unchosen branch would assign y[0:1]. Under -norecursive this is
    // not checked, and compile reports 0.
    EXPECT_EQ(compile(wide, {"-norecursive"}), 0);
    EXPECT_EQ(compile(wide + "module top; wire [3:0] y; m #(4) u(y); endmodule\n", {"-top", "top"}), 0);
    EXPECT_EQ(compile(wide + "module top; wire [3:0] y; m #(4) u(y); endmodule\n", {"-top", "top", "-norecursive"}), 0);
    // W = 4 chooses the branch, whose y[4:1] reaches past y's bits 3 down to 0. compile reports 1,
    // unlike y[W-1:1] above.
    EXPECT_EQ(compile("module m #(parameter W = 1) (output [W-1:0] y);\n"
                      "  generate if (W > 1) begin : g assign y[W:1] = 0; end endgenerate\n"
                      "endmodule\nmodule top; wire [3:0] y; m #(4) u(y); endmodule\n",
                      {"-top", "top"}),
              1);
}

TEST_F(Generate, UnnamedRegionsShareTheirModulesNames) {
    // The wire declared in the region connects the instance outside it.
    EXPECT_EQ(clean("module leaf(input a); endmodule\n"
                    "module top;\n"
                    "  generate wire w; leaf u (w); endgenerate\n"
                    "  leaf v (w);\n"
                    "endmodule\n",
                    {"-top", "top"}),
              "top (top)\n  v (leaf)\n  u (leaf)\n");
}
