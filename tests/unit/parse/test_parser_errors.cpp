// Syntax errors and how far parsing goes after them; nesting and tree depth
// bounds that keep any input from exhausting the stack.
#include <gtest/gtest.h>

#include "tests/support/parse.h"
#include "util/tn_ostream.h"
#include "verilog/model/tn_verilogexpressions.h"
#include "verilog/model/tn_veriloginstances.h"
#include "verilog/model/tn_verilogscopes.h"
#include "verilog/model/tn_verilogstatements.h"
#include "verilog/parse/tn_veriloggrammarutil.h"
#include "verilog/parse/tn_verilogparseactions.h"
#include "verilog/parse/tn_verilogparser.h"

namespace {

using namespace Tn_Verilog;

class ParserErrors : public ParseTest {
protected:
    // The one error of a parse, which must start with loc(line).
    void expectOneErrorAt(int line) {
        ASSERT_EQ(errors().size(), 1u) << ::testing::PrintToString(errors());
        EXPECT_EQ(errors()[0].substr(0, loc(line).size()), loc(line)) << errors()[0];
    }
    static std::string repeat(const std::string& s, int n) {
        std::string r;
        r.reserve(s.size() * static_cast<size_t>(n));
        for (int i = 0; i < n; ++i) r += s;
        return r;
    }
};

// After a syntax error the parse goes on at the next unit keyword: the unit
// in error is dropped, the others are read, and every unit's first syntax
// error is reported.
TEST_F(ParserErrors, ASyntaxErrorDropsItsUnitAndTheParseGoesOn) {
    const std::string second = dir.write("second.v", "module s; endmodule\nmodule t; assign = 1; endmodule\n");
    result = parse("module a; endmodule\nmodule b;\nwire w\nwire v;\nendmodule\nmodule c; endmodule\n", {second});
    EXPECT_EQ(errors(), (Texts{loc(4) + "unexpected token: wire", "\"" + second + "\" line 2 unexpected token: ="}));
    EXPECT_EQ(result.compiled, (Tn_StringList{"a", "c", "s"}));
    EXPECT_EQ(result.unit("b"), nullptr);
    EXPECT_EQ(result.unit("t"), nullptr);
    // Places carry the column of the unexpected token.
    EXPECT_EQ(sink.places(), (Texts{dir / "t.v" + ":4:1", second + ":2:18"}));
}

// Three files, one fault each: three errors, and nothing that follows from them.
TEST_F(ParserErrors, OneErrorPerFaultyUnitAcrossFiles) {
    const std::string b = dir.write("b.v", "module b(x);\ninput x\noutput y;\nendmodule\nmodule b2; endmodule\n");
    const std::string c = dir.write("c.v", "module c1;\n\n\ninitial x = ;\nendmodule\nmodule c; endmodule\n");
    result = parse("module a;\nalways @(posedge clk begin end\nendmodule\n", {b, c});
    ASSERT_EQ(errors().size(), 3u) << ::testing::PrintToString(errors());
    EXPECT_EQ(errors()[0].substr(0, loc(2).size()), loc(2));
    EXPECT_EQ(errors()[1].rfind("\"" + b + "\" line 3 ", 0), 0u);
    EXPECT_EQ(errors()[2].rfind("\"" + c + "\" line 4 ", 0), 0u);
    EXPECT_EQ(result.compiled, (Tn_StringList{"b2", "c"}));
    EXPECT_TRUE(warnings().empty());
}

// A missing endmodule is found at the next module, which is still read.
TEST_F(ParserErrors, AMissingEndmoduleLosesOnlyItsUnit) {
    result = parse("module a;\nwire w;\nmodule b; endmodule\nmacromodule c; endmodule\n");
    EXPECT_EQ(errors(), Texts{loc(3) + "expecting \"endmodule\", found 'module'"});
    EXPECT_EQ(result.compiled, (Tn_StringList{"b", "c"}));
    // At the end of input, nothing follows.
    result = parse("module a;\nwire w;\n");
    EXPECT_EQ(errors().size(), 1u);
    EXPECT_TRUE(result.compiled.empty());
}

// A table left open by a fault does not swallow the units after it.
TEST_F(ParserErrors, AnOpenTableIsClosedByTheRecovery) {
    result = parse("primitive p(o, i); output o; input i;\ntable 0 : 1 ;\nendprimitive\nmodule m; endmodule\n");
    EXPECT_EQ(errors().size(), 1u) << ::testing::PrintToString(errors());
    EXPECT_EQ(result.compiled, Tn_StringList{"m"});
}

// A scanner error ends the reading of its file; the next file is read.
TEST_F(ParserErrors, AScannerErrorSkipsTheRestOfItsFile) {
    const std::string second = dir.write("second.v", "module s; endmodule\n");
    result = parse("module a; endmodule\nmodule b;\nwire w = `UNDEFINED;\nendmodule\nmodule c; endmodule\n", {second});
    EXPECT_EQ(errors(), Texts{loc(3) + "Macro reference `UNDEFINED is not defined"});
    EXPECT_EQ(result.compiled, (Tn_StringList{"a", "s"}));
    EXPECT_EQ(sink.places(), Texts{dir / "t.v" + ":3:10"});
}

// Nodes keep the column of their first token; a location is one word.
TEST_F(ParserErrors, NodesKeepTheirColumnAtNoCost) {
    static_assert(sizeof(Tn_Location) == 8, "file, line and column in one word");
    result = parse("  module m;\n\twire w;\n   assign w = 1'b0;\nendmodule\n");
    Tn_VerilogModule* m = result.module("m");
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->location().line(), 1);
    EXPECT_EQ(m->location().column(), 3);
    ASSERT_EQ(m->ContAssign.size(), 1u);
    EXPECT_EQ(m->ContAssign[0]->location().line(), 3);
    EXPECT_EQ(m->ContAssign[0]->location().column(), 11);  // at its target
    // The dump format shows file and line only, as before.
    EXPECT_NE(dumpOf(m).find("Location = " + dir / "t.v" + ":1\n"), std::string::npos) << dumpOf(m);
}

// A second definition of a unit names the first.
TEST_F(ParserErrors, ADuplicateUnitNamesItsFirstDefinition) {
    const std::string other = dir.write("other.v", "\n  module m; endmodule\n");
    result = parse("module m; endmodule\n", {other});
    EXPECT_EQ(errors(), Texts{"\"" + other + "\" line 2 Illegal redeclaration of 'm'"});
    EXPECT_EQ(sink.notes(), Texts{loc(1) + "First definition of 'm'\n"});
    EXPECT_EQ(sink.places(), (Texts{other + ":2:10", dir / "t.v" + ":1:8"}));
    EXPECT_EQ(sink.identifiers(),
              (Texts{"CompilingFile", "ModuleCompiled", "CompilingFile", "IllegalRedeclaration", "UnitFirstDefined",
                     "ModuleCompiled"}));
}

// An `ifdef left open is reported at the end of the source, with a note on
// where it began; a missing include file with where it was looked for.
TEST_F(ParserErrors, PreprocessorErrorsSayWhereToLook) {
    result = parse("module a; endmodule\n  `ifndef X\nmodule b; endmodule");
    EXPECT_EQ(errors(), Texts{loc(3) + "End of source reached before all `ifdefs have been closed"});
    EXPECT_EQ(sink.notes(), Texts{loc(2) + "This `ifndef is not closed\n"});
    EXPECT_EQ(sink.places().back(), dir / "t.v" + ":2:3");

    sink.clear();
    const std::string inc = dir.mkdir("inc");
    result = parse("`include \"gone.vh\"\n", {"+incdir+" + inc, "-I" + dir.path()});
    EXPECT_EQ(errors(), Texts{loc(1) + "Could not find verilog include file 'gone.vh'"});
    EXPECT_EQ(sink.notes(), Texts{loc(1) + "Looked for 'gone.vh' in the current directory and in the include "
                                           "directories " + inc + ", " + dir.path() + "\n"});
    sink.clear();
    result = parse("`include \"gone.vh\"\n");
    EXPECT_EQ(sink.notes(),
              Texts{loc(1) + "Looked for 'gone.vh' in the current directory only: no include directories were given\n"});
}

TEST_F(ParserErrors, RecognitionMessagesNameTokens) {
    result = parse("module m;\ninitial begin a = 1;\ncase (a) 1: b = 2; endmodule\n");
    EXPECT_EQ(errors(), Texts{loc(3) + "expecting \"endcase\", found 'endmodule'"});
    result = parse("module m(a b); endmodule\n");
    EXPECT_EQ(errors(), Texts{loc(1) + "unexpected token: b"});
    result = parse("module m; assign w = ;\nendmodule\n");
    EXPECT_EQ(errors(), Texts{loc(1) + "unexpected token: ;"});
    result = parse("module m; wire 8'h1; endmodule\n");
    EXPECT_EQ(errors(), Texts{loc(1) + "unexpected token: 8"});
    // A stray character is a token of its own that no rule takes.
    result = parse("module m;\nwire ` w;\nendmodule\n");
    expectOneErrorAt(2);
}

TEST_F(ParserErrors, NamedParameterValuesRecover) {
    result = parse(
        "module m;\n"
        "child #(.A(1 +), .B(2)) u1(.x(y));\n"
        "child #(.C(2 -)) u2();\n"
        "child u3();\n"
        "endmodule\n");
    EXPECT_EQ(errors(), (Texts{loc(2) + "unexpected token: )", loc(3) + "unexpected token: )"}));
    Tn_VerilogModule* m = result.module("m");
    ASSERT_NE(m, nullptr);
    ASSERT_EQ(m->ModuleInstance.size(), 3u);
    ASSERT_EQ(m->ModuleInstance[0]->ParamAssignment.size(), 1u);
    EXPECT_EQ(m->ModuleInstance[0]->ParamAssignment[0]->Name.str().str(), "B");
    EXPECT_EQ(m->ModuleInstance[0]->PortConnection.size(), 1u);
}

TEST_F(ParserErrors, ParameterAssignmentListsRecover) {
    result = parse(
        "module m;\n"
        "parameter A = 1 +, B = 2;\n"
        "parameter C = 3;\n"
        "endmodule\n");
    EXPECT_EQ(errors(), Texts{loc(2) + "unexpected token: ,"});
    Tn_VerilogModule* m = result.module("m");
    ASSERT_NE(m, nullptr);
    ASSERT_EQ(m->Parameter.size(), 1u);
    EXPECT_EQ(m->Parameter[0]->Name.str().str(), "C");
}

TEST_F(ParserErrors, DeepNestingIsRefusedWithOneLocatedError) {
    const int n = 100000;
    const std::string deep[] = {
        "wire w = " + repeat("(", n) + "a" + repeat(")", n) + ";",
        "wire w = " + repeat("{", n) + "a" + repeat("}", n) + ";",
        "wire w = " + repeat("a ? ", n) + "b" + repeat(" : c", n) + ";",
        "wire w = a[" + repeat("b[", n) + "c" + repeat("]", n) + "];",
        "initial " + repeat("begin ", n) + repeat("end ", n),
        "initial " + repeat("if (a) ", n) + ";",
        "initial " + repeat("#1 ", n) + ";",
        "generate " + repeat("if (1) begin ", n) + repeat("end ", n) + "endgenerate",
        "generate " + repeat("begin ", n) + repeat("end ", n) + "endgenerate",
    };
    for (const std::string& body : deep) {
        result = parse("module ok; endmodule\nmodule m;\n" + body + "\nendmodule\n");
        EXPECT_EQ(errors(), Texts{loc(3) + "Constructs nested more than 1000 levels deep"}) << body.substr(0, 40);
        EXPECT_EQ(result.compiled, Tn_StringList{"ok"});
    }
}

TEST_F(ParserErrors, LongChainsAreBuiltOrRefused) {
    const int n = 100000;
    // Items of a concatenation are a list: any number works.
    Tn_VerilogModule* m = clean("module m;\nwire w = {" + repeat("a, ", n) + "a};\nendmodule\n");
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(Tn_VerilogNode::cast<Tn_VerilogConcatOp>(m->ContAssign[0]->Source.get())->Operand.size(),
              static_cast<size_t>(n + 1));
    m = clean("module m;\ninitial begin\n" + repeat("a = 1;\n", n) + "end\nendmodule\n");
    ASSERT_NE(m, nullptr);
    // Operator chains build trees as deep as they are long: too deep ones
    // are refused, so that no later walk of the tree runs out of stack.
    const std::string tooDeep[] = {
        "wire w = " + repeat("a + ", n) + "a;",
        "wire w = " + repeat("a ? b : ", n) + "c;",
        "wire w = " + repeat("~", n) + "a;",
        "initial " + repeat("if (a) b = 1; else ", n) + "b = 0;",
    };
    for (const std::string& body : tooDeep) {
        result = parse("module m;\n" + body + "\nendmodule\n");
        EXPECT_EQ(errors(), Texts{loc(2) + "Expression or statement more than 10000 levels deep"}) << body.substr(0, 40);
    }
}

TEST_F(ParserErrors, TreesAsDeepAsAllowedCanBeWalked) {
    // Just within the bound: the trees are built, and copying and marking
    // them (recursive walks of every node) work.
    const int n = Tn_VerilogParser::kMaxTreeDepth - 10;
    Tn_VerilogModule* m = clean("module m;\nwire w = (" + repeat("a - ", n) + "a) + " + repeat("b * ", 100) + "b;\n" +
                                "initial " + repeat("if (a) b = 1; else ", n) + "b = 0;\nendmodule\n");
    ASSERT_NE(m, nullptr);
    Tn_VerilogNode* copy = m->clone(result.unit("m")->factory());
    EXPECT_TRUE(copy->isA(Module));
    result.unit("m")->mark();
    // Dumps indent by depth, so a deep tree makes a long dump; one of a
    // thousand levels.
    m = clean("module m;\nwire w = " + repeat("a - ", 1000) + "a;\nendmodule\n");
    EXPECT_GT(dumpOf(m, "Module").size(), 1000u * 100);
}

}  // namespace
namespace {

TEST_F(ParserErrors, NestingAndDepthBoundsThemselvesAreAllowed) {
    // Begin-end blocks: the bound counts the blocks. A parenthesis in an
    // expression adds a level to the expression's own. Operator chains: the
    // tree of n + 1 operands is n deep; an if-else chain of n ifs is n + 1
    // deep with its last statement.
    const int nest = Tn_VerilogGrammarUtil::kMaxNesting, depth = Tn_VerilogParseActions::kMaxTreeDepth;
    auto module = [](const std::string& body) { return "module m;\n" + body + "\nendmodule\n"; };
    auto blocks = [&](int n) { return module("initial " + repeat("begin ", n) + repeat("end ", n)); };
    auto parens = [&](int n) { return module("wire w = " + repeat("(", n) + "a" + repeat(")", n) + ";"); };
    auto sum = [&](int n) { return module("wire w = " + repeat("a + ", n) + "a;"); };
    auto ifs = [&](int n) { return module("initial " + repeat("if (a) b = 1; else ", n) + "b = 0;"); };
    const std::string nested = loc(2) + "Constructs nested more than 1000 levels deep";
    const std::string deep = loc(2) + "Expression or statement more than 10000 levels deep";
    const struct {
        std::string at, past, error;
    } cases[] = {{blocks(nest), blocks(nest + 1), nested},
                 {parens(nest - 1), parens(nest), nested},
                 {sum(depth), sum(depth + 1), deep},
                 {ifs(depth - 1), ifs(depth), deep}};
    for (const auto& c : cases) {
        result = parse(c.at);
        EXPECT_EQ(errors(), Texts{}) << c.at.substr(0, 40);
        result = parse(c.past);
        EXPECT_EQ(errors(), Texts{c.error}) << c.past.substr(0, 40);
    }
}

}  // namespace
