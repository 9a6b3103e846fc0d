// Statements and timing controls as the parser builds them.
#include <gtest/gtest.h>

#include "tests/support/parse.h"
#include "verilog/model/tn_verilogexpressions.h"
#include "verilog/model/tn_verilogscopes.h"
#include "verilog/model/tn_verilogstatements.h"

namespace {

using namespace Tn_Verilog;

// Checks that the parser turns Verilog statement text into the expected statement nodes, timing
// controls and block scopes. The fixture wraps one statement in a module with a single initial
// process, passes it through clean, and hands back that process's statement. The template as<T>
// casts that statement to the node type a test expects. Larger tests build whole modules with
// clean and walk Process[0]->Statement themselves. Tests about bad input call parse, store the
// result in result, and compare errors() with the expected messages.
class ParserStatements : public ParseTest {
protected:
    // The statement of the one initial process of "module m; <decls> initial <text> endmodule".
    Tn_VerilogStatement* statement(const std::string& text, const std::string& decls = "reg a, b, c; event e;") {
        Tn_VerilogModule* m = clean("module m;\n" + decls + "\ninitial\n" + text + "\nendmodule\n");
        // A missing module or a module with no process gives nullptr, so the caller's ASSERT_NE
        // stops the test before anything is dereferenced.
        if (!m || m->Process.empty()) return nullptr;
        return m->Process.back()->Statement;
    }
    template <class T>
    T* as(const std::string& text) {
        // The cast gives null when the statement is not a T. EXPECT rather than ASSERT records the
        // failure with the source text and still returns, so the caller decides whether to stop.
        T* s = Tn_VerilogNode::cast<T>(statement(text));
        EXPECT_NE(s, nullptr) << text;
        return s;
    }
};

TEST_F(ParserStatements, Assignments) {
    Tn_VerilogBlockingAssign* b = as<Tn_VerilogBlockingAssign>("a = b & c;");
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(shape(b->Target), "a");
    EXPECT_EQ(shape(b->Source), "(& b c)");
    // A plain blocking assignment carries no timing control at all.
    EXPECT_EQ(b->TimingControl.get(), nullptr);
    Tn_VerilogNonBlockingAssign* nb = as<Tn_VerilogNonBlockingAssign>("{a, b} <= #2 c;");
    ASSERT_NE(nb, nullptr);
    EXPECT_TRUE(nb->Target->isA(ConcatOp));
    Tn_VerilogDelayControl* d = Tn_VerilogNode::cast<Tn_VerilogDelayControl>(nb->TimingControl.get());
    ASSERT_NE(d, nullptr);
    // An intra-assignment delay has no statement of its own; the assignment owns both the delay
    // and the source.
    EXPECT_EQ(d->Statement.get(), nullptr);
    Tn_VerilogBlockingAssign* ev = as<Tn_VerilogBlockingAssign>("a = @(posedge b) c;");
    ASSERT_NE(ev, nullptr);
    EXPECT_TRUE(ev->TimingControl->isA(EventControl));
    // A repeat control keeps its count and its edge event as separate children.
    Tn_VerilogBlockingAssign* rep = as<Tn_VerilogBlockingAssign>("a = repeat (3) @(negedge b) c;");
    ASSERT_NE(rep, nullptr);
    Tn_VerilogRepeatControl* r = Tn_VerilogNode::cast<Tn_VerilogRepeatControl>(rep->TimingControl.get());
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(shape(r->Count), "3");
    EXPECT_TRUE(r->Event->isA(UnaryEventOp));
    // Procedural continuous assignments each parse to their own node type rather than to a
    // blocking assignment.
    EXPECT_NE(as<Tn_VerilogAssign>("assign a = b;"), nullptr);
    EXPECT_NE(as<Tn_VerilogForce>("force a = b;"), nullptr);
    EXPECT_NE(as<Tn_VerilogDeassign>("deassign a;"), nullptr);
    EXPECT_NE(as<Tn_VerilogRelease>("release a;"), nullptr);
}

TEST_F(ParserStatements, IfChainsAndCases) {
    // Each "else if" nests as the FalseStatement of the previous if, and the lone ";" after "if
    // (c)" becomes a NullStatement.
    Tn_VerilogIf* i = as<Tn_VerilogIf>("if (a) b = 1; else if (b) c = 1; else if (c) ; else a = 0;");
    ASSERT_NE(i, nullptr);
    Tn_VerilogIf* i2 = Tn_VerilogNode::cast<Tn_VerilogIf>(i->FalseStatement.get());
    ASSERT_NE(i2, nullptr);
    Tn_VerilogIf* i3 = Tn_VerilogNode::cast<Tn_VerilogIf>(i2->FalseStatement.get());
    ASSERT_NE(i3, nullptr);
    EXPECT_TRUE(i3->TrueStatement->isA(NullStatement));
    EXPECT_TRUE(i3->FalseStatement->isA(BlockingAssign));
    // The else belongs to the nearest if.
    Tn_VerilogIf* outer = as<Tn_VerilogIf>("if (a) if (b) c = 1; else c = 0;");
    ASSERT_NE(outer, nullptr);
    EXPECT_EQ(outer->FalseStatement.get(), nullptr);
    // With no else of its own, the outer if has a null FalseStatement, while the inner if holds
    // the else branch.
    EXPECT_NE(Tn_VerilogNode::cast<Tn_VerilogIf>(outer->TrueStatement.get())->FalseStatement.get(), nullptr);

    // "1'b0, 1'b1:" gives one item with two expressions. "default" without a colon still counts as
    // an item and has an empty expression list, so there are 2 items.
    Tn_VerilogCase* c = as<Tn_VerilogCase>("casez (a) 1'b0, 1'b1: b = 1; default c = 0; endcase");
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->CaseType, CaseZ);
    ASSERT_EQ(c->CaseItem.size(), 2u);
    EXPECT_EQ(c->CaseItem[0]->Expression.size(), 2u);
    EXPECT_TRUE(c->CaseItem[1]->Expression.empty());
    EXPECT_EQ(as<Tn_VerilogCase>("casex (a) default: ; endcase")->CaseType, CaseX);
    EXPECT_EQ(as<Tn_VerilogCase>("case (a) 0: ; endcase")->CaseType, PlainCase);
}

TEST_F(ParserStatements, LoopsAndWait) {
    Tn_VerilogFor* f = as<Tn_VerilogFor>("for (a = 0; a < 4; a = a + 1) b = a;");
    ASSERT_NE(f, nullptr);
    // The initializer and incrementor are stored as assignment statements, and the condition as an
    // expression.
    EXPECT_TRUE(f->Initializer->isA(BlockingAssign));
    EXPECT_EQ(shape(f->Condition), "(< a 4)");
    EXPECT_TRUE(f->Incrementor->isA(BlockingAssign));
    EXPECT_TRUE(f->Statement->isA(BlockingAssign));
    EXPECT_NE(as<Tn_VerilogWhile>("while (a) a = a - 1;"), nullptr);
    EXPECT_NE(as<Tn_VerilogRepeat>("repeat (4) a = ~a;"), nullptr);
    EXPECT_NE(as<Tn_VerilogForever>("forever #5 a = ~a;"), nullptr);
    Tn_VerilogWait* w = as<Tn_VerilogWait>("wait (a) ;");
    ASSERT_NE(w, nullptr);
    // "wait (a) ;" still gets a statement child, a NullStatement, not null.
    EXPECT_TRUE(w->Statement->isA(NullStatement));
}

TEST_F(ParserStatements, BlocksAndNamedBlocks) {
    Tn_VerilogModule* m = clean(
        "module m;\n"
        "initial begin : outer\n"
        "  integer i; reg [3:0] r; parameter P = 2;\n"
        "  fork : inner\n"
        "    reg x;\n"
        "    x = 1;\n"
        "    disable outer;\n"
        "  join\n"
        "  begin r = P; end\n"
        "end\n"
        "endmodule\n");
    ASSERT_NE(m, nullptr);
    Tn_VerilogNamedBlockStatement* s = Tn_VerilogNode::cast<Tn_VerilogNamedBlockStatement>(m->Process[0]->Statement.get());
    ASSERT_NE(s, nullptr);
    // Name is read through str() twice to get a std::string to compare.
    EXPECT_EQ(s->Name.str().str(), "outer");
    // The block is a scope of the module; the statement refers to it.
    ASSERT_EQ(m->Block.size(), 1u);
    // Only the named outer block is a direct scope of the module, and the named fork is its only
    // child scope. The unnamed begin adds no Block.
    Tn_VerilogBlock* outer = m->Block[0];
    EXPECT_EQ(s->Block.get(), outer);
    EXPECT_EQ(outer->BlockType, SequentialBlock);
    EXPECT_EQ(outer->Parent.get(), m);
    // integer i and reg r both count as variables, giving 2. The parameter is kept apart, and no
    // declaration counts as a statement.
    EXPECT_EQ(outer->Variable.size(), 2u);
    EXPECT_EQ(outer->Parameter.size(), 1u);
    // The outer block's two statements are the fork and the unnamed begin.
    ASSERT_EQ(outer->Statement.size(), 2u);
    ASSERT_EQ(outer->Block.size(), 1u);
    Tn_VerilogBlock* inner = outer->Block[0];
    EXPECT_EQ(inner->BlockType, ParallelBlock);
    EXPECT_EQ(inner->Statement.size(), 2u);
    EXPECT_TRUE(inner->Statement[1]->isA(Disable));
    // An unnamed begin becomes a BlockStatement that holds its statements directly, with no scope.
    Tn_VerilogBlockStatement* plain = Tn_VerilogNode::cast<Tn_VerilogBlockStatement>(outer->Statement[1]);
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->Statement.size(), 1u);
}

TEST_F(ParserStatements, TimingControls) {
    Tn_VerilogDelayControl* d = as<Tn_VerilogDelayControl>("#(1:2:3) a = 1;");
    ASSERT_NE(d, nullptr);
    // A parenthesized min:typ:max value is kept as one MinTypMaxOp delay.
    EXPECT_TRUE(d->Delay->isA(MinTypMaxOp));
    // A delay at the start of a statement owns the statement that follows it, unlike the
    // intra-assignment delay above.
    EXPECT_TRUE(d->Statement->isA(BlockingAssign));
    Tn_VerilogEventControl* e = as<Tn_VerilogEventControl>("@(posedge a or negedge b, c) ;");
    ASSERT_NE(e, nullptr);
    // Both "or" and "," join the events into one flat EventOrOp with 3 operands. The bare "c"
    // stays a SimpleName with no edge.
    Tn_VerilogEventOrOp* o = Tn_VerilogNode::cast<Tn_VerilogEventOrOp>(e->Event.get());
    ASSERT_NE(o, nullptr);
    ASSERT_EQ(o->Operand.size(), 3u);
    EXPECT_EQ(Tn_VerilogNode::cast<Tn_VerilogUnaryEventOp>(o->Operand[0])->OpType, PosedgeOp);
    EXPECT_EQ(Tn_VerilogNode::cast<Tn_VerilogUnaryEventOp>(o->Operand[1])->OpType, NegedgeOp);
    EXPECT_TRUE(o->Operand[2]->isA(SimpleName));
    EXPECT_TRUE(as<Tn_VerilogEventControl>("@e ;")->Event->isA(SimpleName));
    // A star, with or without parentheses, leaves the event list to elaboration.
    for (const char* star : {"@* a = b;", "@(*) a = b;", "@( * ) a = b;"}) {
        Tn_VerilogEventControl* s = as<Tn_VerilogEventControl>(star);
        ASSERT_NE(s, nullptr);
        // All three star spellings give an event control whose Event is null.
        EXPECT_EQ(s->Event.get(), nullptr) << star;
    }
    result = parse("module m; reg a; initial @() a = 1; endmodule\n");
    // "@()" is reported as an empty sensitivity list, yet the module is still built.
    EXPECT_EQ(errors(), Texts{loc(1) + "Empty sensitivity list"});
    ASSERT_NE(result.module("m"), nullptr);
}

// After "#" a decimal number is the delay; a base after it starts the value.
TEST_F(ParserStatements, ADelayFollowedByAnUnsizedBasedNumber) {
    // Each statement has a delay followed by an unsized based number, except the fourth. In the
    // fourth the delay leads the statement and the value "8 'hFF" is sized.
    Tn_VerilogModule* m = clean(
        "module m;\n"
        "reg [31:0] x; integer i;\n"
        "initial begin\n"
        "  x = #1 'h00010203;\n"
        "  i = # 9_7 'D 3;\n"
        "  x <= #2'b1;\n"
        "  #3 x = 8 'hFF + 4'sd1;\n"
        "  x = #(4) 'o7;\n"
        "end\n"
        "endmodule\n");
    ASSERT_NE(m, nullptr);
    Tn_VerilogBlockStatement* b = Tn_VerilogNode::cast<Tn_VerilogBlockStatement>(m->Process[0]->Statement.get());
    ASSERT_NE(b, nullptr);
    ASSERT_EQ(b->Statement.size(), 5u);
    struct Expected {
        const char* delay;
        const char* value;
    } expected[] = {{"1", "based constant 'h00010203"},
                    {"97", "based constant 'd3"},
                    {"2", "based constant 'b00000000000000000000000000000001"},
                    {"3", "(+ based constant 8'hff based constant 4'sd1)"},
                    {"4", "based constant 'o00000000007"}};
    for (size_t i = 0; i < 5; ++i) {
        Tn_VerilogStatement* s = b->Statement[i];
        // Only statement 3, "#3 x = ...", leads with a delay, so its value sits in the delay's
        // child assignment.
        if (Tn_VerilogDelayControl* d = Tn_VerilogNode::cast<Tn_VerilogDelayControl>(s)) {
            EXPECT_EQ(shape(d->Delay), expected[i].delay);
            s = d->Statement;
            ASSERT_NE(s, nullptr);
            EXPECT_EQ(shape(static_cast<Tn_VerilogBlockingAssign*>(s)->Source), expected[i].value);
            continue;
        }
        // Both the blocking and the nonblocking forms are expected to cast to TimedAssign, which
        // exposes TimingControl and Source.
        Tn_VerilogTimedAssign* a = Tn_VerilogNode::cast<Tn_VerilogTimedAssign>(s);
        ASSERT_NE(a, nullptr) << i;
        Tn_VerilogDelayControl* d = Tn_VerilogNode::cast<Tn_VerilogDelayControl>(a->TimingControl.get());
        ASSERT_NE(d, nullptr) << i;
        EXPECT_EQ(shape(d->Delay), expected[i].delay) << i;
        EXPECT_EQ(shape(a->Source), expected[i].value) << i;
    }
    // Near misses: a sized number is no delay value, digits of the wrong base stay errors.
    result = parse("module m; reg [7:0] x; initial #4'd5 x = 1; endmodule\n");
    EXPECT_EQ(errors().size(), 1u);
    result = parse("module m; integer i; initial i = # 9_7 'D x3; endmodule\n");
    // The base 'D is still read as part of the value, so the digits "x3" are checked as decimal
    // and rejected.
    EXPECT_EQ(errors(), Texts{loc(1) + "Illegal digit(s) in decimal constant 'x3'"});
}

TEST_F(ParserStatements, CallsAndTriggers) {
    Tn_VerilogModule* m = clean(
        "module m;\n"
        "event e;\n"
        "task t; input a, b; ; endtask\n"
        "initial begin\n"
        "  t(1, 2);\n"
        "  top.u.t(3, 4);\n"
        "  t;\n"
        "  $display(\"%d\", 1);\n"
        "  $stop;\n"
        "  -> e;\n"
        "end\n"
        "endmodule\n");
    ASSERT_NE(m, nullptr);
    Tn_VerilogBlockStatement* b = Tn_VerilogNode::cast<Tn_VerilogBlockStatement>(m->Process[0]->Statement.get());
    // Six statements come out, one for each line between begin and end. The $stop call at index 4
    // is only counted.
    ASSERT_EQ(b->Statement.size(), 6u);
    Tn_VerilogUserTaskCall* t = Tn_VerilogNode::cast<Tn_VerilogUserTaskCall>(b->Statement[0]);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->Param.size(), 2u);
    // The hierarchical name top.u.t is kept as a SelectedName.
    EXPECT_TRUE(Tn_VerilogNode::cast<Tn_VerilogUserTaskCall>(b->Statement[1])->Name->isA(SelectedName));
    // A task called without parentheses gets an empty parameter list.
    EXPECT_TRUE(Tn_VerilogNode::cast<Tn_VerilogUserTaskCall>(b->Statement[2])->Param.empty());
    Tn_VerilogSystemTaskCall* s = Tn_VerilogNode::cast<Tn_VerilogSystemTaskCall>(b->Statement[3]);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->Name.str().str(), "$display");
    // The format string counts as one of the two parameters.
    EXPECT_EQ(s->Param.size(), 2u);
    EXPECT_TRUE(b->Statement[5]->isA(EventTrigger));
    // A select is no task.
    result = parse("module m; reg [1:0] r; initial r[0]; endmodule\n");
    EXPECT_EQ(errors().size(), 1u);
}

TEST_F(ParserStatements, StatementAttributes) {
    Tn_VerilogStatement* s = statement("(* parallel_case *) case (a) default: ; endcase");
    ASSERT_NE(s, nullptr);
    ASSERT_NE(s->Attributes(), nullptr);
    // The attribute in front of the case attaches to the case statement itself.
    EXPECT_EQ(s->Attributes()->Attribute[0]->Name.str().str(), "parallel_case");
}

TEST_F(ParserStatements, DumpOfAStatement) {
    Tn_VerilogStatement* s = statement("if (a) b = 1'b1;");
    ASSERT_NE(s, nullptr);
    const std::string d = dumpOf(s);
    EXPECT_NE(d.find("Node:Tn_VerilogIf = "), std::string::npos) << d;
    EXPECT_NE(d.find("  Location = " + (dir / "t.v") + ":4\n"), std::string::npos) << d;
    EXPECT_NE(d.find("  Condition:Tn_VerilogSimpleName = "), std::string::npos) << d;
    EXPECT_NE(d.find("    Name:Port_String = \"a\""), std::string::npos) << d;
    EXPECT_NE(d.find("  TrueStatement:Tn_VerilogBlockingAssign = "), std::string::npos) << d;
    EXPECT_NE(d.find("    Source:Tn_VerilogVectorConst = "), std::string::npos) << d;
    // A missing else prints as nil, under the base statement type.
    EXPECT_NE(d.find("  FalseStatement:Tn_VerilogStatement = nil"), std::string::npos) << d;
}

}  // namespace
