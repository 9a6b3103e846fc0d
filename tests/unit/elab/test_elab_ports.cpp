// Port connections: by order and by name, empty and missing ones, the checks
// of each direction, and instance arrays splitting their connections.
#include "tests/support/elab.h"
#include "verilog/model/tn_verilognodes.h"

namespace {

// Helpers reach the module copy that elaboration made for each instance of top and print its
// connections in a compact form.
class Ports : public ElabTest {
protected:
    // The port named name of the module copy of top's instance inst.
    Tn_VerilogPort* port(const char* inst, const char* name) {
        // Without a design, and for an unknown instance or port, the result is nullptr.
        if (!design) return nullptr;
        // The root's first instance is top. Each instance below it has its own Module, so the same
        // port name gives a different port object per instance.
        const Tn_VerilogModule* top = design->root()->ModuleInstance[0]->Module;
        for (Tn_VerilogModuleInstance* i : top->ModuleInstance)
            if (i->Name.str() == inst)
                for (Tn_VerilogPort* p : i->Module->Port)
                    if (p->EffectiveName.str() == name) return p;
        return nullptr;
    }
    // The text of a connection as written by the shapes of expressions.
    static std::string text(const Tn_VerilogExpression* e);
};

// Null prints "-", a name prints its text and a part select prints "operand[msb:lsb]" with both
// bounds evaluated to integers. A concatenation prints "{x,y}", any other constant prints in
// binary and anything else prints "?". For example, the third slice of an 8-bit net split four
// ways prints "eight[3:2]".
std::string Ports::text(const Tn_VerilogExpression* e) {
    if (!e) return "-";
    if (const Tn_VerilogName* n = Tn_VerilogNode::cast<Tn_VerilogName>(const_cast<Tn_VerilogExpression*>(e)))
        return n->nameText().c_str();
    if (const Tn_VerilogPartSelect* p = Tn_VerilogNode::cast<Tn_VerilogPartSelect>(const_cast<Tn_VerilogExpression*>(e)))
        return text(p->Operand) + "[" + std::to_string(p->Msb->value()->toInt()) + ":" +
               std::to_string(p->Lsb->value()->toInt()) + "]";
    if (const Tn_VerilogConcatOp* c = Tn_VerilogNode::cast<Tn_VerilogConcatOp>(const_cast<Tn_VerilogExpression*>(e))) {
        std::string r = "{";
        // A comma goes before every operand except the first, so {two, eight[5:0]} prints as
        // "{two,eight[5:0]}".
        for (size_t i = 0; i < c->Operand.size(); ++i) r += (i ? "," : "") + text(c->Operand[i]);
        return r + "}";
    }
    // Constant slices of a split print as bare bits, for example "10" and "01" for the halves of
    // 4'b1001.
    if (e->isConstant()) return e->value()->toBinaryText().c_str();
    return "?";
}

// The ports come in order a (2 bits), b (1 bit), y (2-bit output). The tests rely on this order
// for positional connections.
const char* const kSub = "module sub(input [1:0] a, input b, output [1:0] y); endmodule\n";

}  // namespace

// The connections to kSub are four kinds: positional (p, r, q to a, b, y), named with b left out,
// positional with an empty middle slot, and an empty list.
TEST_F(Ports, ByOrderByNameAndEmpty) {
    clean(std::string(kSub) +
              "module top;\n"
              "  wire [1:0] p, q; wire r;\n"
              "  sub o (p, r, q);\n"
              "  sub n (.y(q), .a(p));\n"
              "  sub e (p, , q);\n"
              "  sub none ();\n"
              "endmodule\n",
          {"-top", "top"});
    EXPECT_EQ(text(port("o", "a")->HiConn), "p");
    EXPECT_EQ(text(port("o", "y")->HiConn), "q");
    // The flag tells named from positional connection, and positional lists leave it false.
    EXPECT_FALSE(port("o", "a")->NamedPortConnectionFlag);
    EXPECT_EQ(text(port("n", "y")->HiConn), "q");
    // A port left out of a named list gets no connection but still carries the named flag.
    EXPECT_EQ(port("n", "b")->HiConn.get(), nullptr);
    EXPECT_TRUE(port("n", "b")->NamedPortConnectionFlag);
    EXPECT_EQ(port("e", "b")->HiConn.get(), nullptr);
    // An empty list "()" counts as a named list with no entries, so every port is named and open.
    EXPECT_TRUE(port("none", "a")->NamedPortConnectionFlag);
    EXPECT_EQ(port("none", "a")->HiConn.get(), nullptr);
}

// The count compile returns matches the errors alone. The "too few" message is a warning and is
// not in the 3.
TEST_F(Ports, TooFewTooManyUnknownAndTwice) {
    EXPECT_EQ(compile(std::string(kSub) +
                          "module top;\n"
                          "  wire [1:0] p, q; wire r;\n"
                          "  sub few (p, r);\n"
                          "  sub many (p, r, q, r);\n"
                          "  sub named (.a(p), .z(r), .a(q));\n"
                          "endmodule\n",
                      {"-top", "top"}),
              3);
    EXPECT_EQ(errors(), (Texts{loc(5) + "Too many port connections in instance 'many' of module 'sub'",
                               loc(6) + "Module 'sub' does not have a port named 'z'",
                               loc(6) + "Multiple connections to port 'a' of module 'sub'"}));
    EXPECT_EQ(warnings(), Texts{loc(4) + "Too few port connections in instance 'few' of module 'sub'"});
}

// s1 feeds an event to an input and a reg to an output. s2 ties a constant to an inout. s3 ties 4
// bits to each 2-bit port, which gives only size warnings, one per direction.
TEST_F(Ports, ChecksOfEachDirection) {
    EXPECT_EQ(compile("module sub(input [1:0] a, inout [1:0] b, output [1:0] y); endmodule\n"
                      "module top;\n"
                      "  wire [1:0] w; reg [1:0] r; wire [3:0] wide; event e;\n"
                      "  sub s1 (e, w, r);\n"
                      "  sub s2 (w, 2'b01, w);\n"
                      "  sub s3 (wide, wide, wide);\n"
                      "endmodule\n",
                      {"-top", "top"}),
              3);
    EXPECT_EQ(errors(), (Texts{loc(4) + "Connection to input port 'a' is illegal",
                               loc(4) + "Connection to output port 'y' must be a net lvalue",
                               loc(5) + "Connection to inout port 'b' must be a net lvalue"}));
    EXPECT_EQ(warnings(), (Texts{loc(6) + "Connection to input port 'a' does not match port size",
                                 loc(6) + "Connection to inout port 'b' does not match port size",
                                 loc(6) + "Connection to output port 'y' does not match port size"}));
}

// Ports written as expressions have no name and are numbered from 1 by position. Port 1 is a[1:0]
// (2 bits, fed 3 bits of w), and port 2 is {b, c}, whose declared direction is output.
TEST_F(Ports, AnonymousPortsAreKnownByPosition) {
    EXPECT_EQ(compile("module sub(a[1:0], {b, c}); input [3:0] a; output b, c; endmodule\n"
                      "module top;\n"
                      "  wire [2:0] w; reg r;\n"
                      "  sub s (w, {r, r});\n"
                      "endmodule\n",
                      {"-top", "top"}),
              1);
    // {r, r} is made of regs, so the output port 2 cannot take it.
    EXPECT_EQ(errors(), Texts{loc(4) + "Connection to anonymous output port 2 must be a net lvalue"});
    EXPECT_EQ(warnings(), Texts{loc(4) + "Connection to anonymous input port 1 does not match port size"});
}

// Whole or split depends on the width: a connection the width of one element's port goes to every
// element, and one that is element count times that width is sliced. Here .a(two) is whole and
// .y(eight) gives 8 = 4 × 2, split.
TEST_F(Ports, ArrayConnectionsWholeOrSplit) {
    // Element 3 (the first) takes the most significant slice.
    clean("module leaf(input [1:0] a, input c, output [1:0] y); endmodule\n"
          "module top;\n"
          "  wire [1:0] two; wire [7:0] eight; wire [0:7] up; wire clk;\n"
          "  leaf u [3:0] (.a(two), .c(clk), .y(eight));\n"
          "  leaf d [0:3] (up, clk, {two, eight[5:0]});\n"
          "endmodule\n",
          {"-top", "top"});
    const Tn_VerilogModule* top = design->root()->ModuleInstance[0]->Module;
    ASSERT_EQ(top->ModuleArray.size(), 2u);
    // The text of one port's connection in each element, in ModuleInstance order, joined by
    // spaces.
    auto connections = [](const Tn_VerilogModuleArray* a, size_t port) {
        std::string r;
        for (const Tn_VerilogModuleInstance* i : a->ModuleInstance)
            r += (r.empty() ? "" : " ") + text(i->Module->Port[port]->HiConn);
        return r;
    };
    const Tn_VerilogModuleArray* u = top->ModuleArray[0];
    ASSERT_EQ(u->ModuleInstance.size(), 4u);
    // two and clk already match the 2-bit and 1-bit ports, so each element takes them whole.
    EXPECT_EQ(connections(u, 0), "two two two two");
    EXPECT_EQ(connections(u, 1), "clk clk clk clk");
    // u's elements run 3, 2, 1, 0, so u[3] takes eight[7:6] and u[0] takes eight[1:0].
    EXPECT_EQ(connections(u, 2), "eight[7:6] eight[5:4] eight[3:2] eight[1:0]");
    // Ascending ranges count the other way; concatenations split by operand.
    const Tn_VerilogModuleArray* d = top->ModuleArray[1];
    // up is declared [0:7], so its most significant bit is index 0 and the first element d[0]
    // takes up[0:1].
    EXPECT_EQ(connections(d, 0), "up[0:1] up[2:3] up[4:5] up[6:7]");
    // The 8-bit concatenation is cut along its operands: two (2 bits) goes whole to d[0], and
    // eight[5:0] gives the other three slices.
    EXPECT_EQ(connections(d, 2), "two eight[5:4] eight[3:2] eight[1:0]");
    // Elements appear in element order, from each array's left bound: u from 3 down, d from 0 up.
    EXPECT_EQ(tree(), "top (top)\n  u[3] (leaf)\n  u[2] (leaf)\n  u[1] (leaf)\n  u[0] (leaf)\n"
                      "  d[0] (leaf)\n  d[1] (leaf)\n  d[2] (leaf)\n  d[3] (leaf)\n");
}

// p & q is 4 bits, twice the 2-bit port, but it is neither a name nor a select, so it cannot be
// sliced directly.
TEST_F(Ports, ArrayInputThatCannotBeSplitGoesThroughANet) {
    clean("module leaf(input [1:0] a); endmodule\n"
          "module top;\n"
          "  wire [3:0] p, q;\n"
          "  leaf u [1:0] (p & q);\n"
          "  leaf k [1:0] (4'b1001);\n"
          "endmodule\n",
          {"-top", "top"});
    const Tn_VerilogModule* top = design->root()->ModuleInstance[0]->Module;
    const Tn_VerilogModuleArray* u = top->ModuleArray[0];
    // The array gains one variable and one continuous assign that drives it from p & q. The
    // elements take slices of that variable, which prints as u$port1.
    ASSERT_EQ(u->Variable.size(), 1u);
    ASSERT_EQ(u->ContAssign.size(), 1u);
    // Element 0 of u is u[1], the left bound, so it takes the upper slice [3:2].
    EXPECT_EQ(text(u->ModuleInstance[0]->Module->Port[0]->HiConn), "u$port1[3:2]");
    EXPECT_EQ(text(u->ModuleInstance[1]->Module->Port[0]->HiConn), "u$port1[1:0]");
    // Constants split into constants.
    const Tn_VerilogModuleArray* k = top->ModuleArray[1];
    // 4'b1001 splits into constants, its upper two bits "10" for the first element and "01" for
    // the second.
    EXPECT_EQ(text(k->ModuleInstance[0]->Module->Port[0]->HiConn), "10");
    EXPECT_EQ(text(k->ModuleInstance[1]->Module->Port[0]->HiConn), "01");
}

TEST_F(Ports, ArrayConnectionErrors) {
    // The compile fails with 4 errors across three arrays: wrong widths in u, a reg on an output
    // in v, and too many connections in w.
    EXPECT_EQ(compile("module leaf(input [1:0] a, output y); endmodule\n"
                      "module top;\n"
                      "  wire [3:0] four; wire [1:0] two; reg r;\n"
                      "  leaf u [3:0] (four, two);\n"
                      "  leaf v [1:0] (two, r);\n"
                      "  leaf w [1:0] (two, two, two);\n"
                      "endmodule\n",
                      {"-top", "top"}),
              4);
    // u has 4 elements. Port a (2 bits) accepts 2 or 4 × 2 = 8 bits but gets 4, and port y (1 bit)
    // accepts 1 or 4 but gets 2. For an array, too many connections is an error, as it is for a
    // single instance.
    EXPECT_EQ(errors(), (Texts{loc(4) + "Connection to port 'a' of instance array 'u' is 4 bits but must be either 2 or 8 bits",
                               loc(4) + "Connection to port 'y' of instance array 'u' is 2 bits but must be either 1 or 4 bits",
                               loc(5) + "Connection to port 'y' of instance array 'v' must be a net lvalue",
                               loc(6) + "Too many port connections in instance array 'w' of module 'leaf'"}));
}

// defparam makes u[0].W = 2 while u[1] keeps W = 1, so the copies' ports a are 2 and 1 bits.
TEST_F(Ports, ArrayElementsMustAgreeOnPortSizes) {
    // The elements' copies differ when a defparam changes one of them.
    EXPECT_EQ(compile("module leaf #(parameter W = 1) (input [W-1:0] a); endmodule\n"
                      "module top;\n"
                      "  wire [1:0] w;\n"
                      "  leaf u [1:0] (w);\n"
                      "  defparam u[0].W = 2;\n"
                      "endmodule\n",
                      {"-top", "top"}),
              1);
    // Only the disagreement is reported, once for the array at its declaration line, and there is
    // no separate width error for w.
    EXPECT_EQ(errors(), Texts{loc(4) + "Port 'a' does not have the same size in each instance of instance array 'u'"});
}

// A module elaborated as top has no parent, so none of its ports gets a higher connection.
TEST_F(Ports, TopLevelPortsStayOpen) {
    clean("module top(input a, output b); endmodule\n");
    const Tn_VerilogModule* top = design->root()->ModuleInstance[0]->Module;
    ASSERT_EQ(top->Port.size(), 2u);
    EXPECT_EQ(top->Port[0]->HiConn.get(), nullptr);
    EXPECT_EQ(top->Port[1]->HiConn.get(), nullptr);
}
