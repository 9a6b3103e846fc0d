// Navigation of processes, statements, expressions, primitives, UDPs,
// specify items and generate statements: each relation walked on a design
// that has it, with what it reaches.
#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <unordered_set>

#include "access/tn_vpibase.h"
#include "access/tn_vpinodehandle.h"
#include "tests/support/parsercorpus.h"
#include "tests/support/vpi.h"
#include "verilog/model/tn_verilogdesign.h"
#include "verilog/model/tn_verilognodes.h"

namespace {

// What a handle stands for: its node class, then the full name of a
// declaration or the text of an operand ("Name name 'd'"); "null" for none.
std::string what(const Tn_VpiHandlePtr& h) {
    // A null handle is a normal answer for a missing one-to-one relation, so it gets a printable
    // name; oneWhat can then compare an absent result as a string instead of dereferencing it.
    if (!h) return "null";
    // A handle that is not a node handle makes dynamic_cast yield null, so it is named rather than
    // dereferenced below.
    const Tn_VpiNodeHandle* nh = dynamic_cast<const Tn_VpiNodeHandle*>(h.get());
    if (!nh) return "not a node";
    Tn_VerilogNode* n = nh->node();
    // The text always starts with the node class name; a node that is neither a declaration nor an
    // operand stays just that name, e.g. "NamedBlockStatement" or "Case".
    std::string s = Tn_Verilog::nodeTypeName(n->nodeType());
    // Declarations are tried before operands, so the full path wins if a node casts to both. An
    // operand gives its own description, e.g. the name d prints as "SimpleName name 'd'".
    if (Tn_VerilogDeclaration* d = Tn_VerilogNode::cast<Tn_VerilogDeclaration>(n))
        s += std::string(" ") + d->fullPath().c_str();
    else if (Tn_VerilogOperand* o = Tn_VerilogNode::cast<Tn_VerilogOperand>(n))
        s += std::string(" ") + o->describe().c_str();
    return s;
}

// Walks relations on one compiled design and records the error they leave.
class Walk {
public:
    // Holds a reference only: the VpiDesign must outlive the Walk, and every check reads that
    // design's shared error record.
    explicit Walk(VpiDesign& d) : d_(d) {}
    // The one-to-one relation; the error record must stay clear.
    Tn_VpiHandlePtr one(const Tn_VpiHandlePtr& h, int32_t type) {
        // The relation number comes first, the object second. The error is read right after the
        // call so it belongs to this request. EXPECT rather than ASSERT lets the test go on and
        // still get r.
        Tn_VpiHandlePtr r = d_.vpi().handle(type, h);
        EXPECT_EQ(d_.error(), "") << "handle " << type << " of " << what(h);
        return r;
    }
    // Composes one and what, so a missing object compares as "null" rather than failing.
    std::string oneWhat(const Tn_VpiHandlePtr& h, int32_t type) { return what(one(h, type)); }
    // The one-to-many relation, element by element; the error record must stay clear.
    std::vector<Tn_VpiHandlePtr> many(const Tn_VpiHandlePtr& h, int32_t type) {
        // Elements are kept in scan order; the tests index them by position in the source (first
        // case item, second process ...).
        std::vector<Tn_VpiHandlePtr> out;
        Tn_VpiIteratorPtr it = d_.vpi().iterate(type, h);
        // Checked before any scan, so a failing iterate is reported even when the loop below finds
        // nothing.
        EXPECT_EQ(d_.error(), "") << "iterate " << type << " of " << what(h);
        while (Tn_VpiHandlePtr e = d_.vpi().scan(it)) out.push_back(e);
        // An exhausted iterator must keep answering null when scanned again, not restart or fault.
        EXPECT_FALSE(d_.vpi().scan(it));
        // An empty vector is a valid result, e.g. the ranges of a scalar or the expressions of a
        // default case item.
        return out;
    }
    // Same order as many, one what() text per element, ready to compare with a Texts literal.
    std::vector<std::string> manyWhat(const Tn_VpiHandlePtr& h, int32_t type) {
        std::vector<std::string> out;
        for (const Tn_VpiHandlePtr& e : many(h, type)) out.push_back(what(e));
        return out;
    }
    // The error a relation the object lacks leaves.
    std::string oneFails(const Tn_VpiHandlePtr& h, int32_t type) {
        // The handle must be null and the error record must be set. The caller compares the
        // returned text, e.g. "Tn_Vpi::handle: No such object".
        EXPECT_FALSE(d_.vpi().handle(type, h));
        return d_.error();
    }
    std::string manyFails(const Tn_VpiHandlePtr& h, int32_t type) {
        // The error is read before scanning so a later scan cannot overwrite it.
        Tn_VpiIteratorPtr it = d_.vpi().iterate(type, h);
        std::string e = d_.error();
        // A lacking relation is still expected to give an iterator, one that scans nothing.
        EXPECT_TRUE(it);
        EXPECT_FALSE(d_.vpi().scan(it));
        return e;
    }
    // The object class comes from the vpiType integer property, the value compared with vpiAlways,
    // vpiCase and so on.
    int32_t type(const Tn_VpiHandlePtr& h) { return d_.vpi().get_int(vpiType, h); }
    // Reads vpiFullName through the design's string helper, giving e.g. "top.blk" for the named
    // block.
    std::string fullName(const Tn_VpiHandlePtr& h) { return d_.str(vpiFullName, h); }

private:
    VpiDesign& d_;
};

// Lists of what() texts, so whole relation results compare in one EXPECT_EQ.
typedef std::vector<std::string> Texts;

// The caller must pass a non-null node handle. Any other handle makes the reference dynamic_cast
// throw std::bad_cast, and a null handle is dereferenced.
Tn_VerilogNode* nodeOf(const Tn_VpiHandlePtr& h) { return dynamic_cast<const Tn_VpiNodeHandle&>(*h).node(); }

// A range as written, "[msb:lsb]", for ranges of constant bounds.
std::string rangeText(const Tn_VpiHandlePtr& h) {
    // The check below relies on cast giving null for a node of another class, which prints "not a
    // range".
    Tn_VerilogRange* r = Tn_VerilogNode::cast<Tn_VerilogRange>(nodeOf(h));
    if (!r) return "not a range";
    // Only integer constants print their value; any other bound prints "?", so a bound like N-1
    // would read "[?:0]".
    auto bound = [](Tn_VerilogExpression* e) {
        Tn_VerilogIntegerConst* c = Tn_VerilogNode::cast<Tn_VerilogIntegerConst>(e);
        return c ? std::to_string(c->Value) : std::string("?");
    };
    // Msb first as written: reg [7:0] gives "[7:0]" and mem [0:3] gives "[0:3]".
    return "[" + bound(r->Msb) + ":" + bound(r->Lsb) + "]";
}

// The module a module handle stands for (an instance's module copy).
Tn_VerilogModule& moduleOf(const Tn_VpiHandlePtr& h) {
    // A handle on an instance is followed through its Module field to the module copy that holds
    // the items the tests inspect.
    Tn_VerilogNode* n = nodeOf(h);
    if (Tn_VerilogModuleInstance* i = Tn_VerilogNode::cast<Tn_VerilogModuleInstance>(n)) n = i->Module;
    Tn_VerilogModule* m = Tn_VerilogNode::cast<Tn_VerilogModule>(n);
    // Throwing makes a wrong handle fail the test loudly instead of dereferencing a null module.
    if (!m) throw std::runtime_error("not a module handle");
    // The reference points into the design, so it is only valid while the VpiDesign lives.
    return *m;
}

// A handle on an item of a module that the module's own relations present
// (paths, timing checks, generate statements), seen from the module.
Tn_VpiHandlePtr on(Tn_VerilogNode* item, Tn_VerilogModule& module) {
    // These items are taken from the module's node fields rather than reached by a relation, so
    // the handle is built directly on the node, with the module as its context.
    return Tn_VpiHandlePtr(new Tn_VpiNonOwnedNodeHandle(item, &module));
}

// The source has three processes: the always, the initial begin and the initial fork. The trailing
// numbers are source line numbers, so a vpiLineNo expectation can be read off them.
const char* kProcedural =
    "module top(input clk, input rst, input [7:0] d, output reg [7:0] q);\n"  // 1
    "  reg [7:0] mem [0:3];\n"                                               // 2
    "  reg [3:0] r;\n"                                                       // 3
    "  integer i;\n"                                                         // 4
    "  event ev;\n"                                                          // 5
    "  function [7:0] inc(input [7:0] x); inc = x + 1; endfunction\n"        // 6
    "  task t(input [7:0] a, output [3:0] b); b = a[3:0]; endtask\n"         // 7
    "  always @(posedge clk or negedge rst)\n"                               // 8
    "    if (!rst) q <= 0;\n"                                                // 9
    "    else begin : blk\n"                                                 // 10
    "      case (d[1:0])\n"                                                  // 11
    "        2'b00: q <= inc(d);\n"                                          // 12
    "        2'b01, 2'b10: q <= mem[d[1:0]];\n"                              // 13
    "        default: q <= {2{d[3 +: 4]}};\n"                                // 14
    "      endcase\n"                                                        // 15
    "    end\n"                                                              // 16
    "  initial begin\n"                                                      // 17
    "    for (i = 0; i < 4; i = i + 1) mem[i] = i;\n"                        // 18
    "    while (r < 3) r = r + 1;\n"                                         // 19
    "    repeat (2) @(posedge clk);\n"                                       // 20
    "    if (r == 3) -> ev;\n"                                               // 21
    "    forever #5 -> ev;\n"                                                // 22
    "  end\n"                                                                // 23
    "  initial fork\n"                                                       // 24
    "    wait (r == 3) disable blk;\n"                                       // 25
    "    t(d, r);\n"                                                         // 26
    "    $display(\"%d\", d);\n"                                             // 27
    "    assign r = 4'd1;\n"                                                 // 28
    "    deassign r;\n"                                                      // 29
    "    force q = 8'hff;\n"                                                 // 30
    "    release q;\n"                                                       // 31
    "    r = #3 d[3:0];\n"                                                   // 32
    "    r = @(posedge clk) 1;\n"                                            // 33
    "    r = repeat (2) @(negedge clk) 2;\n"                                 // 34
    "  join\n"                                                               // 35
    "endmodule\n";

}  // namespace

// Walks the always process down through its event control, if-else, assignment and named block,
// checking scopes and a failing relation on the way.
TEST(VpiCode, AlwaysWithEventControlIfElseAndNamedBlock) {
    VpiDesign d(kProcedural);
    // Every later test on this source assumes a clean compile; only this one asserts it.
    ASSERT_EQ(d.vpi().error_count(), 0);
    Walk w(d);
    Tn_VpiHandlePtr top = d.at("top");
    std::vector<Tn_VpiHandlePtr> procs = w.many(top, vpiProcess);
    // Processes come in source order: always, initial begin, initial fork.
    ASSERT_EQ(procs.size(), 3u);
    EXPECT_EQ(w.type(procs[0]), vpiAlways);

    // The always's one statement is the event control itself; the if-else hangs below it (see
    // ifs).
    Tn_VpiHandlePtr ctl = w.one(procs[0], vpiStmt);
    EXPECT_EQ(w.type(ctl), vpiEventControl);
    // "posedge clk or negedge rst" gives one EventOrOp whose two operands are the edge operations.
    Tn_VpiHandlePtr orOp = w.one(ctl, vpiCondition);
    EXPECT_EQ(what(orOp), "EventOrOp");
    std::vector<Tn_VpiHandlePtr> edges = w.many(orOp, vpiOperand);
    ASSERT_EQ(edges.size(), 2u);
    EXPECT_EQ(w.type(edges[0]), vpiOperation);
    EXPECT_EQ(w.manyWhat(edges[0], vpiOperand), Texts{"SimpleName name 'clk'"});
    EXPECT_EQ(w.manyWhat(edges[1], vpiOperand), Texts{"SimpleName name 'rst'"});
    // clk is a scalar input, so iterating its ranges gives nothing, and no error.
    EXPECT_TRUE(w.many(w.many(edges[0], vpiOperand)[0], vpiRange).empty());  // clk: scalar

    Tn_VpiHandlePtr ifs = w.one(ctl, vpiStmt);
    EXPECT_EQ(w.type(ifs), vpiIfElse);
    Tn_VpiHandlePtr cond = w.one(ifs, vpiCondition);
    // "!rst" is a unary operation whose only operand is the name rst.
    EXPECT_EQ(what(cond), "UnaryOp");
    EXPECT_EQ(w.manyWhat(cond, vpiOperand), Texts{"SimpleName name 'rst'"});
    Tn_VpiHandlePtr then = w.one(ifs, vpiStmt);
    EXPECT_EQ(w.type(then), vpiAssignment);
    EXPECT_EQ(w.oneWhat(then, vpiLhs), "SimpleName name 'q'");
    EXPECT_EQ(w.oneWhat(then, vpiRhs), "IntegerConst integer constant '0'");
    // A statement is seen in the scope it is written in.
    EXPECT_EQ(w.fullName(w.one(then, vpiScope)), "top");
    EXPECT_EQ(d.get(vpiLineNo, then), 9);
    // An if-else has no left-hand side, so this relation sets the error record.
    EXPECT_EQ(w.oneFails(ifs, vpiLhs), "Tn_Vpi::handle: No such object");

    // The else branch is a named block: it answers as its block, and what
    // is inside is seen in the block.
    Tn_VpiHandlePtr named = w.one(ifs, vpiElseStmt);
    // what() adds nothing after the class name, so this node was neither a declaration nor an
    // operand.
    EXPECT_EQ(what(named), "NamedBlockStatement");
    // The block statement is seen in top, while the case inside it is seen in top.blk (below).
    EXPECT_EQ(w.fullName(w.one(named, vpiScope)), "top");
    std::vector<Tn_VpiHandlePtr> inBlock = w.many(named, vpiStmt);
    ASSERT_EQ(inBlock.size(), 1u);
    EXPECT_EQ(w.type(inBlock[0]), vpiCase);
    // The scope of a statement in the block is the block as a named begin.
    Tn_VpiHandlePtr blk = w.one(inBlock[0], vpiScope);
    EXPECT_EQ(w.type(blk), vpiNamedBegin);
    EXPECT_EQ(w.fullName(blk), "top.blk");
    // The block itself, found by name, iterates the same statements.
    EXPECT_EQ(w.manyWhat(d.at("top.blk"), vpiStmt), Texts{"Case"});
    // Iterating operands on a block statement fails, and the iterator scans nothing.
    EXPECT_EQ(w.manyFails(named, vpiOperand), "Tn_Vpi::iterate: No such objects");
}

TEST(VpiCode, CaseItemsSelectsAndCalls) {
    VpiDesign d(kProcedural);
    Walk w(d);
    // Process 0 is the always block; it is used below only to show it lacks a condition.
    Tn_VpiHandlePtr always = w.many(d.at("top"), vpiProcess)[0];
    // The case is the block's only statement, reached through the block found by name.
    Tn_VpiHandlePtr caseStmt = w.many(d.at("top.blk"), vpiStmt)[0];

    Tn_VpiHandlePtr sel = w.one(caseStmt, vpiCondition);
    // d[1:0] is a part-select: parent d, left bound 1, right bound 0.
    EXPECT_EQ(w.type(sel), vpiPartSelect);
    EXPECT_EQ(w.oneWhat(sel, vpiParent), "SimpleName name 'd'");
    EXPECT_EQ(w.oneWhat(sel, vpiLeftRange), "IntegerConst integer constant '1'");
    EXPECT_EQ(w.oneWhat(sel, vpiRightRange), "IntegerConst integer constant '0'");

    std::vector<Tn_VpiHandlePtr> items = w.many(caseStmt, vpiCaseItem);
    // Three items, in order: 2'b00, the pair "2'b01, 2'b10", and default.
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(w.type(items[0]), vpiCaseItem);
    EXPECT_EQ(w.many(items[0], vpiExpr).size(), 1u);
    EXPECT_EQ(w.manyWhat(items[1], vpiExpr), (Texts{"VectorConst based constant 2'b01", "VectorConst based constant 2'b10"}));
    // A default item has no expressions, and iterating them is no error.
    EXPECT_TRUE(w.many(items[2], vpiExpr).empty());  // default

    // A user function call: the function (seen in its module) and the arguments.
    Tn_VpiHandlePtr call = w.one(w.one(items[0], vpiStmt), vpiRhs);
    EXPECT_EQ(w.type(call), vpiFuncCall);
    Tn_VpiHandlePtr inc = w.one(call, vpiFunction);
    EXPECT_EQ(w.type(inc), vpiFunction);
    EXPECT_EQ(w.fullName(inc), "top.inc");
    // The function is seen in the module that declares it.
    EXPECT_EQ(w.fullName(w.one(inc, vpiScope)), "top");
    EXPECT_EQ(w.manyWhat(call, vpiArgument), Texts{"SimpleName name 'd'"});
    // The function's body is seen in the function.
    Tn_VpiHandlePtr body = w.one(inc, vpiStmt);
    EXPECT_EQ(w.type(body), vpiAssignment);
    EXPECT_EQ(w.fullName(w.one(body, vpiScope)), "top.inc");
    // Operands of "x + 1" come in source order.
    EXPECT_EQ(w.manyWhat(w.one(body, vpiRhs), vpiOperand),
              (Texts{"SimpleName name 'x'", "IntegerConst integer constant '1'"}));

    // A word of a memory: its one index, all its indices, its array and the
    // array's ranges (the array's dimension, then the word's).
    Tn_VpiHandlePtr word = w.one(w.one(items[1], vpiStmt), vpiRhs);
    EXPECT_EQ(what(word), "WordSelect word-select of name 'mem'");
    // The single index is itself the part-select d[1:0].
    EXPECT_EQ(w.type(w.one(word, vpiIndex)), vpiPartSelect);
    EXPECT_EQ(w.many(word, vpiIndex).size(), 1u);
    Tn_VpiHandlePtr mem = w.one(word, vpiParent);
    EXPECT_EQ(what(mem), "SimpleName name 'mem'");
    // mem is "reg [7:0] mem [0:3]": the array dimension [0:3] comes first, then the word's [7:0],
    // the reverse of the order written.
    std::vector<Tn_VpiHandlePtr> ranges = w.many(mem, vpiRange);
    ASSERT_EQ(ranges.size(), 2u);
    EXPECT_EQ(w.type(ranges[0]), vpiRange);
    EXPECT_EQ(rangeText(ranges[0]), "[0:3]");
    EXPECT_EQ(rangeText(ranges[1]), "[7:0]");
    // d is declared "input [7:0]", so it iterates its one vector range.
    std::vector<Tn_VpiHandlePtr> dRange = w.many(w.one(sel, vpiParent), vpiRange);  // d: its vector range
    ASSERT_EQ(dRange.size(), 1u);
    EXPECT_EQ(rangeText(dRange[0]), "[7:0]");

    // A replication: the count, then the replicated; an indexed part-select.
    Tn_VpiHandlePtr rep = w.one(w.one(items[2], vpiStmt), vpiRhs);
    std::vector<Tn_VpiHandlePtr> ops = w.many(rep, vpiOperand);
    ASSERT_EQ(ops.size(), 2u);
    EXPECT_EQ(what(ops[0]), "IntegerConst integer constant '2'");
    // "d[3 +: 4]" is Tarn's own indexed part-select class: base 3 and width 4 instead of left and
    // right bounds.
    EXPECT_EQ(w.type(ops[1]), tnVpiIndexedPartSelect);
    EXPECT_EQ(w.oneWhat(ops[1], vpiParent), "SimpleName name 'd'");
    EXPECT_EQ(w.oneWhat(ops[1], tnVpiBaseExpr), "IntegerConst integer constant '3'");
    EXPECT_EQ(w.oneWhat(ops[1], tnVpiWidthExpr), "IntegerConst integer constant '4'");
    // So the left-range relation fails on it.
    EXPECT_EQ(w.oneFails(ops[1], vpiLeftRange), "Tn_Vpi::handle: No such object");
    // Relations a class lacks.
    EXPECT_EQ(w.manyFails(items[0], vpiCaseItem), "Tn_Vpi::iterate: No such objects");
    // A constant has no operands.
    EXPECT_EQ(w.manyFails(ops[0], vpiOperand), "Tn_Vpi::iterate: No such objects");
    // A function call has no task.
    EXPECT_EQ(w.oneFails(call, vpiTask), "Tn_Vpi::handle: No such object");
    // A process has no condition.
    EXPECT_EQ(w.oneFails(always, vpiCondition), "Tn_Vpi::handle: No such object");
}

// Walks the loops, delay and event controls and event trigger of the initial begin block.
TEST(VpiCode, LoopsDelaysAndEvents) {
    VpiDesign d(kProcedural);
    Walk w(d);
    Tn_VpiHandlePtr initial = w.many(d.at("top"), vpiProcess)[1];
    EXPECT_EQ(w.type(initial), vpiInitial);
    Tn_VpiHandlePtr seq = w.one(initial, vpiStmt);
    EXPECT_EQ(w.type(seq), vpiBegin);
    std::vector<Tn_VpiHandlePtr> s = w.many(seq, vpiStmt);
    // for, while, repeat, if, forever, in source order.
    ASSERT_EQ(s.size(), 5u);

    EXPECT_EQ(w.type(s[0]), vpiFor);
    // The for's initialization "i = 0" is reached as its own assignment.
    Tn_VpiHandlePtr init = w.one(s[0], vpiForInitStmt);
    EXPECT_EQ(w.oneWhat(init, vpiLhs), "SimpleName name 'i'");
    EXPECT_EQ(w.oneWhat(init, vpiRhs), "IntegerConst integer constant '0'");
    // The loop test "i < 4" is an operation.
    EXPECT_EQ(w.type(w.one(s[0], vpiCondition)), vpiOperation);
    // The increment "i = i + 1" assigns i.
    EXPECT_EQ(w.oneWhat(w.one(s[0], vpiForIncStmt), vpiLhs), "SimpleName name 'i'");
    Tn_VpiHandlePtr store = w.one(s[0], vpiStmt);
    // The body "mem[i] = i" writes a memory word whose only index is i.
    EXPECT_EQ(what(w.one(store, vpiLhs)), "WordSelect word-select of name 'mem'");
    EXPECT_EQ(w.manyWhat(w.one(store, vpiLhs), vpiIndex), Texts{"SimpleName name 'i'"});

    EXPECT_EQ(w.type(s[1]), vpiWhile);
    EXPECT_EQ(w.type(w.one(s[1], vpiCondition)), vpiOperation);
    EXPECT_EQ(w.type(w.one(s[1], vpiStmt)), vpiAssignment);
    // A while has no for initialization; asking for one fails.
    EXPECT_EQ(w.oneFails(s[1], vpiForInitStmt), "Tn_Vpi::handle: No such object");

    EXPECT_EQ(w.type(s[2]), vpiRepeat);
    // A repeat's count is reached through vpiCondition: the constant 2.
    EXPECT_EQ(w.oneWhat(s[2], vpiCondition), "IntegerConst integer constant '2'");
    // The repeated statement is the event control "@(posedge clk)".
    Tn_VpiHandlePtr wait = w.one(s[2], vpiStmt);
    EXPECT_EQ(w.type(wait), vpiEventControl);
    EXPECT_EQ(what(w.one(wait, vpiCondition)), "UnaryEventOp");
    // The result is dropped: the test only requires that asking for the null statement sets no
    // error.
    w.one(wait, vpiStmt);  // "@(posedge clk);": no error whatever it holds

    // If without else: no else statement, and no error.
    EXPECT_EQ(w.type(s[3]), vpiIf);
    // A missing else answers null without setting the error record, unlike the relations oneFails
    // checks.
    EXPECT_FALSE(w.one(s[3], vpiElseStmt));
    Tn_VpiHandlePtr trigger = w.one(s[3], vpiStmt);
    EXPECT_EQ(w.type(trigger), vpiEventStmt);
    // The trigger "-> ev" leads to the event declaration, whose full name is top.ev.
    Tn_VpiHandlePtr ev = w.one(trigger, vpiNamedEvent);
    EXPECT_EQ(w.type(ev), vpiNamedEvent);
    EXPECT_EQ(w.fullName(ev), "top.ev");

    EXPECT_EQ(w.type(s[4]), vpiForever);
    // A forever has no condition and asking fails.
    EXPECT_EQ(w.oneFails(s[4], vpiCondition), "Tn_Vpi::handle: No such object");
    Tn_VpiHandlePtr delay = w.one(s[4], vpiStmt);
    EXPECT_EQ(w.type(delay), vpiDelayControl);
    // "#5 -> ev": the delay control holds the constant 5 and, as its statement, the trigger.
    EXPECT_EQ(w.oneWhat(delay, vpiDelay), "IntegerConst integer constant '5'");
    EXPECT_EQ(w.type(w.one(delay, vpiStmt)), vpiEventStmt);
}

// Walks the ten concurrent statements of the fork: wait, calls, procedural continuous assignments
// and intra-assignment controls.
TEST(VpiCode, ForkCallsAndProceduralAssignments) {
    VpiDesign d(kProcedural);
    Walk w(d);
    // Process 2 is the second initial, whose statement is the fork.
    Tn_VpiHandlePtr fork = w.one(w.many(d.at("top"), vpiProcess)[2], vpiStmt);
    EXPECT_EQ(w.type(fork), vpiFork);
    std::vector<Tn_VpiHandlePtr> s = w.many(fork, vpiStmt);
    ASSERT_EQ(s.size(), 10u);

    EXPECT_EQ(w.type(s[0]), vpiWait);
    EXPECT_EQ(w.type(w.one(s[0], vpiCondition)), vpiOperation);
    Tn_VpiHandlePtr dis = w.one(s[0], vpiStmt);
    EXPECT_EQ(w.type(dis), vpiDisable);
    // "disable blk" gives the name as written, not the block itself.
    EXPECT_EQ(w.oneWhat(dis, vpiExpr), "SimpleName name 'blk'");

    EXPECT_EQ(w.type(s[1]), vpiTaskCall);
    Tn_VpiHandlePtr task = w.one(s[1], vpiTask);
    EXPECT_EQ(w.type(task), vpiTask);
    EXPECT_EQ(w.fullName(task), "top.t");
    // Task arguments come in call order: d, then r.
    EXPECT_EQ(w.manyWhat(s[1], vpiArgument), (Texts{"SimpleName name 'd'", "SimpleName name 'r'"}));
    // The task's body is seen in the task.
    EXPECT_EQ(w.fullName(w.one(w.one(task, vpiStmt), vpiScope)), "top.t");
    // A task call has no function.
    EXPECT_EQ(w.oneFails(s[1], vpiFunction), "Tn_Vpi::handle: No such object");

    EXPECT_EQ(w.type(s[2]), vpiSysTaskCall);
    std::vector<Tn_VpiHandlePtr> args = w.many(s[2], vpiArgument);
    ASSERT_EQ(args.size(), 2u);
    // The format string "%d" comes first as a constant, then d.
    EXPECT_EQ(w.type(args[0]), vpiConstant);
    EXPECT_EQ(what(args[1]), "SimpleName name 'd'");

    // assign, deassign, force and release follow in that order.
    EXPECT_EQ(w.type(s[3]), vpiAssignStmt);
    EXPECT_EQ(w.oneWhat(s[3], vpiLhs), "SimpleName name 'r'");
    EXPECT_EQ(w.oneWhat(s[3], vpiRhs), "VectorConst based constant 4'd1");
    EXPECT_EQ(w.type(s[4]), vpiDeassign);
    EXPECT_EQ(w.oneWhat(s[4], vpiLhs), "SimpleName name 'r'");
    // deassign and release have only a left-hand side, so asking for a right-hand side fails.
    EXPECT_EQ(w.oneFails(s[4], vpiRhs), "Tn_Vpi::handle: No such object");
    EXPECT_EQ(w.type(s[5]), vpiForce);
    EXPECT_EQ(w.oneWhat(s[5], vpiLhs), "SimpleName name 'q'");
    EXPECT_EQ(w.oneWhat(s[5], vpiRhs), "VectorConst based constant 8'hff");
    EXPECT_EQ(w.type(s[6]), vpiRelease);
    EXPECT_EQ(w.oneWhat(s[6], vpiLhs), "SimpleName name 'q'");
    EXPECT_EQ(w.oneFails(s[6], vpiRhs), "Tn_Vpi::handle: No such object");

    // Intra-assignment controls: the one present, the others null.
    EXPECT_EQ(w.oneWhat(s[7], vpiRhs), "PartSelect part-select of name 'd'");
    Tn_VpiHandlePtr dc = w.one(s[7], vpiDelayControl);
    EXPECT_EQ(w.type(dc), vpiDelayControl);
    EXPECT_EQ(w.oneWhat(dc, vpiDelay), "IntegerConst integer constant '3'");
    // An intra-assignment delay has no statement of its own; this answers null without error.
    EXPECT_FALSE(w.one(dc, vpiStmt));
    EXPECT_FALSE(w.one(s[7], vpiEventControl));
    // s[8] is "r = @(posedge clk) 1"; only its event control is present.
    Tn_VpiHandlePtr ec = w.one(s[8], vpiEventControl);
    EXPECT_EQ(w.type(ec), vpiEventControl);
    EXPECT_EQ(what(w.one(ec, vpiCondition)), "UnaryEventOp");
    EXPECT_FALSE(w.one(s[8], vpiDelayControl));
    // s[9] is "r = repeat (2) @(negedge clk) 2". The count comes through vpiExpr, and the event
    // through vpiEventControl as the edge operation itself.
    Tn_VpiHandlePtr rc = w.one(s[9], vpiRepeatControl);
    EXPECT_EQ(w.type(rc), vpiRepeatControl);
    EXPECT_EQ(w.oneWhat(rc, vpiExpr), "IntegerConst integer constant '2'");
    Tn_VpiHandlePtr edge = w.one(rc, vpiEventControl);
    EXPECT_EQ(what(edge), "UnaryEventOp");
    EXPECT_EQ(w.manyWhat(edge, vpiOperand), Texts{"SimpleName name 'clk'"});
}

// Checks multi-dimensional memory words and a task called through an instance path.
TEST(VpiCode, WordsOfMultiDimensionalArraysAndHierarchicalCalls) {
    VpiDesign d(
        "module leaf; task hello(input x); $display(x); endtask endmodule\n"
        "module top; reg [7:0] m [0:1][3:0]; reg [7:0] v; leaf u();\n"
        "  initial begin v = m[1][2]; u.hello(v[0]); end\n"
        "endmodule\n");
    // A compile error here would make every later relation meaningless, so the test stops.
    ASSERT_EQ(d.vpi().error_count(), 0);
    Walk w(d);
    // The initial block's two statements: "v = m[1][2]" and "u.hello(v[0])".
    std::vector<Tn_VpiHandlePtr> s = w.many(w.one(w.many(d.at("top"), vpiProcess)[0], vpiStmt), vpiStmt);
    ASSERT_EQ(s.size(), 2u);
    // One index per dimension by iteration; the one-to-one relation gives the first.
    Tn_VpiHandlePtr word = w.one(s[0], vpiRhs);
    // m[1][2] gives one index per dimension, in source order.
    EXPECT_EQ(w.manyWhat(word, vpiIndex),
              (Texts{"IntegerConst integer constant '1'", "IntegerConst integer constant '2'"}));
    // The one-to-one index relation gives the first index only.
    EXPECT_EQ(w.oneWhat(word, vpiIndex), "IntegerConst integer constant '1'");
    std::vector<Tn_VpiHandlePtr> ranges = w.many(w.one(word, vpiParent), vpiRange);
    // m is "reg [7:0] m [0:1][3:0]": the unpacked dimensions come in declared order, then the word
    // range.
    ASSERT_EQ(ranges.size(), 3u);
    EXPECT_EQ(rangeText(ranges[0]), "[0:1]");
    EXPECT_EQ(rangeText(ranges[1]), "[3:0]");
    EXPECT_EQ(rangeText(ranges[2]), "[7:0]");
    // A task called through the hierarchy is seen in the module that declares it.
    Tn_VpiHandlePtr hello = w.one(s[1], vpiTask);
    EXPECT_EQ(w.fullName(hello), "top.u.hello");
    EXPECT_EQ(w.fullName(w.one(hello, vpiScope)), "top.u");
    std::vector<Tn_VpiHandlePtr> args = w.many(s[1], vpiArgument);
    ASSERT_EQ(args.size(), 1u);
    // v[0] is a bit-select: parent v and index 0.
    EXPECT_EQ(what(args[0]), "BitSelect bit-select of name 'v'");
    EXPECT_EQ(w.oneWhat(args[0], vpiParent), "SimpleName name 'v'");
    EXPECT_EQ(w.oneWhat(args[0], vpiIndex), "IntegerConst integer constant '0'");
    // A bit-select's index is one-to-one only; iterating it fails.
    EXPECT_EQ(w.manyFails(args[0], vpiIndex), "Tn_Vpi::iterate: No such objects");
}

namespace {
// A UDP latch with an initial statement and three table rows, then a top module holding a
// continuous assignment with a min:typ:max delay, two gates, a UDP instance, a two-element gate
// array, and a module instance with a parameter override, an empty output connection and a
// defparam.
const char* kStructural =
    "primitive latch(output reg q, input d, input en);\n"
    "  initial q = 1'b0;\n"
    "  table\n"
    "    1 1 : ? : 1;\n"
    "    0 1 : ? : 0;\n"
    "    ? 0 : ? : -;\n"
    "  endtable\n"
    "endprimitive\n"
    "module top(input a, input b, input en, output y, output z, output q, output [1:0] v);\n"
    "  parameter P = 4;\n"
    "  wire [7:0] w;\n"
    "  assign #(1:P+1:3) w = {a, b} + 1;\n"
    "  and #(2, 3) g1 (y, a, b);\n"
    "  bufif0 (z, a, en);\n"
    "  latch u (q, a, en);\n"
    "  or ga [1:0] (v, a, b);\n"
    "  sub #(.W(3)) s1 (.i(a), .o());\n"
    "  defparam s1.K = 5;\n"
    "endmodule\n"
    "module sub(input i, output o);\n"
    "  parameter W = 1, K = 1;\n"
    "  assign o = i;\n"
    "endmodule\n";
}  // namespace

// Compiles the same source under three delay selections and checks what the min:typ:max answers as
// in each.
TEST(VpiCode, ContinuousAssignmentWithMinTypMaxDelay) {
    // The empty string stands for the default selection and adds no argument.
    for (const char* selection : {"", "+mindelays", "+maxdelays"}) {
        std::vector<std::string> args;
        // *selection is nonzero only for a non-empty option string.
        if (*selection) args.push_back(selection);
        VpiDesign d(kStructural, args);
        ASSERT_EQ(d.vpi().error_count(), 0);
        Walk w(d);
        std::vector<Tn_VpiHandlePtr> assigns = w.many(d.at("top"), vpiContAssign);
        ASSERT_EQ(assigns.size(), 1u);
        EXPECT_EQ(w.oneWhat(assigns[0], vpiLhs), "SimpleName name 'w'");
        Tn_VpiHandlePtr rhs = w.one(assigns[0], vpiRhs);
        std::vector<Tn_VpiHandlePtr> ops = w.many(rhs, vpiOperand);
        ASSERT_EQ(ops.size(), 2u);
        EXPECT_EQ(w.manyWhat(ops[0], vpiOperand), (Texts{"SimpleName name 'a'", "SimpleName name 'b'"}));
        // The delay "#(1:P+1:3)" is an operation whose one operand is the min:typ:max.
        Tn_VpiHandlePtr delay = w.one(assigns[0], vpiDelay);
        EXPECT_EQ(w.type(delay), vpiOperation);
        std::vector<Tn_VpiHandlePtr> mtm = w.many(delay, vpiOperand);
        ASSERT_EQ(mtm.size(), 1u);
        // A min:typ:max answers as the expression the delay selection takes.
        if (std::string(selection) == "") {
            EXPECT_EQ(w.manyWhat(mtm[0], vpiOperand),
                      (Texts{"SimpleName name 'P'", "IntegerConst integer constant '1'"}));
            EXPECT_EQ(w.type(mtm[0]), vpiOperation);
        } else {
            // Under +mindelays or +maxdelays it answers as the constant 1 or 3, which has no
            // operands.
            EXPECT_EQ(w.manyFails(mtm[0], vpiOperand), "Tn_Vpi::iterate: No such objects");
            EXPECT_EQ(w.type(mtm[0]), vpiConstant);
        }
        // Whichever expression it answers as, it is seen in top.
        EXPECT_EQ(w.fullName(w.one(mtm[0], vpiScope)), "top");
    }
}

TEST(VpiCode, GatesUdpsAndTheirDefinition) {
    VpiDesign d(kStructural);
    Walk w(d);
    // Primitives are compared by position: g1, the unnamed bufif0, then u. ASSERT_GE only requires
    // those three first.
    std::vector<Tn_VpiHandlePtr> prims = w.many(d.at("top"), vpiPrimitive);
    ASSERT_GE(prims.size(), 3u);
    Tn_VpiHandlePtr g1 = prims[0], buf = prims[1], u = prims[2];

    EXPECT_EQ(w.type(g1), vpiGate);
    Tn_VpiHandlePtr delay = w.one(g1, vpiDelay);
    // "#(2, 3)" gives a delay whose operands are the rise and fall values in order.
    EXPECT_EQ(w.manyWhat(delay, vpiOperand),
              (Texts{"IntegerConst integer constant '2'", "IntegerConst integer constant '3'"}));
    // Terminals follow the port list: y, a, b.
    std::vector<Tn_VpiHandlePtr> terms = w.many(g1, vpiPrimTerm);
    ASSERT_EQ(terms.size(), 3u);
    EXPECT_EQ(w.type(terms[0]), vpiPrimTerm);
    EXPECT_EQ(w.oneWhat(terms[0], vpiExpr), "SimpleName name 'y'");
    EXPECT_EQ(w.oneWhat(terms[2], vpiExpr), "SimpleName name 'b'");
    // Not an array element, not a UDP: no index, no definition, no error.
    EXPECT_FALSE(w.one(g1, vpiIndex));
    EXPECT_FALSE(w.one(g1, vpiUdpDefn));
    // The bufif0 has no delay, so this answers null without error.
    EXPECT_FALSE(w.one(buf, vpiDelay));
    EXPECT_EQ(w.many(buf, vpiPrimTerm).size(), 3u);

    EXPECT_EQ(w.type(u), vpiUdp);
    // The UDP instance leads to the latch definition, which carries the table.
    Tn_VpiHandlePtr defn = w.one(u, vpiUdpDefn);
    EXPECT_EQ(w.type(defn), vpiUdpDefn);
    std::vector<Tn_VpiHandlePtr> rows = w.many(defn, vpiTableEntry);
    // One entry for each of the three table rows.
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(w.type(rows[0]), vpiTableEntry);
    // The definition's "initial q = 1'b0" is reached as an initial process.
    Tn_VpiHandlePtr init = w.one(defn, vpiInitial);
    EXPECT_EQ(w.type(init), vpiInitial);
    Tn_VpiHandlePtr set = w.one(init, vpiStmt);
    EXPECT_EQ(w.oneWhat(set, vpiLhs), "SimpleName name 'q'");
    EXPECT_EQ(w.oneWhat(set, vpiRhs), "VectorConst based constant 1'b0");
    // The definition's own statements are seen in the definition.
    EXPECT_EQ(w.type(w.one(set, vpiScope)), vpiUdpDefn);
    EXPECT_EQ(w.type(w.one(rows[0], vpiScope)), vpiUdpDefn);
    // Table entries belong to the definition, not the instance, so iterating them on u fails.
    EXPECT_EQ(w.manyFails(u, vpiTableEntry), "Tn_Vpi::iterate: No such objects");
    EXPECT_EQ(w.oneFails(defn, vpiDelay), "Tn_Vpi::handle: No such object");

    // The elements of a gate array carry their index.
    Tn_VerilogModule& top = moduleOf(d.at("top"));
    // "or ga [1:0]" is one primitive array of two elements, taken from the module's node fields.
    ASSERT_EQ(top.PrimitiveArray.size(), 1u);
    Tn_VerilogPrimitiveArray* ga = top.PrimitiveArray[0];
    ASSERT_EQ(ga->Primitive.size(), 2u);
    Tn_VpiHandlePtr element = on(ga->Primitive[0], top);
    // The first element carries the range's msb, 1, because [1:0] is written msb first.
    EXPECT_EQ(w.oneWhat(element, vpiIndex), "IntegerConst integer constant '1'");
    EXPECT_EQ(w.manyWhat(element, vpiPrimTerm).size(), 3u);
}

TEST(VpiCode, ConnectionsAndDefParams) {
    VpiDesign d(kStructural);
    Walk w(d);
    // Port connections, parameter assignments and defparams are taken from the node fields and
    // wrapped with on().
    Tn_VerilogModule& top = moduleOf(d.at("top"));
    ASSERT_EQ(top.ModuleInstance.size(), 1u);
    Tn_VerilogModuleInstance* s1 = top.ModuleInstance[0];
    ASSERT_EQ(s1->PortConnection.size(), 2u);
    // s1 has two connections: ".i(a)" and the empty ".o()".
    Tn_VpiHandlePtr i = on(s1->PortConnection[0], top);
    EXPECT_EQ(w.oneWhat(i, vpiRhs), "SimpleName name 'a'");
    // The empty connection has no right-hand side, and no error.
    EXPECT_FALSE(w.one(on(s1->PortConnection[1], top), vpiRhs));  // .o()
    ASSERT_EQ(s1->ParamAssignment.size(), 1u);
    // The override "#(.W(3))" is one parameter assignment: its right-hand side is reached, its
    // left-hand side is not.
    Tn_VpiHandlePtr pa = on(s1->ParamAssignment[0], top);
    EXPECT_EQ(w.type(pa), vpiParamAssign);
    EXPECT_EQ(w.oneWhat(pa, vpiRhs), "IntegerConst integer constant '3'");
    EXPECT_EQ(w.oneFails(pa, vpiLhs), "Tn_Vpi::handle: No such object");
    ASSERT_EQ(top.DefParam.size(), 1u);
    // "defparam s1.K = 5": the left-hand side stays the hierarchical name as written.
    Tn_VpiHandlePtr dp = on(top.DefParam[0], top);
    EXPECT_EQ(w.type(dp), vpiDefParam);
    EXPECT_EQ(w.oneWhat(dp, vpiLhs), "SelectedName name 's1.K'");
    EXPECT_EQ(w.oneWhat(dp, vpiRhs), "IntegerConst integer constant '5'");
}

namespace {
// Four module paths (conditional, ifnone, edge-sensitive with polarity, full), three timing checks
// and one pulse style declaration.
const char* kSpecify =
    "module top(input a, input b, input clk, input d, output y, output q);\n"
    "  reg notif;\n"
    "  assign y = a & b;\n"
    "  assign q = d;\n"
    "  specify\n"
    "    specparam tR = 1;\n"
    "    if (a) (a => y) = (1, 2);\n"
    "    ifnone (b => y) = 3;\n"
    "    (posedge clk => (q -: d)) = (1, 2);\n"
    "    (a, b *> y) = tR;\n"
    "    $setup(d, posedge clk &&& a, 2, notif);\n"
    "    $setuphold(posedge clk, d, 1, 2, notif, a, b);\n"
    "    $width(negedge clk, 5);\n"
    "    pulsestyle_onevent y;\n"
    "  endspecify\n"
    "endmodule\n";
}  // namespace

TEST(VpiCode, PathsWithConditionsEdgesAndPolarity) {
    VpiDesign d(kSpecify);
    ASSERT_EQ(d.vpi().error_count(), 0);
    Walk w(d);
    Tn_VerilogModule& top = moduleOf(d.at("top"));
    // Paths come in source order; p0 to p3 are built with on() from the module's Path field.
    ASSERT_EQ(top.Path.size(), 4u);
    Tn_VpiHandlePtr p0 = on(top.Path[0], top), p1 = on(top.Path[1], top), p2 = on(top.Path[2], top),
                    p3 = on(top.Path[3], top);
    EXPECT_EQ(w.type(p0), vpiModPath);
    // "if (a)" gives the path its condition.
    EXPECT_EQ(w.oneWhat(p0, vpiCondition), "SimpleName name 'a'");
    // "(1, 2)" gives a delay whose operands are the two values.
    Tn_VpiHandlePtr delays = w.one(p0, vpiDelay);
    EXPECT_EQ(w.manyWhat(delays, vpiOperand),
              (Texts{"IntegerConst integer constant '1'", "IntegerConst integer constant '2'"}));
    std::vector<Tn_VpiHandlePtr> in = w.many(p0, vpiModPathIn);
    ASSERT_EQ(in.size(), 1u);
    EXPECT_EQ(w.type(in[0]), vpiPathTerm);
    EXPECT_EQ(w.oneWhat(in[0], vpiExpr), "SimpleName name 'a'");
    EXPECT_EQ(w.oneWhat(w.many(p0, vpiModPathOut)[0], vpiExpr), "SimpleName name 'y'");
    // A simple path has no data path input.
    EXPECT_TRUE(w.many(p0, vpiModDataPathIn).empty());

    // ifnone: no condition expression, and no error.
    EXPECT_FALSE(w.one(p1, vpiCondition));
    EXPECT_EQ(w.manyWhat(w.one(p1, vpiDelay), vpiOperand), Texts{"IntegerConst integer constant '3'"});

    // An edge-sensitive path: its input term with the edge, its data source.
    std::vector<Tn_VpiHandlePtr> edgeIn = w.many(p2, vpiModPathIn);
    ASSERT_EQ(edgeIn.size(), 1u);
    EXPECT_EQ(w.oneWhat(edgeIn[0], vpiExpr), "SimpleName name 'clk'");
    // Edge and polarity are read from the nodes, not through relations. The static_casts rely on
    // on() having built these handles on a path term and a path.
    EXPECT_EQ(static_cast<Tn_VerilogPathTerm*>(nodeOf(edgeIn[0]))->Edge, Tn_Verilog::Posedge);
    // "-:" in "(q -: d)" gives negative data polarity.
    EXPECT_EQ(static_cast<Tn_VerilogPath*>(nodeOf(p2))->DataPolarity, Tn_Verilog::NegativePolarity);
    std::vector<Tn_VpiHandlePtr> data = w.many(p2, vpiModDataPathIn);
    ASSERT_EQ(data.size(), 1u);
    EXPECT_EQ(w.oneWhat(data[0], vpiExpr), "SimpleName name 'd'");
    EXPECT_EQ(w.oneWhat(w.many(p2, vpiModPathOut)[0], vpiExpr), "SimpleName name 'q'");
    // A path term's expression is one-to-one only; iterating it fails.
    EXPECT_EQ(w.manyFails(data[0], vpiExpr), "Tn_Vpi::iterate: No such objects");

    // A full path from a list of inputs, delayed by a specparam.
    EXPECT_EQ(w.many(p3, vpiModPathIn).size(), 2u);
    EXPECT_EQ(w.manyWhat(w.one(p3, vpiDelay), vpiOperand), Texts{"SimpleName name 'tR'"});
    // A path has no left-hand side and no expressions.
    EXPECT_EQ(w.oneFails(p3, vpiLhs), "Tn_Vpi::handle: No such object");
    EXPECT_EQ(w.manyFails(p3, vpiExpr), "Tn_Vpi::iterate: No such objects");
}

TEST(VpiCode, TimingChecksAndPulseControls) {
    VpiDesign d(kSpecify);
    Walk w(d);
    Tn_VerilogModule& top = moduleOf(d.at("top"));
    // The three checks are $setup, $setuphold and $width; pulsestyle_onevent is kept apart as a
    // pulse control.
    ASSERT_EQ(top.Tchk.size(), 3u);
    Tn_VpiHandlePtr setup = on(top.Tchk[0], top), setuphold = on(top.Tchk[1], top), width = on(top.Tchk[2], top);
    EXPECT_EQ(w.type(setup), vpiTchk);
    Tn_VpiHandlePtr ref = w.one(setup, vpiTchkRefTerm);
    EXPECT_EQ(w.type(ref), vpiTchkTerm);
    EXPECT_EQ(w.oneWhat(ref, vpiExpr), "SimpleName name 'clk'");
    // The "&&& a" condition belongs to the reference term "posedge clk".
    EXPECT_EQ(w.oneWhat(ref, vpiCondition), "SimpleName name 'a'");
    Tn_VpiHandlePtr data = w.one(setup, vpiTchkDataTerm);
    EXPECT_EQ(w.oneWhat(data, vpiExpr), "SimpleName name 'd'");
    // The data term d has no condition; this answers null without error.
    EXPECT_FALSE(w.one(data, vpiCondition));
    EXPECT_EQ(w.oneWhat(setup, vpiTchkNotifier), "SimpleName name 'notif'");
    // The limit 2 is presented as the check's delay.
    EXPECT_EQ(w.manyWhat(w.one(setup, vpiDelay), vpiOperand), Texts{"IntegerConst integer constant '2'"});
    // $setup has nothing after its notifier, so it has no further expressions.
    EXPECT_TRUE(w.many(setup, vpiExpr).empty());

    // The arguments after the notifier are the check's further expressions.
    EXPECT_EQ(w.manyWhat(setuphold, vpiExpr), (Texts{"SimpleName name 'a'", "SimpleName name 'b'"}));
    // Both $setuphold limits become the delay's operands, in order.
    EXPECT_EQ(w.manyWhat(w.one(setuphold, vpiDelay), vpiOperand),
              (Texts{"IntegerConst integer constant '1'", "IntegerConst integer constant '2'"}));
    EXPECT_EQ(w.oneWhat(w.one(setuphold, vpiTchkRefTerm), vpiExpr), "SimpleName name 'clk'");

    // One event only: no data term, no notifier.
    EXPECT_EQ(w.oneWhat(w.one(width, vpiTchkRefTerm), vpiExpr), "SimpleName name 'clk'");
    // $width has only a reference event and a limit, so no data term and no notifier, both null
    // without error.
    EXPECT_FALSE(w.one(width, vpiTchkDataTerm));
    EXPECT_FALSE(w.one(width, vpiTchkNotifier));
    // A timing check has no condition of its own; only its terms do.
    EXPECT_EQ(w.oneFails(width, vpiCondition), "Tn_Vpi::handle: No such object");

    ASSERT_EQ(top.PulseControl.size(), 1u);
    Tn_VpiHandlePtr pulse = on(top.PulseControl[0], top);
    // pulsestyle_onevent answers as Tarn's own pulse control class and lists its output y.
    EXPECT_EQ(w.type(pulse), tnVpiPulseControl);
    std::vector<Tn_VpiHandlePtr> outs = w.many(pulse, vpiModPathOut);
    ASSERT_EQ(outs.size(), 1u);
    EXPECT_EQ(w.oneWhat(outs[0], vpiExpr), "SimpleName name 'y'");
    // A pulse control has no path inputs.
    EXPECT_EQ(w.manyFails(pulse, vpiModPathIn), "Tn_Vpi::iterate: No such objects");
}

namespace {
// With N = 2 and M = 1: a generate for loop, an if choosing "yes", and a case choosing "c1", all
// in one unnamed generate region.
const char* kGenerate =
    "module top #(parameter N = 2, M = 1) (input [N-1:0] a, output [N-1:0] y);\n"
    "  genvar k;\n"
    "  generate\n"
    "    for (k = 0; k < N; k = k + 1) begin : loop\n"
    "      assign y[k] = a[k];\n"
    "    end\n"
    "    if (M == 1) begin : yes\n"
    "      wire w1;\n"
    "    end else begin : no\n"
    "      wire w2;\n"
    "    end\n"
    "    case (M)\n"
    "      0: begin : c0 wire x0; end\n"
    "      1, 2: begin : c1 wire x1; end\n"
    "      default: begin : cd wire xd; end\n"
    "    endcase\n"
    "  endgenerate\n"
    "endmodule\n";
}  // namespace

// Checks the three kinds of generate statement and which branches elaboration keeps.
TEST(VpiCode, GenerateForIfAndCase) {
    VpiDesign d(kGenerate);
    ASSERT_EQ(d.vpi().error_count(), 0);
    Walk w(d);
    Tn_VerilogModule& top = moduleOf(d.at("top"));
    // The statements of the generate region; the region itself is unnamed.
    std::vector<Tn_VerilogGenerateStatement*> stmts;
    for (Tn_VerilogGenerateStatement* g : top.GenerateStatement) stmts.push_back(g);
    for (Tn_VerilogGenerate* g : top.Generate)
        if (g && g->Name.str().IsEmpty())
            for (Tn_VerilogGenerateStatement* s : g->GenerateStatement) stmts.push_back(s);
    // The for, if and case, in source order.
    ASSERT_EQ(stmts.size(), 3u);
    Tn_VpiHandlePtr loop = on(stmts[0], top), cond = on(stmts[1], top), sel = on(stmts[2], top);

    EXPECT_EQ(w.type(loop), tnVpiGenerateFor);
    // The loop's genvar answers as Tarn's genvar class, declared in top.
    Tn_VpiHandlePtr k = w.one(loop, tnVpiGenVar);
    EXPECT_EQ(w.type(k), tnVpiGenVar);
    EXPECT_EQ(w.fullName(k), "top.k");
    // The loop test "k < N" has operands k and N.
    EXPECT_EQ(w.manyWhat(w.one(loop, vpiCondition), vpiOperand),
              (Texts{"SimpleName name 'k'", "SimpleName name 'N'"}));
    // The loop's initialization and increment are Tarn's own relations, not vpiForInitStmt and
    // vpiForIncStmt.
    Tn_VpiHandlePtr init = w.one(loop, tnVpiForInitAssign);
    EXPECT_EQ(w.oneWhat(init, vpiLhs), "SimpleName name 'k'");
    EXPECT_EQ(w.oneWhat(init, vpiRhs), "IntegerConst integer constant '0'");
    EXPECT_EQ(w.type(w.one(w.one(loop, tnVpiForIncAssign), vpiRhs)), vpiOperation);
    Tn_VpiHandlePtr scopes = w.one(loop, tnVpiGenerateItem);
    // The loop body answers as an array of generate scopes named after the loop label.
    EXPECT_EQ(w.type(scopes), tnVpiGenerateScopeArray);
    EXPECT_EQ(w.fullName(scopes), "top.loop");
    // A for has no else item.
    EXPECT_EQ(w.oneFails(loop, tnVpiElseGenerateItem), "Tn_Vpi::handle: No such object");

    // if: the chosen branch answers as its generate scope; the other is absent.
    EXPECT_EQ(w.type(cond), tnVpiGenerateIf);
    EXPECT_EQ(w.type(w.one(cond, vpiCondition)), vpiOperation);
    // M is 1, so the condition holds and the "yes" block is the generate item.
    Tn_VpiHandlePtr yes = w.one(cond, tnVpiGenerateItem);
    EXPECT_EQ(what(yes), "GenerateBlock");
    // The chosen block holds the net w1 only.
    EXPECT_EQ(d.names(vpiNet, yes), Texts{"w1"});
    // Its scope is the generate scope's: the module (an unnamed region is no scope).
    Tn_VerilogGenerate* yesScope = static_cast<Tn_VerilogGenerateBlock*>(nodeOf(yes))->Generate;
    ASSERT_TRUE(yesScope);
    EXPECT_EQ(yesScope->Name.str(), "yes");
    EXPECT_EQ(d.str(vpiFullName, w.one(yes, vpiScope)), "top");
    // The "no" branch was not chosen, so the else item is null and no error is set.
    EXPECT_FALSE(w.one(cond, tnVpiElseGenerateItem));
    // An if has no for initialization.
    EXPECT_EQ(w.oneFails(cond, tnVpiForInitAssign), "Tn_Vpi::handle: No such object");

    // case: its selector and items; only the chosen item has its generate item.
    EXPECT_EQ(w.type(sel), tnVpiGenerateCase);
    EXPECT_EQ(w.oneWhat(sel, vpiCondition), "SimpleName name 'M'");
    // Three items: 0, "1, 2" and default.
    std::vector<Tn_VpiHandlePtr> items = w.many(sel, tnVpiGenerateCaseItem);
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(w.type(items[0]), tnVpiGenerateCaseItem);
    // The item "1, 2" has two expressions; default has none.
    EXPECT_EQ(w.many(items[1], vpiExpr).size(), 2u);
    EXPECT_TRUE(w.many(items[2], vpiExpr).empty());
    // M is 1, so only the "1, 2" item has a generate item (net x1); the others answer null.
    EXPECT_FALSE(w.one(items[0], tnVpiGenerateItem));
    EXPECT_EQ(d.names(vpiNet, w.one(items[1], tnVpiGenerateItem)), Texts{"x1"});
    EXPECT_FALSE(w.one(items[2], tnVpiGenerateItem));
    // Case items are not a relation of an if.
    EXPECT_EQ(w.manyFails(cond, tnVpiGenerateCaseItem), "Tn_Vpi::iterate: No such objects");
}

namespace {

// The items whose code the relations present, and the code below them that
// a caller must be able to reach: statements, expressions, delays, terms,
// case items, generate statements. Left out: declarations and scopes (other
// relations reach them), attributes, types, ranges, strengths, the parts of
// hierarchical names, the names that stand for a declaration the relation
// itself reaches (a call's function, a trigger's event, a generate loop's
// genvar), and the operands of a min:typ:max but the typical one, which
// the min:typ:max presents (the default delay selection).
bool isCodeItem(const Tn_VerilogNode& n) {
    // Thirteen classes; isA decides membership, and each node of a matching class starts a walk.
    for (int32_t t : {Tn_Verilog::Process, Tn_Verilog::Procedure, Tn_Verilog::Block, Tn_Verilog::UdpDefn,
                      Tn_Verilog::ContAssign, Tn_Verilog::Primitive, Tn_Verilog::DefParam, Tn_Verilog::PortConnection,
                      Tn_Verilog::ParamAssignment, Tn_Verilog::Path, Tn_Verilog::Tchk, Tn_Verilog::PulseControl,
                      Tn_Verilog::GenerateStatement})
        if (n.isA(t)) return true;
    return false;
}

// Gathers, without the access layer, every node the relations must reach below a code item.
class CodeBelow : public Tn_VerilogChildVisitor {
public:
    std::unordered_set<const Tn_VerilogNode*> found;
    // The item itself is expected too.
    void from(Tn_VerilogNode* item) {
        found.insert(item);
        stack_.push_back(item);
        // Depth first with an explicit stack; at_ keeps the node whose fields are being visited,
        // so eachChild can judge a child by its parent's class and its field label.
        while (!stack_.empty()) {
            Tn_VerilogNode* n = stack_.back();
            stack_.pop_back();
            at_ = n;
            n->visitFields(*this);
        }
    }
    // Null children and the left-out kinds are neither recorded nor entered; under a hierarchical
    // name nothing is followed at all.
    void eachChild(const Tn_FieldInfo& f, Tn_VerilogNode*& c) override {
        if (!c || c->isA(Tn_Verilog::Declaration) || c->isA(Tn_Verilog::Attributes) || c->isA(Tn_Verilog::TypeDef) ||
            c->isA(Tn_Verilog::Range) || c->isA(Tn_Verilog::DriveStrength) || at_->isA(Tn_Verilog::HierarchicalName))
            return;
        const std::string label = f.label;
        // These fields name what the relation itself reaches, or a min:typ:max operand other than
        // the typical one, so they are skipped.
        if ((label == "Name" && (at_->isA(Tn_Verilog::UserFunctionCall) || at_->isA(Tn_Verilog::UserTaskCall))) ||
            (label == "Operand" && at_->isA(Tn_Verilog::EventTrigger)) ||
            (label == "Index" && at_->isA(Tn_Verilog::GenerateFor)) ||
            (label != "TypOperand" && at_->isA(Tn_Verilog::MinTypMaxOp)))
            return;
        // The typical operand is entered but not recorded: the min:typ:max answers as it, yet what
        // lies below it must still be reached.
        if (label != "TypOperand") found.insert(c);
        stack_.push_back(c);
    }

private:
    std::vector<Tn_VerilogNode*> stack_;
    Tn_VerilogNode* at_ = nullptr;
};

// The relation numbers to ask of each class: those its rows (and its
// bases') name; every number any row names for the classes that answer as
// another node.
class Relations {
public:
    // Builds, for each node type, the relation numbers from the one-to-one or iteration table, and
    // all_, their union without duplicates in first-seen order.
    explicit Relations(bool many) : byType_(Tn_Verilog::NodeTypeCount) {
        for (int32_t t = 0; t < Tn_Verilog::NodeTypeCount; ++t) {
            byType_[t] = many ? tnVpiIterateTable().numbers(t) : tnVpiHandleTable().numbers(t);
            for (int32_t n : byType_[t])
                if (std::find(all_.begin(), all_.end(), n) == all_.end()) all_.push_back(n);
        }
    }
    // These three classes answer as another node (the chosen operand, the block, the generate
    // scope), so their own rows cannot cover what they answer; every number is tried.
    const std::vector<int32_t>& of(const Tn_VerilogNode& n) const {
        const bool forwards = n.isA(Tn_Verilog::MinTypMaxOp) || n.isA(Tn_Verilog::NamedBlockStatement) ||
                              n.isA(Tn_Verilog::GenerateBlock);
        return forwards ? all_ : byType_[n.nodeType()];
    }

private:
    std::vector<std::vector<int32_t>> byType_;
    std::vector<int32_t> all_;
};

}  // namespace

// Through the relations alone, from each item of code of each real design:
// every statement and expression below it is reached, every handle is on a
// node of the design, and relations the class lacks fail cleanly.
TEST(VpiCodeCorpus, EveryStatementAndExpressionIsReached) {
    // The test skips, rather than fails, when the shared corpus cannot be read.
    std::vector<SharedDesign> designs;
    if (!readSharedDesigns(designs)) GTEST_SKIP() << "the shared design corpus is not at " << sharedCorpusDir();
    // ones holds the one-to-one numbers, manys the iteration numbers.
    const Relations ones(false), manys(true);
    size_t total = 0;
    for (const SharedDesign& sd : designs) {
        // Designs marked in the corpus are skipped under sanitizers.
        if (skippedUnderSanitizers(sd)) continue;
        // The argument list starts with the program name, then the design's own arguments, then
        // one "-top" pair for each top module.
        Tn_Vci::ArgList args{Port_String("tarn")};
        for (const std::string& a : sd.args) args.push_back(Port_String(a.c_str()));
        for (const std::string& t : sd.tops) {
            args.push_back(Port_String("-top"));
            args.push_back(Port_String(t.c_str()));
        }
        Tn_VpiPtr root = Tn_Vci::create_compiler()->compile(args);
        ASSERT_EQ(root->error_count(), 0) << sd.name;
        // The compiled root is cast to Tn_VpiBase to reach its design, whose node list gives both
        // the owned set and the code items.
        const Tn_VerilogDesign* design = static_cast<Tn_VpiBase&>(*root).design();
        ASSERT_TRUE(design) << sd.name;
        // Every node the design holds; a reached node outside it counts as dangling.
        std::unordered_set<const Tn_Node*> owned(design->nodes().begin(), design->nodes().end());

        CodeBelow expected;
        std::vector<Tn_VpiHandlePtr> work;
        // Each code item adds what lies below it to the expected set and starts the walk with a
        // handle without module context.
        for (Tn_Node* node : design->nodes()) {
            Tn_VerilogNode* n = static_cast<Tn_VerilogNode*>(node);
            if (!isCodeItem(*n)) continue;
            expected.from(n);
            work.push_back(Tn_VpiHandlePtr(new Tn_VpiNonOwnedNodeHandle(n, nullptr)));
        }
        // Breadth first through every relation; declarations other than the
        // items themselves (a primitive, a task ...) are reached, not entered.
        const size_t items = work.size();
        std::unordered_set<const Tn_VerilogNode*> reached, entered;
        size_t dangling = 0;
        // work grows while it is walked, so it is indexed rather than iterated, since push_back
        // would invalidate iterators.
        for (size_t i = 0; i < work.size(); ++i) {
            Tn_VerilogNode* n = nodeOf(work[i]);
            if (!owned.count(n)) ++dangling;
            reached.insert(n);
            // Declarations reached beyond the seeds are recorded but not entered, and no node is
            // entered twice, which ends any cycle through the relations.
            if ((i >= items && n->isA(Tn_Verilog::Declaration)) || !entered.insert(n).second) continue;
            for (int32_t r : ones.of(*n)) {
                // vpiScope leads up out of the code, so it is not followed.
                if (r == vpiScope) continue;
                // A relation the node lacks answers null and is dropped; the error record is not
                // checked here.
                if (Tn_VpiHandlePtr h = root->handle(r, work[i])) work.push_back(h);
            }
            for (int32_t r : manys.of(*n)) {
                Tn_VpiIteratorPtr it = root->iterate(r, work[i]);
                while (Tn_VpiHandlePtr h = root->scan(it)) work.push_back(h);
            }
        }
        EXPECT_EQ(dangling, 0u) << sd.name;
        // Misses are counted by class name, so a failure shows how many of each class went
        // unreached.
        std::map<std::string, size_t> missed;
        for (const Tn_VerilogNode* n : expected.found)
            if (!reached.count(n)) ++missed[Tn_Verilog::nodeTypeName(n->nodeType())];
        EXPECT_EQ(missed, (std::map<std::string, size_t>{})) << sd.name;
        total += expected.found.size();
    }
    // At least 10001 expected nodes across the corpus, so a nearly empty corpus cannot pass.
    EXPECT_GT(total, 10000u);
}
