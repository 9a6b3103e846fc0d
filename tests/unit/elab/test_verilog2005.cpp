// The Verilog-2005 mode (-2005): unnamed generate blocks named genblk<n>,
// $clog2 in constant expressions, the severity tasks, uwire nets, keyword
// sets; and the default mode,
// which keeps rejecting them with the messages it always gave.
#include "tests/support/elab.h"
#include "tests/support/vpi.h"

namespace {

// Tests use ElabTest's compile, errors, warnings, runTarn and clean, which gives the instance tree
// as text: the instance, its module in parentheses, then parameter and localparam values.
class Verilog2005 : public ElabTest {};

// Constructs are numbered in source order within each scope, named or not: the named if is
// construct 4, and the if inside it starts again at 1. For N = 2 the if takes v and the case takes
// its 2: branch, x.
const char* kUnnamed =
    "module leaf; endmodule\n"
    "module top #(parameter N = 2);\n"
    "  genvar i;\n"
    "  for (i = 0; i < N; i = i + 1) begin\n"       // construct 1
    "    localparam L = i * 2;\n"
    "    leaf u();\n"
    "  end\n"
    "  if (N > 1) begin\n"                          // construct 2
    "    leaf v();\n"
    "  end else begin\n"
    "    leaf w();\n"
    "  end\n"
    "  generate\n"
    "    case (N) 2: begin leaf x(); end default: ; endcase\n"  // construct 3
    "  endgenerate\n"
    "  if (N == 2) begin : named\n"                  // construct 4, named
    "    if (1) begin leaf y(); end\n"              // construct 1 of named
    "  end\n"
    "endmodule\n";

}  // namespace

TEST_F(Verilog2005, UnnamedGenerateBlocksAreNamedByTheirConstructNumber) {
    // Each loop block carries its own L = i * 2 (0 and 2), w from the else branch is absent, and
    // named holds its own genblk1.
    EXPECT_EQ(clean(kUnnamed, {"-2005", "-top", "top"}),
              "top (top) N=2\n"
              "  genblk3\n"
              "    x (leaf)\n"
              "  genblk2\n"
              "    v (leaf)\n"
              "  named\n"
              "    genblk1\n"
              "      y (leaf)\n"
              "  genblk1[0] L=0\n"
              "    u (leaf)\n"
              "  genblk1[1] L=2\n"
              "    u (leaf)\n");
}

TEST_F(Verilog2005, AnExplicitNameTakesPrecedenceOverAGeneratedOne) {
    // The wire genblk1 already holds the name the if would get as construct 1, so a zero is put
    // before the number and the block is listed as genblk01.
    EXPECT_EQ(clean("module top; wire genblk1; if (1) begin wire w; end endmodule\n", {"-2005"}),
                    "top (top)\n"
                    "  genblk01\n");
}

TEST_F(Verilog2005, DefaultModeKeepsItsMessages) {
    EXPECT_EQ(compile(kUnnamed, {"-top", "top"}), 1);
    EXPECT_EQ(errors(), Texts{loc(4) + "Generated begin-end blocks must be named"});
}

TEST_F(Verilog2005, Clog2InParametersRangesAndGenerateConditions) {
    // $clog2(100) is 7 because 64 < 100 <= 128, so W = 7, a is [6:0] and seven is generated; Z = 0
    // + 0 * 10 = 0.
    EXPECT_EQ(clean("module top #(parameter N = 100, parameter W = $clog2(N)) ();\n"
                    "  localparam Z = $clog2(0) + $clog2(1) * 10;\n"
                    "  wire [$clog2(N)-1:0] a;\n"
                    "  if ($clog2(N) == 7) begin : seven\n"
                    "  end\n"
                    "endmodule\n",
                    {"-2005"}),
              "top (top) N=100 W=7 Z=0\n"
              "  seven\n");
    EXPECT_EQ(compile("module top; localparam W = $clog2(8); endmodule\n"), 1);
    EXPECT_EQ(errors(), Texts{loc(1) + "Illegal call to unknown system function '$clog2'"});
}

TEST_F(Verilog2005, SeverityTasksAreKnownAndChecked) {
    // All four tasks pass, including $warning with no arguments and $fatal with its leading
    // number.
    clean("module top; initial begin $error(\"bad %d\", 1); $warning; $info(\"i\"); $fatal(1, \"f\"); end endmodule\n",
          {"-2005"});
    EXPECT_EQ(compile("module top; initial $error(\"bad\"); endmodule\n"), 1);
    EXPECT_EQ(errors(), Texts{loc(1) + "Illegal call to unknown system task '$error'"});
}

TEST_F(Verilog2005, ConstantSelectsPastTheBitsReadXWithAWarning) {
    // v is [3:0]: v[5:4] and v[7] lie wholly outside it, and v[2 +: 8] spans bits 9 down to 2.
    const char* src =
        "module top; wire [3:0] v; wire [1:0] a = v[5:4]; wire b = v[7]; wire [7:0] c = v[2 +: 8]; endmodule\n";
    EXPECT_EQ(compile(src, {"-2005"}), 0);
    const std::string w = loc(1) + "Select of name 'v' reaches outside its declared bits, which read as x";
    EXPECT_EQ(warnings(), (Texts{w, w, w}));
    // Four errors in the default mode, because v[5:4] reports both of its bounds.
    EXPECT_EQ(compile(src), 4);
    EXPECT_EQ(errors(), (Texts{loc(1) + "Most significant bit operand in part-select of name 'v' is out of range",
                               loc(1) + "Least significant bit operand in part-select of name 'v' is out of range",
                               loc(1) + "Index in bit-select of name 'v' is out of range",
                               loc(1) + "Width operand in indexed part-select of name 'v' is out of range"}));
    // Written, they stay errors.
    EXPECT_EQ(compile("module top; wire [3:0] v; assign v[5] = 1'b0; endmodule\n", {"-2005"}), 1);
    EXPECT_EQ(errors(), Texts{loc(1) + "Index in bit-select of name 'v' is out of range"});
}

TEST_F(Verilog2005, TarnHintsAtTheModeAfterAnError) {
    // The begin starts at column 53, after 52 characters of source, and both the error and its
    // note point there.
    const std::string f = dir.write("h.v", "module top; genvar i; for (i = 0; i < 2; i = i + 1) begin end endmodule\n");
    CommandResult r = runTarn("compile " + f);
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find(f + ":1:53: error: Generated begin-end blocks must be named\n"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find(f + ":1:53: note: accepted with -2005\n"), std::string::npos) << r.err;
    // classic prints the hint as "Note:" on the line after the error, and json prints it as an
    // object with severity note and identifier Hint.
    r = runTarn("-diag-format classic compile " + f);
    EXPECT_NE(r.err.find("Generated begin-end blocks must be named\nNote: accepted with -2005\n"), std::string::npos) << r.err;
    r = runTarn("-diag-format json compile " + f);
    EXPECT_NE(r.err.find("\"severity\":\"note\",\"identifier\":\"Hint\",\"text\":\"accepted with -2005\"}"),
              std::string::npos)
        << r.err;
    r = runTarn("compile -2005 " + f);
    EXPECT_EQ(r.status, 0) << r.err;
    // uwire and the directives of Verilog-2005.
    const std::string u = dir.write("u.v", "module top(input uwire a);\nendmodule\n");
    r = runTarn("compile " + u);
    // Without -2005 parsing fails at a, column 24, just after "uwire ", and the hint still
    // follows.
    EXPECT_NE(r.err.find(u + ":1:24: error: unexpected token: a\n"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find(u + ":1:24: note: accepted with -2005\n"), std::string::npos) << r.err;
    const std::string k = dir.write("k.v", "`begin_keywords \"1364-2001\"\nmodule top; endmodule\n`end_keywords\n");
    r = runTarn("compile " + k);
    // By default the directive is read as an undefined macro at 1:1, and the hint follows.
    EXPECT_NE(r.err.find(k + ":1:1: error: Macro reference `begin_keywords is not defined\n"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find(k + ":1:1: note: accepted with -2005\n"), std::string::npos) << r.err;
    EXPECT_EQ(runTarn("compile -2005 " + k).status, 0);
    // Errors that the mode does not change get no hint.
    const std::string g = dir.write("g.v", "module top; initial $nosuch; endmodule\n");
    r = runTarn("compile " + g);
    EXPECT_EQ(r.err.find("note:"), std::string::npos) << r.err;
    const std::string w = dir.write("w.v", "module top; wire uwire; uwire = 1; endmodule\n");
    r = runTarn("compile " + w);
    // Here uwire is only a name, and that error draws no note either.
    EXPECT_EQ(r.err.find("note:"), std::string::npos) << r.err;
}

// uwire: a net type of its own in declarations, ports and `default_nettype;
// before Verilog-2005 the word names things.
TEST_F(Verilog2005, UwireNets) {
    // `default_nettype uwire also covers the implicit net imp and the ports b and y, which are
    // declared without a net type.
    const char* src =
        "`default_nettype uwire\n"
        "module top(input uwire a, input b, output y);\n"
        "  uwire [3:0] w = {4{a}};\n"
        "  assign imp = b;\n"
        "  assign y = w[0] & imp;\n"
        "endmodule\n";
    VpiDesign d(src, {"-2005"});
    for (const char* name : {"top.a", "top.b", "top.y", "top.w", "top.imp"})
        EXPECT_EQ(d.get(vpiNetType, d.at(name)), vpiUwire) << name;
    EXPECT_EQ(d.get(vpiSize, d.at("top.w")), 4);
    EXPECT_EQ(clean("module top; wire w; endmodule\n`default_nettype uwire\n", {"-2005"}), "top (top)\n");

    // Before -2005 uwire names a wire; with -2005 the same line is one error, because the word is
    // a keyword there.
    EXPECT_EQ(clean("module top; wire uwire; endmodule\n"), "top (top)\n");
    EXPECT_EQ(compile("module top; wire uwire; endmodule\n", {"-2005"}), 1);
    EXPECT_EQ(compile("module top(input uwire a); endmodule\n"), 1);
    EXPECT_EQ(errors(), Texts{loc(1) + "unexpected token: a"});
}

// A keyword set chosen inside a file: Verilog-2001 code that names a net
// uwire compiles in the -2005 mode.
TEST_F(Verilog2005, OlderKeywordSetsInsideAFile) {
    // Under -2005 the 1364-2001 set lets uwire name a port and the 1364-1995 set lets generate
    // name one; after `end_keywords, top uses -2005 words again.
    EXPECT_EQ(clean("`begin_keywords \"1364-2001\"\n"
                    "module old(input uwire, output y); assign y = uwire; endmodule\n"
                    "`end_keywords\n"
                    "`begin_keywords \"1364-1995\"\n"
                    "module older(generate); input generate; endmodule\n"
                    "`end_keywords\n"
                    "module top; uwire u, v; old o(u, v); older p(v); endmodule\n",
                    {"-2005", "-top", "top"}),
              "top (top)\n"
              "  o (old)\n"
              "  p (older)\n");
}
