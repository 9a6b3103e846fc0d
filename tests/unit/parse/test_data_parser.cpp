// The data parser: what it builds, what it reads past, how it reads
// statements and generate constructs coarsely, its numbers and attributes,
// and how it goes on after a syntax error.
#include <gtest/gtest.h>

#include "tests/support/capturesink.h"
#include "tests/support/data.h"
#include "tests/support/testfiles.h"
#include "verilog/model/tn_verilogexpressionwriter.h"
#include "verilog/model/tn_verilognodes.h"
#include "verilog/parse/tn_verilogdataparser.h"

namespace {

// Lists of names or texts, compared whole with EXPECT_EQ, so both order and count must match.
typedef std::vector<std::string> Texts;

// Each test gets its own temporary directory and a sink that collects the messages of every read
// made while the fixture lives. Tests then check the sink's errors and warnings alongside the
// result.
class DataParserTest : public ::testing::Test {
protected:
    // Writes the source as t.v in the test's directory and appends its path after any given
    // options, so switches such as -95 or +define+ come before the file. Every call uses the same
    // file name.
    DataResult read(const std::string& source, std::vector<std::string> args = {}) {
        args.push_back(dir.write("t.v", source));
        return readData(args);
    }
    std::string loc(int line) const { return "\"" + (dir / "t.v") + "\" line " + std::to_string(line) + " "; }
    // Names of the instances of m, in source order.
    static Texts instanceNames(Tn_VerilogModule* m) {
        Texts names;
        // Goes through the data parser's instancesOf, not m->ModuleInstance, so instances inside
        // generate regions are listed too, in source order.
        for (Tn_VerilogNode* item : Tn_VerilogDataParser::instancesOf(m))
            names.push_back(Tn_VerilogDataParser::instanceOf(item)->Name.c_str());
        return names;
    }
    // Keys in the variable table's own entry order. The tests pin that order (w before a and y in
    // one case), so it is not declaration order.
    static Texts signalNames(Tn_VerilogModule* m) {
        Texts names;
        for (const auto& e : m->Variable.entries()) names.push_back(e.key.c_str());
        return names;
    }

    // Declared before the sink, so the directory is built first and destroyed last.
    TempDir dir;
    CaptureSink sink;
};

TEST_F(DataParserTest, EachModuleIsAnInstanceOfTheRootAndInstancesReferToPlaceholders) {
    DataResult r = read(
        "module a(input x); b u1 (.p(x)); b u2 (x); endmodule\n"
        "module b(input p); endmodule\n");
    EXPECT_EQ(r.errors, 0);
    // The root holds one instance per module read, in source order; each module points back to
    // that instance through Instance.
    Tn_VerilogRoot* root = r.design()->root();
    ASSERT_EQ(root->ModuleInstance.size(), 2u);
    EXPECT_STREQ(root->ModuleInstance[0]->Name.c_str(), "a");
    EXPECT_STREQ(root->ModuleInstance[1]->Name.c_str(), "b");
    Tn_VerilogModule* a = root->ModuleInstance[0]->Module;
    Tn_VerilogModule* b = root->ModuleInstance[1]->Module;
    EXPECT_EQ(a->Instance, root->ModuleInstance[0]);
    ASSERT_EQ(a->ModuleInstance.size(), 2u);
    // Instance names are not looked up: b's instances point to a placeholder module that only
    // carries the name.
    Tn_VerilogModule* placeholder = a->ModuleInstance[0]->Module;
    // Names are not resolved: the placeholder only carries the name, once.
    EXPECT_NE(placeholder, b);
    EXPECT_STREQ(placeholder->Name.c_str(), "b");
    EXPECT_TRUE(placeholder->Port.empty());
    // Both instances of b share the one placeholder rather than getting one each.
    EXPECT_EQ(a->ModuleInstance[1]->Module, placeholder);
    EXPECT_STREQ(a->ModuleInstance[0]->DefName.c_str(), "b");
    EXPECT_EQ(b->location().line(), 2);
}

// Only ports, signals and instances survive. Functions, tasks, specify blocks, specparams,
// defparams, continuous assigns and gate primitives are all read past, leaving every one of those
// lists empty.
TEST_F(DataParserTest, FunctionsTasksSpecifyAndUdpsLeaveOnlyTheStructure) {
    DataResult r = read(
        "primitive u(o, i); output o; input i; table 0 : 1; 1 : 0; endtable endprimitive\n"
        "module m(a, y);\n"
        "  input a; output y; wire w;\n"
        "  function f; input q; begin f = q; end endfunction\n"
        "  task t; input q; begin #1 $display(q); end endtask\n"
        "  specify specparam d = 1; (a => y) = (d, d); $setup(a, y, 1); endspecify\n"
        "  specparam s = 2;\n"
        "  defparam c.P = 3;\n"
        "  assign y = f(a) ? {a, w} : 1'b0;\n"
        "  event e; genvar g;\n"
        "  and #1 g1 (w, a, a), g2 (y, w, a);\n"
        "  u ui (w, a);\n"
        "  cel c (a);\n"
        "endmodule\n");
    EXPECT_EQ(r.errors, 0) << ::testing::PrintToString(sink.errors());
    Tn_VerilogModule* m = r.module("m");
    ASSERT_TRUE(m);
    EXPECT_TRUE(m->Function.empty());
    EXPECT_TRUE(m->Task.empty());
    EXPECT_TRUE(m->SpecParam.empty());
    EXPECT_TRUE(m->Path.empty());
    EXPECT_TRUE(m->Tchk.empty());
    EXPECT_TRUE(m->DefParam.empty());
    EXPECT_TRUE(m->ContAssign.empty());
    EXPECT_TRUE(m->Primitive.empty());
    // event e and genvar g are not signals; only the declared wire and the two ports are.
    EXPECT_EQ(signalNames(m), (Texts{"w", "a", "y"}));
    // A UDP instance looks like a module instance: it is one here.
    EXPECT_EQ(instanceNames(m), (Texts{"ui", "c"}));
    // The UDP itself is kept only by name and line in the compiler's primitive list. It is not a
    // module, so modules() holds just m.
    ASSERT_EQ(r.compiler->primitives().size(), 1u);
    EXPECT_STREQ(r.compiler->primitives()[0].name.c_str(), "u");
    EXPECT_EQ(r.compiler->primitives()[0].line, 1);
    EXPECT_EQ(r.modules().size(), 1u);
}

TEST_F(DataParserTest, PortsDeclaredByDirectionOnlyKeepTheirDirectionAndGetANet) {
    // The -95 option comes before the file. The port list mixes plain names, a concatenation {d,
    // e} and a named port .f(g[1:0]).
    DataResult r = read("module m(a, b, c, {d, e}, .f(g[1:0]));\n"
                        "  input a; output [3:0] b; inout c; input d, e; output [2:0] g;\n"
                        "  reg [3:0] b;\n"
                        "endmodule\n",
                        {"-95"});
    EXPECT_EQ(r.errors, 0) << ::testing::PrintToString(sink.errors());
    Tn_VerilogModule* m = r.module("m");
    // Five ports: the concatenation counts as one port and .f as another, whose expression is
    // g[1:0].
    ASSERT_EQ(m->Port.size(), 5u);
    Texts directions;
    for (Tn_VerilogPort* p : m->Port)
        directions.push_back(Tn_Verilog::PortDirectionTypeInfo.text(static_cast<int32_t>(Tn_Verilog::PortDirectionType(p->Direction))));
    EXPECT_EQ(directions, (Texts{"input", "output", "inout", "input", "output"}));
    EXPECT_STREQ(m->Port[4]->Name.c_str(), "f");
    EXPECT_EQ(Tn_VerilogExpressionWriter::text(m->Port[3]->LoConn), "{d, e}");
    EXPECT_EQ(Tn_VerilogExpressionWriter::text(m->Port[4]->LoConn), "g[1:0]");
    // a, c, d, e, g: nets made for them; b: the reg.
    Tn_VerilogVariable* a = m->Variable.find(Tn_Symbol("a"));
    ASSERT_TRUE(a);
    EXPECT_TRUE(a->TypeDef->isA(Tn_Verilog::Net));
    EXPECT_TRUE(m->Variable.find(Tn_Symbol("b"))->TypeDef->isA(Tn_Verilog::Reg));
    // Six variables: nets are made for a, c, d, e and g, which only have directions; b keeps its
    // reg declaration, and no second one is made for it.
    EXPECT_EQ(m->Variable.size(), 6u);
}

TEST_F(DataParserTest, AnsiPortsParameterPortListsAndEmptyPortLists) {
    DataResult r = read("module m #(parameter W = 4, parameter [7:0] V = 8'd3, localparam L = W + 1)\n"
                        "  (input wire signed [W-1:0] a, b, output reg [1:0] q, inout c);\n"
                        "  parameter integer I = 2; localparam real R = 1.5;\n"
                        "endmodule\n"
                        "module e(); endmodule\nmodule n; endmodule\n");
    EXPECT_EQ(r.errors, 0) << ::testing::PrintToString(sink.errors());
    // The true argument selects the data parser's form of structureOf. Header parameters come
    // before body ones. Port b takes a's direction, signedness and [W-1:0] range because it is
    // listed after a with no type of its own.
    EXPECT_EQ(structureOf(r.module("m"), true),
              (Texts{"module m", "parameter NoTypeNoRangeParam  W = 4", "parameter UnsignedParam [7:0] V = 8'd3",
                     "localparam NoTypeNoRangeParam  L = W + 1", "parameter IntegerParam  I = 2",
                     "localparam RealParam  R = 1.5", "port 0 a input a Tn_VerilogInput signed [W - 1:0]",
                     "port 1 b input b Tn_VerilogInput signed [W - 1:0]", "port 2 q output q Tn_VerilogOutput [1:0]",
                     "port 3 c inout c Tn_VerilogInout "}));
    // An empty port list "()" and no port list at all both give a module with no ports.
    EXPECT_TRUE(r.module("e")->Port.empty());
    EXPECT_TRUE(r.module("n")->Port.empty());
}

TEST_F(DataParserTest, InstancesWithParametersRangesAndUnconnectedPorts) {
    DataResult r = read("module m; wire [3:0] w;\n"
                        "  s #(1, .B(2)) u1 (.a(w[0]), .b(), .c({w, 2'b0})), u2 (w[1], , w[2]);\n"
                        "  s #5 u3 [0:3] (w);\n"
                        "  s (strong0, weak1) u4 ();\n"
                        "  \\odd.name \\inst[0] (.\\p-q (w));\n"
                        "endmodule\n");
    EXPECT_EQ(r.errors, 0) << ::testing::PrintToString(sink.errors());
    // The parameter list of a statement is given to each of its instances, so u2 also shows 1 and
    // .B=2. Empty connections stay as empty slots. 2'b0 is written back as 2'b00. u3's range [0:3]
    // stays on its name.
    EXPECT_EQ(structureOf(r.module("m"), true),
              (Texts{"module m", "instance odd.name inst[0] #() (.p-q=w;)", "instance s u1 #(1;.B=2;) (.a=w[0];.b=;.c={w, 2'b00};)",
                     "instance s u2 #(1;.B=2;) (w[1];;w[2];)", "instance s u3[0:3] #(5;) (w;)", "instance s u4 #() ()"}));
    Tn_VerilogModule* m = r.module("m");
    // The second instance of a statement has copies of the values.
    EXPECT_NE(m->ModuleInstance[0]->ParamAssignment[0], m->ModuleInstance[1]->ParamAssignment[0]);
    // Source order here, with the escaped instance name kept without its backslash.
    EXPECT_EQ(instanceNames(m), (Texts{"u1", "u2", "u3", "u4", "inst[0]"}));
}

// Everything in always and initial bodies, including the commented string with a semicolon, case
// items with expressions and the timing controls, is read without building anything.
TEST_F(DataParserTest, StatementsAreReadCoarselyAndBuildNothing) {
    DataResult r = read(
        "module m(input clk, input [3:0] a, output reg [3:0] q);\n"
        "  integer i; event ev;\n"
        "  always @(posedge clk or negedge a[0]) begin : blk\n"
        "    reg [1:0] t;\n"
        "    for (i = 0; i < 4; i = i + 1) q[i] <= #1 a[i];\n"
        "    case (a) 4'd1, 4'd2: q = 1; 4'd3: begin q = 2; end\n"
        "      a[1:0] == 2'b11 ? 4'd4 : 4'd5 : q = 3; default q = 4; endcase\n"
        "    casez (a) 4'b1???: ; endcase\n"
        "    if (a) q = 1; else if (clk) q = 2; else begin q = 3; end\n"
        "    fork #5 q = 0; @(ev) q = 1; join\n"
        "    while (q) q = q - 1; repeat (2) @(posedge clk); forever #10 ;\n"
        "    wait (a) -> ev; disable blk; $display(\"a;b\", a);\n"
        "    assign q = 0; deassign q; force q = 1; release q;\n"
        "  end\n"
        "  always @* q = a; always @(*) q = a; always #(2:3:4) q = ~q;\n"
        "  initial begin q = 0; #1.5 q = 1; @clk q = 2; @(m.clk) ; end\n"
        "  sub s (.a(a));\n"
        "endmodule\n");
    EXPECT_EQ(r.errors, 0) << ::testing::PrintToString(sink.errors());
    Tn_VerilogModule* m = r.module("m");
    // No process or block objects are built for the always and initial constructs.
    EXPECT_TRUE(m->Process.empty());
    EXPECT_TRUE(m->Block.empty());
    // The named block's reg t is local to a statement and is not kept. The event ev is not a
    // signal either.
    EXPECT_EQ(signalNames(m), (Texts{"clk", "a", "q", "i"}));
    EXPECT_EQ(instanceNames(m), (Texts{"s"}));
}

TEST_F(DataParserTest, GenerateConstructsKeepOnlyTheirInstances) {
    DataResult r = read("module m #(parameter N = 2) (input [N-1:0] a);\n"
                        "  genvar g;\n"
                        "  generate\n"
                        "    for (g = 0; g < N; g = g + 1) begin : loop\n"
                        "      wire w; assign w = a[g]; leaf l (.a(w));\n"
                        "      if (g == 0) begin : first leaf f (.a(w)); end else leaf o (.a(w));\n"
                        "    end\n"
                        "    case (N) 1: leaf c1 (); 2, 3: begin leaf c2 (); end default: ; endcase\n"
                        "    always @(a) begin end\n"
                        "  endgenerate\n"
                        "  if (N > 1) begin : big leaf b [1:0] (); end\n"
                        "  top_leaf t ();\n"
                        "endmodule\n");
    EXPECT_EQ(r.errors, 0) << ::testing::PrintToString(sink.errors());
    Tn_VerilogModule* m = r.module("m");
    // Every instance in the generate loop, the if/else, the case and the bare if region is found,
    // in source order, along with t.
    EXPECT_EQ(instanceNames(m), (Texts{"l", "f", "o", "c1", "c2", "b", "t"}));
    // The module's own instance is its own; the others are a generate region's.
    ASSERT_EQ(m->ModuleInstance.size(), 1u);
    EXPECT_STREQ(m->ModuleInstance[0]->Name.c_str(), "t");
    // Two regions: the generate/endgenerate one, and the bare if outside it. The first holds l, f,
    // o, c1 and c2 together, flattened out of the loop, branches and case. The arrayed b [1:0]
    // becomes a module array of the second.
    ASSERT_EQ(m->Generate.size(), 2u);
    EXPECT_EQ(m->Generate[0]->ModuleInstance.size(), 5u);
    EXPECT_EQ(m->Generate[1]->ModuleArray.size(), 1u);
    // Declarations of generate scopes are not the module's.
    EXPECT_EQ(signalNames(m), (Texts{"a"}));
}

TEST_F(DataParserTest, AttributesAreIgnoredWhereverTheyStand) {
    DataResult r = read("(* top, k = 1 *) module m((* p *) input a);\n"
                        "  (* keep *) wire w;\n"
                        "  (* dont_touch = \"yes\" *) sub s ((* c *) .a(a + (* op *) w));\n"
                        "  always @(a) (* full_case *) case (a) 1'b0: ; endcase\n"
                        "endmodule\n");
    EXPECT_EQ(r.errors, 0) << ::testing::PrintToString(sink.errors());
    Tn_VerilogModule* m = r.module("m");
    // Attributes on the module, ports, wire, instance, connection, operator and case are all read
    // past. None is attached to the module.
    EXPECT_FALSE(m->Attributes());
    // The attribute inside the connection expression leaves just a + w.
    EXPECT_EQ(structureOf(m, true), (Texts{"module m", "port 0 a input a Tn_VerilogInput ", "instance sub s #() (.a=a + w;)"}));
}

// The width and digit-count messages of numbers are the full compiler's:
// here the numbers are made without them (an unsized decimal beyond 32
// bits keeps its low bits, and a literal too wide to build is x, as there).
TEST_F(DataParserTest, NumbersAreBuiltWithoutWidthMessages) {
    // Worked values: 2'b1111 keeps its low two bits as 2'b11. 0'd3 loses its zero size and becomes
    // 'd3. 99999999999 keeps its low 32 bits: 99999999999 - 23 * 4294967296 = 1215752191. G and H
    // are too wide to build, so each becomes 1'bx. None of this produces a message.
    DataResult r = read("module m; parameter A = 2'b1111, B = 0'd3, C = 99999999999, D = 'hF, E = 4'sd3, F = 2.5e3,\n"
                        "  G = 4294967296'h1, H = 2000000'h1;\nendmodule\n");
    EXPECT_EQ(r.errors, 0);
    EXPECT_EQ(sink.warnings(), Texts{});
    EXPECT_EQ(sink.errors(), Texts{});
    Texts values;
    for (Tn_VerilogParameter* p : r.module("m")->Parameter) values.push_back(Tn_VerilogExpressionWriter::text(p->Expr));
    EXPECT_EQ(values, (Texts{"2'b11", "'d3", "1215752191", "'hf", "4'sd3", "2500.0", "1'bx", "1'bx"}));
}

TEST_F(DataParserTest, ASyntaxErrorDropsItsModuleAndReadingGoesOn) {
    DataResult r = read("module a; wire w; sub s (.x(w)) endmodule\n"
                        "module b; always begin q = 1; endmodule\n"
                        "module c; endmodule\n");
    ASSERT_EQ(sink.errors().size(), 2u) << ::testing::PrintToString(sink.errors());
    EXPECT_EQ(sink.errors()[0], loc(1) + "expecting \";\", found 'endmodule'\n");
    for (const CaptureSink::Message& m : sink.messages)
        if (m.level == PORT_MSG_ERROR) {
            // Every error from the data parser carries the same identifier, DataSyntaxError.
            EXPECT_EQ(m.identifier, "DataSyntaxError");
        }
    EXPECT_EQ(sink.errors()[1].substr(0, loc(2).size()), loc(2));
    EXPECT_EQ(r.errors, 2);
    // Both faulty modules are dropped whole; reading resumes and only c is kept.
    ASSERT_EQ(r.modules().size(), 1u);
    EXPECT_STREQ(r.modules()[0]->Name.c_str(), "c");
}

TEST_F(DataParserTest, AModuleWithoutEndmoduleDoesNotHideTheNextOne) {
    DataResult r = read("module a; wire w;\nmodule b; endmodule\nmodule c; endmodule\n");
    ASSERT_EQ(sink.errors().size(), 1u);
    EXPECT_EQ(sink.errors()[0], loc(2) + "expecting \"endmodule\", found 'module'\n");
    ASSERT_EQ(r.modules().size(), 2u);
    EXPECT_STREQ(r.modules()[0]->Name.c_str(), "b");
}

TEST_F(DataParserTest, ASkipRunningToTheEndOfTheInputIsASyntaxError) {
    // The function has no endfunction, so skipping its body runs to the end of the input. That is
    // an error, and module a is dropped, leaving no modules.
    DataResult r = read("module a; function f; input x; f = x;\nendmodule\n");
    ASSERT_EQ(sink.errors().size(), 1u);
    EXPECT_NE(sink.errors()[0].find("expecting \"endfunction\""), std::string::npos) << sink.errors()[0];
    EXPECT_TRUE(r.modules().empty());
}

// Every rule that reads tokens up to a closing one stops at the end of the
// input with an error: none reads the end of the input for ever.
TEST_F(DataParserTest, InputEndingInsideSkippedOrCoarseConstructsEndsInAnError) {
    // Each source stops inside a different construct: a statement, an event control, a case item,
    // a concatenation, a generate block, a for header, a specify block, an assign, and a UDP
    // table.
    const char* cuts[] = {"module m; always begin q <= a", "module m; always @(posedge c", "module m; initial case (a) 1",
                          "module m; initial case (a) 1: x = {a", "module m; if (a) begin : g", "module m; for (i = 0",
                          "module m; specify (a => b) = 1;", "module m; assign x = y", "primitive p(o, i); table"};
    for (const char* cut : cuts) {
        // A sink made inside the loop holds just this cut's messages, so each cut must give
        // exactly one error on its own.
        CaptureSink errors;
        DataResult r = read(cut);
        ASSERT_EQ(errors.errors().size(), 1u) << cut;
        const std::string e = errors.errors()[0];
        // The end of input is reported in one of two wordings, depending on which rule meets it.
        EXPECT_TRUE(e.find("unexpected token: EOF") != std::string::npos || e.find("found 'EOF'") != std::string::npos)
            << cut << ": " << e;
        EXPECT_TRUE(r.modules().empty()) << cut;
    }
}

// Skipped tokens never reach the parser, but what ends a skip does, with
// its place: a stray character ends a simple statement (it is not a token
// of the language) and is read past inside a function.
TEST_F(DataParserTest, SkippingStopsWhereTheTokensSayAndKeepsTheirPlaces) {
    DataResult r = read("module a; always q = 1 \x01 r; endmodule\n"
                        "module b; function f; input x; \x01 f = x; endfunction\n"
                        "  initial begin q = {a, b} + c; r = d; end assign w = (v);\n"
                        "endmodule\n"
                        "module c; initial x = y\nendmodule\n");
    ASSERT_EQ(sink.errors().size(), 2u) << ::testing::PrintToString(sink.errors());
    EXPECT_EQ(sink.errors()[0], loc(1) + "expecting \";\", found '\\001'\n");
    EXPECT_EQ(sink.errors()[1], loc(6) + "expecting \";\", found 'endmodule'\n");
    ASSERT_EQ(r.modules().size(), 1u);
    EXPECT_STREQ(r.modules()[0]->Name.c_str(), "b");
    // Module b keeps its own line, 2, even though errors were reported around it.
    EXPECT_EQ(r.modules()[0]->location().line(), 2);
}

TEST_F(DataParserTest, DeepNestingEndsInAnErrorAndLongChainsDoNot) {
    std::string deep = "module d; initial ";
    // 3000 nested begin blocks go well past the nesting limit named in the expected message.
    for (int i = 0; i < 3000; ++i) deep += "begin ";
    for (int i = 0; i < 3000; ++i) deep += "end ";
    deep += "\nendmodule\nmodule ok; endmodule\n";
    DataResult r = read(deep);
    ASSERT_EQ(sink.errors().size(), 1u);
    EXPECT_NE(sink.errors()[0].find("Constructs nested more than 1000 levels deep"), std::string::npos);
    // The over-deep module is dropped, and the module after it is still read.
    ASSERT_EQ(r.modules().size(), 1u);
    EXPECT_STREQ(r.modules()[0]->Name.c_str(), "ok");

    std::string chain = "module c(input [15:0] a, output reg q); always @(a) if (a == 0) q = 0;\n";
    // About 20000 else-if branches form a long chain but not deep nesting, so they must not trip
    // the depth limit.
    for (int i = 1; i < 20000; ++i) chain += " else if (a == " + std::to_string(i) + ") q = 1;\n";
    chain += " else q = 0;\nendmodule\n";
    // A fresh sink, so the errors of the first read are not counted here.
    CaptureSink quiet;
    DataResult c = read(chain);
    EXPECT_EQ(quiet.errors(), Texts{});
    EXPECT_EQ(c.modules().size(), 1u);
}

TEST_F(DataParserTest, MissingIncludesAndMacrosAreWarningsAndMacrosApply) {
    // The +define+X=1 option is given but X is never used. The missing include and the undefined
    // `UNDEF are the two warnings, and `W still expands to 3 in the range.
    DataResult r = read("`include \"nothere.vh\"\n`define W 3\nmodule m; wire [`W:0] w; `UNDEF sub s (); endmodule\n",
                        {"+define+X=1"});
    EXPECT_EQ(r.errors, 0) << ::testing::PrintToString(sink.errors());
    EXPECT_EQ(sink.warnings().size(), 2u) << ::testing::PrintToString(sink.warnings());
    Tn_VerilogVariable* w = r.module("m")->Variable.find(Tn_Symbol("w"));
    ASSERT_TRUE(w);
    // TypeDef is cast to a signal to reach its range, which shows [3:0] after the macro is
    // expanded.
    EXPECT_EQ(Tn_VerilogExpressionWriter::rangeText(static_cast<Tn_VerilogSignal*>(w->TypeDef.get())->Range), "[3:0]");
}

TEST(ExpressionWriter, WritesEveryKindOfExpressionCanonically) {
    // A plain test with no fixture, so it makes its own directory and sink.
    TempDir dir;
    CaptureSink sink;
    DataResult r = readData({dir.write("t.v",
                                       "module m; parameter P = -a + b * (c - d) ** 2 >>> 1;\n"
                                       "parameter Q = c ? {2{a, b}} : $clog2(x[3], 1) == f(y.z[2], 3'bx1z);\n"
                                       "parameter R = w[1+:2] | w[3-:2] & ~&v ^ ~^u;\n"
                                       "parameter S = \"t\\\\\\\"\\n\", T = 1.0e-20, U = \\a+b ;\n"
                                       "endmodule\n")});
    ASSERT_EQ(r.errors, 0) << ::testing::PrintToString(sink.errors());
    Texts texts;
    for (Tn_VerilogParameter* p : r.module("m")->Parameter) texts.push_back(Tn_VerilogExpressionWriter::text(p->Expr));
    // Each nested operand is written in parentheses, so precedence shows: b * (c - d) ** 2 binds
    // as b * ((c - d) ** 2). The real 1.0e-20 becomes 1e-20, and the escaped identifier keeps its
    // backslash.
    EXPECT_EQ(texts, (Texts{"((-a) + (b * ((c - d) ** 2))) >>> 1", "c ? {2{a, b}} : ($clog2(x[3], 1) == f(y.z[2], 3'bx1z))",
                            "w[1+:2] | ((w[3-:2] & (~&v)) ^ (~^u))", "\"t\\\\\\\"\\n\"", "1e-20", "\\a+b"}));
}

}  // namespace
