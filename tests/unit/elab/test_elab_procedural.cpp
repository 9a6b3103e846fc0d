// Procedural code: statement operands, task calls, system task signatures
// and format strings, automatic variables, implicit event lists.
#include "tests/support/elab.h"
#include "verilog/model/tn_verilogexpressions.h"
#include "verilog/model/tn_veriloginstances.h"
#include "verilog/model/tn_verilogscopes.h"
#include "verilog/model/tn_verilogstatements.h"

namespace {

// The helper prints the event list that elaboration made for an "@*" control.
class Procedural : public ElabTest {
protected:
    // The event list made for the first event control of the first process of top.
    std::string implicitEvents() const {
        // The root's first instance is top.
        const Tn_VerilogModule* m = design->root()->ModuleInstance[0]->Module;
        const Tn_VerilogEventControl* ec = Tn_VerilogNode::cast<Tn_VerilogEventControl>(m->Process[0]->Statement.get());
        if (!ec || !ec->Event) return "<none>";
        std::string text;
        // Each event prints as the name it reads, or "?" when it is not a plain name, such as a
        // memory word. Events are separated by spaces.
        auto add = [&](const Tn_VerilogNode* n) {
            const Tn_VerilogName* name = Tn_VerilogNode::cast<Tn_VerilogName>(const_cast<Tn_VerilogNode*>(n));
            text += (text.empty() ? "" : " ") + (name ? name->nameText().str() : std::string("?"));
        };
        // Several events form an or-list whose operands are printed in order, while a single event
        // is the event itself.
        if (const Tn_VerilogEventOrOp* list = Tn_VerilogNode::cast<Tn_VerilogEventOrOp>(ec->Event.get()))
            for (const Tn_VerilogEventExpression* e : list->Operand) add(e);
        else
            add(ec->Event);
        return text;
    }
};

}  // namespace

TEST_F(Procedural, OperandsOfStatements) {
    // The first 12 statement lines give event e as an operand that needs a value, and "-> r" and
    // "disable w" give the wrong kind of name. Thirteen errors come in all, one per line.
    EXPECT_EQ(compile("module top;\n"
                      "  event e;\n"
                      "  reg r;\n"
                      "  integer i;\n"
                      "  wire w;\n"
                      "  initial begin\n"
                      "    if (e) r = 1;\n"
                      "    case (e) 1: r = 1; endcase\n"
                      "    casex (r) e: r = 0; endcase\n"
                      "    for (i = 0; e; i = i + 1) ;\n"
                      "    repeat (e) r = 1;\n"
                      "    while (e) r = 1;\n"
                      "    wait (e) r = 1;\n"
                      "    #(e) r = 1;\n"
                      "    -> r;\n"
                      "    disable w;\n"
                      "    r = e;\n"
                      "    r = repeat (e) @(w) 1'b1;\n"
                      "  end\n"
                      "  assign w = e;\n"
                      "endmodule\n",
                      {"-top", "top"}),
              13);
    EXPECT_EQ(errors(), (Texts{loc(20) + "Illegal right hand side of continuous assign",
                               loc(7) + "Illegal condition expression in if statement",
                               loc(8) + "Illegal expression in case statement",
                               loc(9) + "Illegal case item expression",
                               loc(10) + "Illegal condition expression in for statement",
                               loc(11) + "Illegal count expression in repeat statement",
                               loc(12) + "Illegal condition expression in while statement",
                               loc(13) + "Illegal condition expression in wait statement",
                               loc(14) + "Illegal delay expression",
                               loc(15) + "Illegal operand of event trigger (must be an event)",
                               loc(16) + "Illegal operand of disable statement (must be a task or named block)",
                               loc(17) + "Illegal right hand side of blocking assignment",
                               loc(18) + "Illegal count expression in repeat control"}));
}

// Each lvalue that is not one gets a single message of its own, with no second message for the
// statement.
TEST_F(Procedural, OwnChecksOfOperandsComeFirst) {
    // An lvalue that is not one is reported by the name; the statement adds nothing.
    EXPECT_EQ(compile("module top;\n  wire w;\n  reg r;\n  parameter P = 1;\n"
                      "  initial begin\n    w = 1;\n    force P = 0;\n    deassign w;\n    release P;\n  end\n"
                      "  assign r = 1;\nendmodule\n",
                      {"-top", "top"}),
              5);
    EXPECT_EQ(problems(), (Texts{"NotNetLValue", "NotVarLValue", "NotLValue", "NotVarLValue", "NotLValue"}));
}

TEST_F(Procedural, AutomaticVariables) {
    // Inside the automatic task, r and the input a are automatic while q is a module reg.
    EXPECT_EQ(compile("module top;\n"
                      "  reg q;\n"
                      "  task automatic t;\n"
                      "    input a;\n"
                      "    reg r;\n"
                      "    begin\n"
                      "      r <= 1'b1;\n"
                      "      q <= a;\n"
                      "      assign r = 1'b0;\n"
                      "      assign q = a;\n"
                      "      force r = 1'b0;\n"
                      "      force q = a;\n"
                      "      q <= @(posedge a) 1'b1;\n"
                      "      r = a;\n"
                      "    end\n"
                      "  endtask\n"
                      "  task plain;\n"
                      "    input a;\n"
                      "    q <= a;\n"
                      "  endtask\n"
                      "endmodule\n",
                      {"-top", "top"}),
              7);
    EXPECT_EQ(errors(),
              (Texts{loc(7) + "Illegal left hand side of nonblocking assignment; cannot reference variable from automatic task/function",
                     loc(8) + "Illegal right hand side of nonblocking assignment; cannot reference variable from automatic task/function",
                     loc(9) + "Illegal left hand side of procedural assign; cannot reference variable from automatic task/function",
                     loc(10) + "Illegal right hand side of procedural assign; cannot reference variable from automatic task/function",
                     loc(11) + "Illegal left hand side of force statement; cannot reference variable from automatic task/function",
                     loc(12) + "Illegal right hand side of force statement; cannot reference variable from automatic task/function",
                     loc(13) + "Illegal event control in nonblocking assignment; cannot reference variable from automatic task/function"}));
}

TEST_F(Procedural, UserTaskCalls) {
    EXPECT_EQ(compile("module sub;\nendmodule\n"
                      "module top;\n"
                      "  reg r;\n"
                      "  wire w;\n"
                      "  event e;\n"
                      "  task t;\n"
                      "    input a;\n"
                      "    output o;\n"
                      "    inout io;\n"
                      "    o = a;\n"
                      "  endtask\n"
                      "  function f;\n"
                      "    input a;\n"
                      "    f = a;\n"
                      "  endfunction\n"
                      "  sub u();\n"
                      "  initial begin\n"
                      "    t(1, r, r);\n"
                      "    t(1, r);\n"
                      "    t(1, r, r, r);\n"
                      "    t(1, 1'b0, r);\n"
                      "    t(e, r, r);\n"
                      "    t(1, r, r + 1);\n"
                      "    nosuch(1);\n"
                      "    f(1);\n"
                      "    u;\n"
                      "  end\n"
                      "endmodule\n",
                      {"-top", "top"}),
              8);
    // A constant cannot go to output port 2, an event cannot go to input port 1, and "r + 1" is no
    // lvalue for inout port 3. Names that are not tasks (unknown, a function, a module instance)
    // are illegal task calls.
    EXPECT_EQ(errors(), (Texts{loc(20) + "Too few parameters passed to task 't'",
                               loc(21) + "Too many parameters passed to task 't'",
                               loc(22) + "Illegal argument passed to port 2 (output) of task 't'",
                               loc(23) + "Illegal argument passed to port 1 (input) of task 't'",
                               loc(24) + "Illegal argument passed to port 3 (inout) of task 't'",
                               loc(25) + "Illegal task call to 'nosuch'",
                               loc(26) + "Illegal task call to 'f'",
                               loc(27) + "Illegal task call to 'u'"}));
}

TEST_F(Procedural, SystemTaskCalls) {
    // Argument counts and kinds of system tasks are checked by name. "$finish(1)", "$display" and
    // "$dumpvars" with no arguments pass.
    EXPECT_EQ(compile("module top;\n"
                      "  initial begin\n"
                      "    $foo(1);\n"
                      "    $random;\n"
                      "    $readmemh;\n"
                      "    $swrite(1, \"x\");\n"
                      "    $finish(1);\n"
                      "    $display;\n"
                      "    $dumpvars;\n"
                      "  end\n"
                      "endmodule\n",
                      {"-top", "top"}),
              4);
    // The first argument of $swrite is an output, so the constant 1 is refused.
    EXPECT_EQ(errors(), (Texts{loc(3) + "Illegal call to unknown system task '$foo'",
                               loc(4) + "Call to system task '$random' is unsupported",
                               loc(5) + "Too few parameters passed to system task '$readmemh'",
                               loc(6) + "Argument 1 (output) passed to system task '$swrite' is illegal"}));
}

TEST_F(Procedural, FormatStrings) {
    // Each format string is checked against the arguments that follow it, and a later string
    // argument is read as a format string of its own.
    EXPECT_EQ(compile("module top;\n"
                      "  integer a, b;\n"
                      "  real x;\n"
                      "  initial begin\n"
                      "    $display(\"%d %d\", a);\n"
                      "    $display(\"%q\", a);\n"
                      "    $write(\"100%\");\n"
                      "    $display(\"%d\", x);\n"
                      "    $display(\"%f %e %g %t\", x, x, x, a);\n"
                      "    $fdisplay(1, \"%h\", a, \" and %Y\");\n"
                      "    $display(\"%d\", a, \"%d %s\", b);\n"
                      "    $display(\"%% %m %-08.3d %0h\", a, b);\n"
                      "    $strobeb(\"%B\", a);\n"
                      "  end\n"
                      "endmodule\n",
                      {"-top", "top"}),
              6);
    EXPECT_EQ(errors(), (Texts{loc(5) + "Not enough arguments for output in call to '$display'.",
                               loc(6) + "Invalid format specifier 'q' in call to '$display'.",
                               loc(7) + "Incomplete format specifier in call to '$write'.",
                               loc(8) + "Cannot pass real value into format specifier 'd' in call to '$display'.",
                               loc(10) + "Invalid format specifier 'y' in call to '$fdisplay'.",
                               loc(11) + "Not enough arguments for output in call to '$display'."}));
}

TEST_F(Procedural, ImplicitEventList) {
    // The list has each name read once, in order of first read. The index i of the assigned m[i]
    // counts as read, the parameter K is not listed, and m is added when the second statement
    // reads it.
    clean("module top;\n"
          "  reg [7:0] a, b, m;\n"
          "  reg [2:0] i;\n"
          "  parameter K = 2;\n"
          "  always @* begin : blk\n"
          "    m[i] = a + b + K;\n"
          "    m = a & m;\n"
          "  end\n"
          "endmodule\n",
          {"-top", "top"});
    EXPECT_EQ(implicitEvents(), "i a b m");
    clean("module top;\n  reg a, q;\n  always @* q = ~a;\nendmodule\n", {"-top", "top"});
    EXPECT_EQ(implicitEvents(), "a");
    // A memory word read is listed as the word; its index is read too.
    clean("module top;\n  reg [7:0] mem [0:3];\n  reg [1:0] i;\n  reg [7:0] q;\n  always @* q = mem[i];\nendmodule\n",
          {"-top", "top"});
    // The memory word mem[i] is not a plain name, so it prints as "?", followed by its index i.
    EXPECT_EQ(implicitEvents(), "? i");
    // A body that reads no signal leaves "@*" with nothing to list, which is an error.
    EXPECT_EQ(compile("module top;\n  reg r;\n  always @* r = 1'b1;\nendmodule\n", {"-top", "top"}), 1);
    EXPECT_EQ(errors(), Texts{loc(3) + "No signals referenced in statement with implicit sensitivity list"});
}

TEST_F(Procedural, DeepStatementNestingIsChecked) {
    // 990 nested ifs wrap one blocking assignment of an event.
    const int depth = 990;
    std::string body;
    for (int i = 0; i < depth; ++i) body += "if (a) ";
    body += "q = e;\n";
    EXPECT_EQ(compile("module top;\n  reg a, q;\n  event e;\n  initial\n" + body + "endmodule\n", {"-top", "top"}), 1);
    // The innermost assignment is still reached and reported exactly once.
    EXPECT_EQ(errors(), Texts{loc(5) + "Illegal right hand side of blocking assignment"});
}
