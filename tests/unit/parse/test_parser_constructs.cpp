// Generate constructs, user-defined primitives and specify blocks as the
// parser builds them, with their checks.
#include <gtest/gtest.h>

#include "tests/support/parse.h"
#include "verilog/model/tn_verilogexpressions.h"
#include "verilog/model/tn_veriloggenerates.h"
#include "verilog/model/tn_verilogprimitives.h"
#include "verilog/model/tn_verilogscopes.h"
#include "verilog/model/tn_verilogspecify.h"
#include "verilog/model/tn_verilogstatements.h"

namespace {

using namespace Tn_Verilog;

// The three fixtures add nothing to ParseTest; they only group the tests by construct under
// separate suite names.
class ParserGenerate : public ParseTest {};
class ParserUdp : public ParseTest {};
class ParserSpecify : public ParseTest {};

// ------------------------------------------------------------------ generate

TEST_F(ParserGenerate, RegionsAndStatements) {
    // The source puts several things in one unnamed generate region: a plain net, a direct
    // instance, a named for loop, an if / else-if / else chain, and a case with a two-expression
    // item and a default.
    Tn_VerilogModule* m = clean(
        "module m;\n"
        "genvar i;\n"
        "generate\n"
        "  wire in_region;\n"
        "  child direct();\n"
        "  for (i = 0; i < 4; i = i + 1) begin : loop\n"
        "    wire w;\n"
        "    child c(.a(w));\n"
        "  end\n"
        "  if (W > 2) begin : big child b(); end\n"
        "  else if (W > 1) child sm();\n"
        "  else ;\n"
        "  case (W) 1, 2: begin : one end default: child d(); endcase\n"
        "endgenerate\n"
        "endmodule\n");
    ASSERT_NE(m, nullptr);
    // The region holds its items; its names are the module's.
    ASSERT_EQ(m->Generate.size(), 1u);
    Tn_VerilogGenerate* region = m->Generate[0];
    // A bare generate ... endgenerate region has no label, so its Name stays empty.
    EXPECT_TRUE(region->Name.IsEmpty());
    EXPECT_EQ(region->ModuleInstance.size(), 1u);
    EXPECT_NE(region->Variable.find(Tn_Symbol("in_region")), nullptr);
    // There are three statements, not four. The else-if is nested inside the first if's
    // FalseStatement. The net and the direct instance are region items rather than statements.
    ASSERT_EQ(region->GenerateStatement.size(), 3u);

    Tn_VerilogGenerateFor* f = Tn_VerilogNode::cast<Tn_VerilogGenerateFor>(region->GenerateStatement[0]);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(shape(f->Index), "i");
    EXPECT_EQ(shape(f->Condition), "(< i 4)");
    // Both loop-header assignments are stored as blocking-assign nodes, the same node kind a
    // procedural `i = i + 1` yields.
    EXPECT_TRUE(f->Initializer->isA(BlockingAssign));
    EXPECT_TRUE(f->Incrementor->isA(BlockingAssign));
    // A labelled loop body becomes a generate array that carries the block label.
    ASSERT_NE(f->GenerateArray.get(), nullptr);
    EXPECT_EQ(f->GenerateArray->Name.str().str(), "loop");
    // The array holds exactly one body, found under key 0, even though the loop would run 4 times.
    // The body is stored once, not once per iteration.
    ASSERT_EQ(f->GenerateArray->Generate.size(), 1u);
    Tn_VerilogGenerate* body = f->GenerateArray->Generate.find(0);
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->Name.str().str(), "loop");
    // The body's Parent is the array itself, not the loop or the region.
    EXPECT_EQ(body->Parent.get(), f->GenerateArray.get());
    EXPECT_EQ(body->ModuleInstance.size(), 1u);
    EXPECT_NE(body->Variable.find(Tn_Symbol("w")), nullptr);

    Tn_VerilogGenerateIf* i = Tn_VerilogNode::cast<Tn_VerilogGenerateIf>(region->GenerateStatement[1]);
    ASSERT_NE(i, nullptr);
    // The labelled true branch `begin : big` is wrapped in a GenerateBlock, whose Generate carries
    // the label.
    Tn_VerilogGenerateBlock* big = Tn_VerilogNode::cast<Tn_VerilogGenerateBlock>(i->TrueStatement.get());
    ASSERT_NE(big, nullptr);
    EXPECT_EQ(big->Generate->Name.str().str(), "big");
    // `else if` is not a flat list: the second condition is a GenerateIf stored in the first one's
    // FalseStatement.
    Tn_VerilogGenerateIf* elif = Tn_VerilogNode::cast<Tn_VerilogGenerateIf>(i->FalseStatement.get());
    ASSERT_NE(elif, nullptr);
    // The unlabelled single-item branch `child sm();` is still wrapped in a GenerateBlock, with an
    // empty name and the one instance.
    Tn_VerilogGenerateBlock* single = Tn_VerilogNode::cast<Tn_VerilogGenerateBlock>(elif->TrueStatement.get());
    ASSERT_NE(single, nullptr);
    EXPECT_TRUE(single->Generate->Name.IsEmpty());
    EXPECT_EQ(single->Generate->ModuleInstance.size(), 1u);
    // The trailing `else ;` leaves FalseStatement null, so the null statement stores nothing.
    EXPECT_EQ(elif->FalseStatement.get(), nullptr);

    Tn_VerilogGenerateCase* c = Tn_VerilogNode::cast<Tn_VerilogGenerateCase>(region->GenerateStatement[2]);
    ASSERT_NE(c, nullptr);
    ASSERT_EQ(c->CaseItem.size(), 2u);
    // `1, 2:` gives an item with two expressions. The default item has an empty Expression list
    // but still has a Statement.
    EXPECT_EQ(c->CaseItem[0]->Expression.size(), 2u);
    EXPECT_TRUE(c->CaseItem[1]->Expression.empty());
    EXPECT_NE(c->CaseItem[1]->Statement.get(), nullptr);
}

TEST_F(ParserGenerate, ConstructsOutsideARegionAndInlineGenvars) {
    // Without generate/endgenerate, the loop and the if land directly in the module's
    // GenerateStatement list. The `genvar k` written in the loop header is added to the module's
    // GenVar list. `x` is declared only after the loop assigns it.
    Tn_VerilogModule* m = clean(
        "module m;\n"
        "for (genvar k = 0; k < 2; k = k + 1) begin : l assign x[k] = 1'b0; end\n"
        "if (1) begin : c end\n"
        "wire [1:0] x;\n"
        "endmodule\n");
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->GenerateStatement.size(), 2u);
    EXPECT_EQ(m->GenVar.size(), 1u);
}

TEST_F(ParserGenerate, LoopBodyRules) {
    // parse is used instead of clean because errors are expected; the outcome is left in the
    // fixture's result member.
    result = parse(
        "module m;\n"
        "genvar i, j;\n"
        "generate\n"
        "for (i = 0; i < 2; i = i + 1) begin wire a; end\n"
        "for (i = 0; i < 2; i = i + 1) if (i) begin : x end\n"
        "for (i = 0; i < 2; i = i + 1) assign y = 1;\n"
        "for (i = 0; i < 2; j = i + 1) begin : z end\n"
        "for (i = 0; i < 2; i = i + 1) begin : z end\n"
        "endgenerate\n"
        "endmodule\n");
    EXPECT_EQ(errors(), (Texts{loc(4) + "Generated begin-end blocks must be named",
                               loc(5) + "Conditionally generated items must appear with a named begin-end block",
                               loc(6) + "Generated begin-end blocks must be named",
                               loc(7) + "Generate for increment must update 'i'",
                               loc(8) + "Illegal redeclaration of 'z'"}));
    ASSERT_NE(result.module("m"), nullptr);
    // All five loops are still in the tree despite the errors, so checking does not drop the
    // statements it rejects.
    EXPECT_EQ(result.module("m")->Generate[0]->GenerateStatement.size(), 5u);
}

TEST_F(ParserGenerate, BranchesMayReuseABlockNameAndBlocksAreScopes) {
    // Only one branch of an if/else or one case item is ever generated, so branches may share a
    // label. Each labelled block is its own scope, so `w` may be declared once in every block,
    // even as a wire in one and a reg in another.
    clean(
        "module m;\n"
        "generate\n"
        "if (1) begin : g wire w; end else begin : g wire w; end\n"
        "case (1) 0: begin : h wire w; end default: begin : h reg w; end endcase\n"
        "endgenerate\n"
        "endmodule\n");
    // Two `w` declarations inside one block share a scope, so the second one is an error.
    result = parse("module m; generate if (1) begin : g wire w; wire w; end endgenerate endmodule\n");
    EXPECT_EQ(errors(), Texts{loc(1) + "Illegal redeclaration of 'w'"});
}

// ---------------------------------------------------------------------- UDPs

TEST_F(ParserUdp, CombinationalAndSequentialTables) {
    result = parse(
        "primitive mux (y, s, a, b);\n"
        "  output y; input s, a, b;\n"
        "  table\n"
        "    0 0 ? : 0;\n"
        "    0 1 ? : 1;\n"
        "    1 ? 0 : 0;  1 ? 1 : 1;\n"
        "    x 0 0 : 0;\n"
        "  endtable\n"
        "endprimitive\n"
        "primitive dff (q, clk, d, rst);\n"
        "  output q; reg q; input clk, d, rst;\n"
        "  initial q = 1'b0;\n"
        "  table\n"
        "    r 0 0 : ? : 0;\n"
        "    (01) 1 0 : ? : 1;\n"
        "    (0x) ? 0 : ? : -;\n"
        "    f ? 0 : ? : -;\n"
        "    ? * 0 : ? : -;\n"
        "    ? ? 1 : ? : 0;\n"
        "    ? ? (?0) : ? : -;\n"
        "    p 1 0 : 1 : 1;\n"
        "    n ? 0 : ? : -;\n"
        "  endtable\n"
        "endprimitive\n");
    EXPECT_EQ(errors(), Texts{});
    Tn_VerilogUdpDefn* mux = result.udp("mux");
    ASSERT_NE(mux, nullptr);
    EXPECT_EQ(mux->PrimitiveType, Comb);
    EXPECT_EQ(mux->IODeclaration.size(), 4u);
    ASSERT_EQ(mux->TableEntry.size(), 5u);
    // TableRow keeps the row with its spaces removed, so `0 0 ? : 0` is stored as "00?:0".
    EXPECT_EQ(mux->TableEntry[0]->TableRow.str().str(), "00?:0");
    EXPECT_EQ(mux->TableEntry[0]->RowType, CombinationalRow);
    EXPECT_EQ(mux->TableEntry[3]->location().line(), 6);
    Tn_VerilogUdpDefn* dff = result.udp("dff");
    ASSERT_NE(dff, nullptr);
    EXPECT_EQ(dff->PrimitiveType, Seq);
    ASSERT_NE(dff->Initial.get(), nullptr);
    // `initial q = 1'b0` is kept as a blocking assignment under the definition's Initial.
    Tn_VerilogBlockingAssign* init = Tn_VerilogNode::cast<Tn_VerilogBlockingAssign>(dff->Initial->Statement.get());
    ASSERT_NE(init, nullptr);
    EXPECT_EQ(shape(init->Target), "q");
    ASSERT_EQ(dff->TableEntry.size(), 9u);
    // A row with an edge letter such as `r` is an EdgeRow. A parenthesised edge keeps its
    // parentheses in the text, as in "(01)10:?:1".
    EXPECT_EQ(dff->TableEntry[0]->TableRow.str().str(), "r00:?:0");
    EXPECT_EQ(dff->TableEntry[0]->RowType, EdgeRow);
    EXPECT_EQ(dff->TableEntry[1]->TableRow.str().str(), "(01)10:?:1");
    // Entry 5 is `? ? 1 : ? : 0`, which has no edge symbol, so it is a LevelRow even in a
    // sequential table.
    EXPECT_EQ(dff->TableEntry[5]->RowType, LevelRow);
}

TEST_F(ParserUdp, AnsiHeaderWithInitialValue) {
    // The ANSI header `output reg q = 1'b1` makes the UDP sequential. It also supplies Initial
    // even though there is no initial statement. The three declarations are q, en and d.
    result = parse(
        "primitive latch (output reg q = 1'b1, input en, d);\n"
        "  table 1 0 : ? : 0; 1 1 : ? : 1; 0 ? : ? : -; endtable\n"
        "endprimitive\n");
    EXPECT_EQ(errors(), Texts{});
    Tn_VerilogUdpDefn* u = result.udp("latch");
    ASSERT_NE(u, nullptr);
    EXPECT_EQ(u->PrimitiveType, Seq);
    ASSERT_NE(u->Initial.get(), nullptr);
    EXPECT_EQ(u->IODeclaration.size(), 3u);
}

TEST_F(ParserUdp, PortChecks) {
    // Each primitive breaks exactly one port rule. p1 declares its first port as an input. p2
    // declares b as an output. p3 never gives b a direction. p4 declares c, which is absent from
    // the port list.
    result = parse(
        "primitive p1 (y, a); input y; input a; table 0 : 1; endtable endprimitive\n"
        "primitive p2 (y, a, b); output y; output b; input a; table 0 0 : 1; endtable endprimitive\n"
        "primitive p3 (y, a, b); output y; input a; table 0 0 : 1; endtable endprimitive\n"
        "primitive p4 (y, a); output y; input a, c; table 0 : 1; endtable endprimitive\n");
    EXPECT_EQ(errors(), (Texts{loc(1) + "First UDP port, 'y', must be an output.",
                               loc(2) + "UDP port 'b' must be an input.",
                               loc(3) + "UDP identifier 'b' must be declared with a port mode.",
                               loc(4) + "UDP declaration 'c' does not appear in the port list."}));
    // A port error does not stop p4 from being recorded as a definition.
    EXPECT_NE(result.udp("p4"), nullptr);
}

TEST_F(ParserUdp, InitialValueChecks) {
    // a gives q a value both in its header and in an initial statement. b's initializer is two
    // bits wide. c's initializer is the input d, which is not a constant. e's `1'bx` is accepted
    // without any message.
    result = parse(
        "primitive a (output reg q = 0, input d); initial q = 1; table 0 : ? : 0; endtable endprimitive\n"
        "primitive b (q, d); output q; reg q; input d; initial q = 2'b01; table 0 : ? : 0; endtable endprimitive\n"
        "primitive c (q, d); output q; reg q; input d; initial q = d; table 0 : ? : 0; endtable endprimitive\n"
        "primitive e (q, d); output q; reg q; input d; initial q = 1'bx; table 0 : ? : 0; endtable endprimitive\n");
    EXPECT_EQ(errors(), (Texts{loc(1) + "UDP output already has initial value.",
                               loc(2) + "UDP must be initialized to a single bit value."}));
    EXPECT_EQ(warnings(), Texts{loc(3) + "No initializer found.  Defaulting to X."});
    // For c, the warning comes with a replacement: the stored initial assignment's source becomes
    // `1'bx`.
    Tn_VerilogBlockingAssign* init = Tn_VerilogNode::cast<Tn_VerilogBlockingAssign>(result.udp("c")->Initial->Statement.get());
    ASSERT_NE(init, nullptr);
    EXPECT_EQ(shape(init->Source), "based constant 1'bx");
}

TEST_F(ParserUdp, RowChecks) {
    result = parse(
        "primitive s (q, c, d);\n"
        "  output q; reg q; input c, d;\n"
        "  table\n"
        "    r 0 : ? : 0;\n"
        "    r : ? : 0;\n"
        "    r f : ? : 0;\n"
        "    (0) 1 : ? : 1;\n"
        "    (0101) 1 : ? : 1;\n"
        "    (01) 1 : ? : 1;\n"
        "    (0?) 1 : ? : 0;\n"
        "    r 0 : 0 : -;\n"
        "    r 0 : 1 : 1;\n"
        "    ? 1 : ? : 1;\n"
        "    ? 1 : ? : 0;\n"
        "  endtable\n"
        "endprimitive\n"
        "primitive k (y, a); output y; input a; table r : 1; 0 : -; endtable endprimitive\n");
    EXPECT_EQ(errors(), (Texts{loc(5) + "Number of input columns in table must match number of inputs.",
                               loc(6) + "Multiple edge symbols not allowed in single table row.",
                               loc(7) + "Invalid edge specification.", loc(8) + "Invalid edge specification.",
                               loc(10) + "UDP table entry conflicts with earlier entry at " + loc(9) + ".",
                               loc(12) + "UDP table entry conflicts with earlier entry at " + loc(4) + ".",
                               loc(14) + "UDP table entry conflicts with earlier entry at " + loc(13) + ".",
                               loc(17) + "Edge symbols are not allowed in a combinational UDP table.",
                               loc(17) + "Output '-' is not allowed in a combinational UDP table."}));
    // Every row is kept.
    EXPECT_EQ(result.udp("s")->TableEntry.size(), 11u);
}

TEST_F(ParserUdp, RowsOfTheWrongShapeAreSyntaxErrors) {
    // The first row says whether the table has a current-state column; the
    // others must follow it.
    result = parse("primitive s (q, c); output q; reg q; input c; table r : 0 : 1; 0 : 1; endtable endprimitive\n");
    EXPECT_EQ(errors(), Texts{loc(1) + "expecting \":\", found ';'"});
    // Here the first row fixes two fields, so the extra ':' in the second row is a syntax error.
    result = parse("primitive s (q, c); output q; input c; table 1 : 0; 0 : 0 : 1; endtable endprimitive\n");
    EXPECT_EQ(errors(), Texts{loc(1) + "expecting ';', found ':'"});
    // A table and an output declaration that disagree are the check's to
    // report (a sequential UDP needs a reg output): they parse.
    result = parse("primitive s (q, c); output q; input c; table r : 0 : 1; endtable endprimitive\n");
    EXPECT_EQ(errors(), Texts{});
    EXPECT_EQ(result.udp("s")->PrimitiveType, Seq);
    result = parse("primitive s (q, c); output q; reg q; input c; table 1 : 0; endtable endprimitive\n");
    EXPECT_EQ(errors(), Texts{});
    EXPECT_EQ(result.udp("s")->PrimitiveType, Comb);
}

// ----------------------------------------------------------------- specify

TEST_F(ParserSpecify, PathsAndPulseControls) {
    Tn_VerilogModule* m = clean(
        "module m(input a, b, clk, output q, r, inout io);\n"
        "specify\n"
        "  specparam tpd = 1.5, PATHPULSE$a$q = (0.5, 1);\n"
        "  (a => q) = tpd;\n"
        "  (a, b *> q, r) = (1, 2);\n"
        "  (a +=> q) = (1, 2, 3);\n"
        "  (b -*> r) = (1, 2, 3, 4, 5, 6);\n"
        "  if (a == 1'b1 && !b) (b => q) = 1;\n"
        "  ifnone (b => r) = 1;\n"
        "  (posedge clk => (q +: a)) = (1:2:3, 2:3:4);\n"
        "  (negedge clk *> (q, r : b)) = (1,1,1,1,1,1,1,1,1,1,1,1);\n"
        "  pulsestyle_onevent q;\n"
        "  pulsestyle_ondetect q, r;\n"
        "  showcancelled r;\n"
        "  noshowcancelled io;\n"
        "endspecify\n"
        "endmodule\n");
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->SpecParam.size(), 2u);
    // The second specparam, PATHPULSE$a$q, has the parenthesised pair (0.5, 1) as its value,
    // stored as a ListOp.
    EXPECT_TRUE(m->SpecParam[1]->Expr->isA(ListOp));
    ASSERT_EQ(m->Path.size(), 8u);
    Tn_VerilogPath* p = m->Path[0];
    EXPECT_EQ(p->PathType, ParallelPath);
    ASSERT_EQ(p->Input.size(), 1u);
    EXPECT_EQ(p->Input[0]->Direction, InputPort);
    EXPECT_EQ(p->Output[0]->Direction, OutputPort);
    // Even a single delay such as `tpd` is held as a one-operand ListOp, which is why Delay is
    // cast without a check.
    EXPECT_EQ(static_cast<Tn_VerilogListOp*>(p->Delay.get())->Operand.size(), 1u);
    // `*>` gives FullPath and allows lists on both sides. `+=>` and `-*>` set the polarity while
    // keeping their connection type.
    EXPECT_EQ(m->Path[1]->PathType, FullPath);
    EXPECT_EQ(m->Path[1]->Input.size(), 2u);
    EXPECT_EQ(m->Path[1]->Output.size(), 2u);
    EXPECT_EQ(m->Path[2]->Polarity, PositivePolarity);
    EXPECT_EQ(m->Path[3]->Polarity, NegativePolarity);
    // shape prints expressions in prefix form, so `a == 1'b1 && !b` becomes "(&& (== a based
    // constant 1'b1) (! b))".
    EXPECT_EQ(shape(m->Path[4]->Condition), "(&& (== a based constant 1'b1) (! b))");
    EXPECT_TRUE(m->Path[5]->IfNoneFlag);
    // In `(posedge clk => (q +: a))`, the edge sits on the input terminal. The `+:` gives
    // DataPolarity, and `a` becomes the Data term.
    Tn_VerilogPath* edge = m->Path[6];
    EXPECT_EQ(edge->Input[0]->Edge, Posedge);
    EXPECT_EQ(edge->DataPolarity, PositivePolarity);
    ASSERT_NE(edge->Data.get(), nullptr);
    EXPECT_TRUE(edge->Data->isA(PathTerm));
    EXPECT_EQ(m->PulseControl.size(), 4u);
    EXPECT_EQ(m->PulseControl[1]->PulseControlType, PulseStyleOnDetect);
    // `pulsestyle_ondetect q, r` is one control that lists both outputs.
    EXPECT_EQ(m->PulseControl[1]->Output.size(), 2u);
    EXPECT_EQ(m->PulseControl[3]->PulseControlType, NoShowCancelled);
}

TEST_F(ParserSpecify, PathDelayCounts) {
    result = parse(
        "module m(input a, output q);\n"
        "specify\n"
        "(a => q) = (1, 2, 3, 4);\n"
        "(a => q) = (1, 2, 3, 4, 5);\n"
        "(a => q) = 1, 2;\n"
        "endspecify\n"
        "endmodule\n");
    EXPECT_EQ(errors(), (Texts{loc(3) + "Found 4 path delay values, must have 1, 2, 3, 6 or 12 values",
                               loc(4) + "Found 5 path delay values, must have 1, 2, 3, 6 or 12 values"}));
}

TEST_F(ParserSpecify, TimingChecks) {
    Tn_VerilogModule* m = clean(
        "module m(input clk, d, en, rst, output q);\n"
        "reg nt; wire dclk, dd;\n"
        "specify\n"
        "  $setup(d, posedge clk &&& en, 1.0, nt);\n"
        "  $hold(posedge clk, d, 0.5);\n"
        "  $setuphold(posedge clk, negedge d, 1, 2, nt, , , dclk, dd);\n"
        "  $recovery(posedge rst, posedge clk, 3);\n"
        "  $removal(posedge rst, posedge clk, 3, nt);\n"
        "  $recrem(posedge rst, posedge clk, 1, 2);\n"
        "  $skew(posedge clk, posedge d, 1);\n"
        "  $timeskew(posedge clk, posedge d, 1, nt, 1, 0);\n"
        "  $fullskew(posedge clk, negedge d, 1, 2);\n"
        "  $period(edge [01, x1] clk, 10, nt);\n"
        "  $width(negedge clk, 5, 1, nt);\n"
        "  $nochange(posedge clk, d, 0, 1);\n"
        "endspecify\n"
        "endmodule\n");
    ASSERT_NE(m, nullptr);
    ASSERT_EQ(m->Tchk.size(), 12u);
    Tn_VerilogTchk* setup = m->Tchk[0];
    EXPECT_EQ(setup->TchkType, Tn_Verilog::Setup);
    // $setup names the data event first.
    EXPECT_EQ(shape(setup->Data->Expression), "d");
    EXPECT_EQ(setup->Reference->Edge, Posedge);
    // The `&&& en` condition is attached to the reference event it follows, not to the check as a
    // whole.
    EXPECT_EQ(shape(setup->Reference->Condition), "en");
    EXPECT_EQ(shape(setup->Notifier), "nt");
    EXPECT_EQ(static_cast<Tn_VerilogListOp*>(setup->Delay.get())->Operand.size(), 1u);
    EXPECT_EQ(m->Tchk[1]->TchkType, Hold);
    EXPECT_EQ(m->Tchk[1]->Reference->Edge, Posedge);
    // $hold written without a notifier leaves Notifier null rather than holding an empty node.
    EXPECT_EQ(m->Tchk[1]->Notifier.get(), nullptr);
    Tn_VerilogTchk* sh = m->Tchk[2];
    EXPECT_EQ(sh->TchkType, SetupHold);
    EXPECT_EQ(static_cast<Tn_VerilogListOp*>(sh->Delay.get())->Operand.size(), 2u);
    EXPECT_EQ(sh->Data->Edge, Negedge);
    // After the notifier, $setuphold keeps its remaining arguments in Expression: two empty ones
    // and then dclk and dd, which makes four. The empty arguments are NullOp nodes that keep their
    // positions.
    ASSERT_EQ(sh->Expression.size(), 4u);
    EXPECT_TRUE(sh->Expression[0]->isA(NullOp));
    EXPECT_EQ(shape(sh->Expression[3]), "dd");
    // For $timeskew, the two arguments after the notifier, 1 and 0, are the extra expressions.
    EXPECT_EQ(m->Tchk[7]->Expression.size(), 2u);
    Tn_VerilogTchk* period = m->Tchk[9];
    EXPECT_EQ(period->TchkType, Period);
    // $period has no data event; only Reference is filled.
    EXPECT_EQ(period->Data.get(), nullptr);
    EXPECT_EQ(period->Reference->Edge, Edge);
    // `edge [01, x1]` gives an Edge reference. Its two descriptors set bits 0 and 5 of
    // EdgeDescriptors.
    EXPECT_EQ(period->Reference->EdgeDescriptors, (1u << 0) | (1u << 5));
    Tn_VerilogTchk* width = m->Tchk[10];
    EXPECT_EQ(width->TchkType, Width);
    ASSERT_EQ(width->Expression.size(), 1u);
    // In `$width(negedge clk, 5, 1, nt)`, 5 is the limit in Delay, the threshold 1 goes to
    // Expression, and nt is the notifier.
    EXPECT_EQ(shape(width->Expression[0]), "1");
    EXPECT_EQ(shape(width->Notifier), "nt");
    // $nochange keeps both offsets, 0 and 1, as its two Delay operands.
    EXPECT_EQ(static_cast<Tn_VerilogListOp*>(m->Tchk[11]->Delay.get())->Operand.size(), 2u);
}

// Cell libraries written for back-annotation give specparams and
// timing-check limits as min:typ:max; the value in force follows the run's
// delay selection.
TEST_F(ParserSpecify, MinTypMaxSpecparamsAndLimits) {
    const std::string source =
        "module m(input clk, d, output q);\n"
        "specparam tRISE = 0.25:0.5:0.75, tFALL = 2;\n"
        "reg n; wire dclk, dd;\n"
        "specify\n"
        "  specparam [7:0] tF = 1:2:3;\n"
        "  $setup(d, posedge clk, 0:0:0);\n"
        "  $setuphold(posedge clk, d, 1:2:3, 4:5:6, n, , , dclk, dd);\n"
        "  $width(negedge clk, tF:tF:tF + 1, 0, n);\n"
        "  (clk => q) = tRISE;\n"
        "endspecify\n"
        "endmodule\n";
    // Each selection pairs a delay option with the values expected under it. The null option runs
    // with no option and must match +typdelays.
    struct Selection {
        const char* option;
        const char* rise;
        const char* f;
        const char* setup;
        const char* hold;
    } selections[] = {{"+mindelays", "real 0.25", "8 u 00000001 1", "1", "4"},
                      {"+typdelays", "real 0.5", "8 u 00000010 2", "2", "5"},
                      {"+maxdelays", "real 0.75", "8 u 00000011 3", "3", "6"},
                      {nullptr, "real 0.5", "8 u 00000010 2", "2", "5"}};
    for (const Selection& sel : selections) {
        SCOPED_TRACE(sel.option ? sel.option : "default");
        // The option is passed to clean as an extra argument; with no option an empty list is
        // passed.
        Tn_VerilogModule* m = clean(source, sel.option ? Texts{sel.option} : Texts{});
        ASSERT_NE(m, nullptr);
        ASSERT_EQ(m->SpecParam.size(), 3u);
        // The tree holds what the source says ...
        Tn_VerilogMinTypMaxOp* rise = Tn_VerilogNode::cast<Tn_VerilogMinTypMaxOp>(m->SpecParam[0]->Expr.get());
        ASSERT_NE(rise, nullptr);
        EXPECT_TRUE(rise->MinOperand->isA(RealConst));
        // The max operand still reads 0.75 under every option, so selection never rewrites the
        // tree.
        EXPECT_EQ(Tn_VerilogValue::evalText(rise->MaxOperand->value()).str(), "real 0.75");
        EXPECT_TRUE(m->SpecParam[2]->Expr->isA(MinTypMaxOp));
        // ... and the value is the selected one.
        EXPECT_EQ(Tn_VerilogValue::evalText(m->SpecParam[0]->value()).str(), sel.rise);
        // tFALL = 2 has no min:typ:max, so it evaluates to the same 32-bit signed 2 under every
        // option.
        EXPECT_EQ(Tn_VerilogValue::evalText(m->SpecParam[1]->value()).str(), "32 s 00000000000000000000000000000010 2");
        // tF is declared [7:0], so its selected value is 8 bits wide and unsigned: 1, 2 or 3.
        EXPECT_EQ(Tn_VerilogValue::evalText(m->SpecParam[2]->value()).str(), sel.f);
        // The selection is read back from a specparam and reused to pick timing-check limits. A
        // value of 2 picks the max operand, as the tF check below shows.
        const int32_t selection = m->SpecParam[0]->delaySelection();
        auto limit = [&](size_t check, size_t i) {
            Tn_VerilogListOp* limits = static_cast<Tn_VerilogListOp*>(m->Tchk[check]->Delay.get());
            EXPECT_TRUE(limits->Operand[i]->isA(MinTypMaxOp));
            // selectDelay returns the operand for the selection, and shape prints it.
            return shape(Tn_VerilogMinTypMaxOp::selectDelay(limits->Operand[i], selection));
        };
        // `0:0:0` prints "0" whatever the selection.
        EXPECT_EQ(limit(0, 0), "0");
        EXPECT_EQ(limit(1, 0), sel.setup);
        EXPECT_EQ(limit(1, 1), sel.hold);
        // The two empty arguments still occupy Expression[0] and [1], so dclk is found at index 2.
        EXPECT_EQ(shape(m->Tchk[1]->Expression[2]), "dclk");
        // `tF:tF:tF + 1` gives "tF" for min and typ. Only selection 2 takes the max operand "(+ tF
        // 1)".
        EXPECT_EQ(limit(2, 0), std::string(selection == 2 ? "(+ tF 1)" : "tF"));
    }
    // An expression that is no min:typ:max stands for itself.
    Tn_VerilogModule* m = clean(source);
    // Passing a non-min:typ:max expression returns the very same node, checked by pointer.
    EXPECT_EQ(Tn_VerilogMinTypMaxOp::selectDelay(m->SpecParam[1]->Expr, 2), m->SpecParam[1]->Expr.get());
}

TEST_F(ParserSpecify, MinTypMaxNearMisses) {
    const char* bad[] = {"specparam tRISE = 0.3:0.4;", "specify specparam t = 1:2:; endspecify",
                         "specify $setup(d, posedge clk, 0:0); endspecify",
                         "specify $setup(1:2:3, posedge clk, 1); endspecify",
                         "specify $hold(posedge clk, d, 1, 1:2:3); endspecify",
                         "specify $setuphold(posedge clk, d, 1, 2, n, , , 1:2:3); endspecify"};
    for (const char* text : bad) {
        result = parse(std::string("module m(input clk, d);\nreg n;\n") + text + "\nendmodule\n");
        ASSERT_EQ(errors().size(), 1u) << text;
        EXPECT_EQ(errors()[0].substr(0, loc(3).size()), loc(3)) << text;
    }
    // The message names the argument by its position, counting from 1, and the system task by its
    // name.
    result = parse("module m(input clk, d); specify $setup(1:2:3, posedge clk, 1); endspecify endmodule\n");
    EXPECT_EQ(errors(), Texts{loc(1) + "argument 1 of $setup cannot be a min:typ:max expression"});
    // In a parameter (not a specparam) min:typ:max stays what it was: no value.
    Tn_VerilogModule* m = clean("module m; parameter P = (1:2:3); endmodule\n", {"+maxdelays"});
    ASSERT_NE(m, nullptr);
    EXPECT_TRUE(m->Parameter[0]->value()->isNull());
}

TEST_F(ParserSpecify, MalformedTimingChecksAreSyntaxErrors) {
    // Each call has too few arguments, too many, an event in place of a limit, or an empty
    // reference. Each must give exactly one error, so parsing recovers after the bad call.
    for (const char* bad : {"$setup(d, clk);", "$hold(posedge clk, d, 1, n, x);", "$width(clk, posedge x);",
                            "$period(, 1);"}) {
        result = parse(std::string("module m; specify ") + bad + " endspecify endmodule\n");
        EXPECT_EQ(errors().size(), 1u) << bad;
    }
}

TEST_F(ParserSpecify, OtherSystemTasksAreSkippedWithAWarning) {
    // Only timing checks are understood. Any other system task in a specify block, with or without
    // arguments, gives a warning and is skipped, and the path after it is still parsed.
    result = parse(
        "module m(input a, output q);\n"
        "specify\n"
        "  $sdf_check(negedge a, (q), [1:0]);\n"
        "  $other;\n"
        "  (a => q) = 1;\n"
        "endspecify\n"
        "endmodule\n");
    EXPECT_EQ(errors(), Texts{});
    EXPECT_EQ(warnings(), (Texts{loc(3) + "Ignoring invalid system-task inside specify block",
                                 loc(4) + "Ignoring invalid system-task inside specify block"}));
    EXPECT_EQ(result.module("m")->Path.size(), 1u);
}

}  // namespace
