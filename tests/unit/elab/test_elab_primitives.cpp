// Gates, switches and UDPs: arrays and how their terminals are shared out,
// each UDP instance's own definition, the terminal checks and the checks of
// UDP definitions.
#include <stdexcept>

#include "tests/support/elab.h"
#include "verilog/model/tn_verilognodes.h"

namespace {

// Helpers reach top's primitives and print each element's terminal connections.
class Primitives : public ElabTest {
protected:
    // Without a design (the compile failed) the test ends here.
    const Tn_VerilogModule* top() const {
        // An exception thrown here fails the current test without dereferencing a null design. The
        // root's first instance is top.
        if (!design) throw std::runtime_error("no design");
        return design->root()->ModuleInstance[0]->Module;
    }
    // Arrays are indexed in order of declaration: 0 is the first array declared in top, 1 the
    // second.
    const Tn_VerilogPrimitiveArray* array(size_t i = 0) const { return top()->PrimitiveArray[i]; }
    // Terminal t of each element of an array, in element order.
    std::vector<std::string> column(const Tn_VerilogPrimitiveArray* a, size_t t) const {
        std::vector<std::string> r;
        for (const Tn_VerilogPrimitive* p : a->Primitive)
            r.push_back(t < p->Terminal.size() ? text(p->Terminal[t]->Value) : "?");
        return r;
    }
    static std::string text(const Tn_VerilogExpression* e);
};

// This is like Ports::text without concatenations but with bit selects "op[i]". Single-bit slices
// made when an array is split are part selects and print as "y[3:3]".
std::string Primitives::text(const Tn_VerilogExpression* e) {
    if (!e) return "-";
    Tn_VerilogExpression* x = const_cast<Tn_VerilogExpression*>(e);
    if (const Tn_VerilogName* n = Tn_VerilogNode::cast<Tn_VerilogName>(x)) return n->nameText().c_str();
    if (const Tn_VerilogPartSelect* p = Tn_VerilogNode::cast<Tn_VerilogPartSelect>(x))
        return text(p->Operand) + "[" + std::to_string(p->Msb->value()->toInt()) + ":" +
               std::to_string(p->Lsb->value()->toInt()) + "]";
    if (const Tn_VerilogBitSelect* b = Tn_VerilogNode::cast<Tn_VerilogBitSelect>(x))
        return text(b->Operand) + "[" + std::to_string(b->Index->value()->toInt()) + "]";
    if (e->isConstant()) return e->value()->toBinaryText().c_str();
    return "?";
}

const char* const kInv = "primitive inv(o, i); output o; input i;\n  table 0 : 1; 1 : 0; endtable\nendprimitive\n";

}  // namespace

// ------------------------------------------------------------ gate arrays

TEST_F(Primitives, ArrayElementsRunFromLeftBoundAndFirstTakesTheMostSignificantBit) {
    // g has four terminals: y and a are 4-bit [3:0] buses, b is a 4-bit [0:3] bus and en is a
    // single bit.
    clean("module top;\n"
          "  wire [3:0] y, a;\n"
          "  wire [0:3] b;\n"
          "  wire en;\n"
          "  and g [3:0] (y, a, b, en);\n"
          "  or h [0:3] (y, a, b);\n"
          "endmodule\n");
    const Tn_VerilogPrimitiveArray* g = array(0);
    ASSERT_EQ(g->Primitive.size(), 4u);
    std::vector<int> indices;
    for (const Tn_VerilogPrimitive* p : g->Primitive) indices.push_back(p->Index->value()->toInt());
    // The elements are listed from the left bound 3 down to 0.
    EXPECT_EQ(indices, (std::vector<int>{3, 2, 1, 0}));
    EXPECT_EQ(column(g, 0), (std::vector<std::string>{"y[3:3]", "y[2:2]", "y[1:1]", "y[0:0]"}));
    // A bus declared [0:3] has its most significant bit at 0.
    EXPECT_EQ(column(g, 2), (std::vector<std::string>{"b[0:0]", "b[1:1]", "b[2:2]", "b[3:3]"}));
    // A 1-bit connection goes whole to every element.
    EXPECT_EQ(column(g, 3), (std::vector<std::string>{"en", "en", "en", "en"}));
    // Every element keeps all four terminals, the whole en included.
    for (const Tn_VerilogPrimitive* p : g->Primitive) EXPECT_EQ(p->Terminal.size(), 4u);

    // An ascending array range: the element of index 0 comes first and still
    // takes the most significant bit.
    const Tn_VerilogPrimitiveArray* h = array(1);
    // h reuses the index vector, so it is cleared first.
    indices.clear();
    for (const Tn_VerilogPrimitive* p : h->Primitive) indices.push_back(p->Index->value()->toInt());
    // With [0:3] the elements run 0 up to 3, yet element 0 still takes y[3:3].
    EXPECT_EQ(indices, (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(column(h, 0), (std::vector<std::string>{"y[3:3]", "y[2:2]", "y[1:1]", "y[0:0]"}));
}

TEST_F(Primitives, ArrayInputThatCannotBeSlicedGoesThroughANet) {
    // a & b is 2 bits, one per element, but it is an expression that cannot be cut into selects.
    clean("module top;\n  wire [1:0] y, a, b;\n  buf g [1:0] (y, a & b);\nendmodule\n");
    ASSERT_TRUE(design);
    const Tn_VerilogPrimitiveArray* g = array();
    // One continuous assign on the array drives a net from a & b.
    ASSERT_EQ(g->ContAssign.size(), 1u);
    const std::vector<std::string> in = column(g, 1);
    ASSERT_EQ(in.size(), 2u);
    // Each element takes its own bit of the net, not the whole expression.
    EXPECT_NE(in[0], in[1]);
    // The generated net's name is not fixed here, so only the last five characters, the bit
    // select, are checked: element 0 takes bit 1.
    EXPECT_EQ(in[0].substr(in[0].size() - 5), "[1:1]");
    EXPECT_EQ(in[1].substr(in[1].size() - 5), "[0:0]");
}

// errors() is read after each compile and holds that compile's messages alone.
TEST_F(Primitives, ArrayTerminalChecks) {
    EXPECT_EQ(compile("module top;\n"
                      "  wire [3:0] y, a;\n"
                      "  wire [1:0] b;\n"
                      "  and g [3:0] (y, a, b);\n"
                      "endmodule\n"),
              1);
    // Terminals are numbered from 0. b is 2 bits, but a 4-element array of 1-bit terminals accepts
    // 1 or 4 bits.
    EXPECT_EQ(errors(), Texts{loc(4) + "Connection to terminal 2 of instance array 'g' is 2 bits but must be either 1 or 4 bits"});
    EXPECT_EQ(compile("module top;\n  reg [1:0] y;\n  wire [1:0] a;\n  not g [1:0] (y, a);\nendmodule\n"), 1);
    // A reg cannot take output terminal 0 of an array.
    EXPECT_EQ(errors(), Texts{loc(4) + "Connection to terminal 0 of instance array 'g' must be a net lvalue"});
    EXPECT_EQ(compile("module top;\n  wire [1:0] y, a;\n  event e;\n  or g [1:0] (y, a, e);\nendmodule\n"), 1);
    // An event on input terminal 2 is refused outright rather than for its width.
    EXPECT_EQ(errors(), Texts{loc(4) + "Connection to terminal 2 of instance array 'g' is illegal"});
    // Names the array's terminals cannot resolve report that alone.
    EXPECT_EQ(compile("module top;\n  wire [1:0] y;\n  not g [1:0] (y, nosuch + 1);\nendmodule\n"), 1);
    // No width or terminal message comes from the failed operand, only the resolution error.
    EXPECT_EQ(errors(), Texts{loc(3) + "Name 'nosuch' could not be resolved"});
}

// ------------------------------------------------------- terminal checks

TEST_F(Primitives, TerminalChecksByDirection) {
    // The six failures: a reg on an output, on buf's second terminal (also an output), and on
    // tran's inout. Then an event on an input, a constant on an output, and a reg on pullup's only
    // terminal.
    EXPECT_EQ(compile("module top;\n"
                      "  wire a, b;\n"
                      "  reg r;\n"
                      "  event e;\n"
                      "  and g1 (r, a, b);\n"
                      "  buf g2 (a, r, b);\n"
                      "  tran t (a, r);\n"
                      "  or g3 (a, b, e);\n"
                      "  nand g4 (1'b1, a, b);\n"
                      "  pullup (r);\n"
                      "endmodule\n"),
              6);
    // The message for the buf says terminal 1 is an output, so buf's output checks reach past
    // terminal 0.
    EXPECT_EQ(errors(), (Texts{loc(5) + "Connection to output terminal 0 must be a net",
                               loc(6) + "Connection to output terminal 1 must be a net",
                               loc(7) + "Connection to inout terminal 1 must be a net",
                               loc(8) + "Connection to input terminal 2 is illegal",
                               loc(9) + "Connection to output terminal 0 must be a net",
                               loc(10) + "Connection to output terminal 0 must be a net"}));
}

// Regs and expressions are legal on input terminals, instances may be unnamed, and strengths and
// delays are accepted.
TEST_F(Primitives, LegalTerminalsOfEveryGateAndSwitchKind) {
    clean("module top;\n"
          "  wire y, z, a, b, c, io1, io2;\n"
          "  reg r;\n"
          "  and (y, a, b, c); nand (y, a, b); or (y, a, b); nor (y, a, b); xor (y, a, r); xnor (y, a, b);\n"
          "  buf (y, z, r); not (y, a);\n"
          "  bufif0 (y, a, b); bufif1 (y, a, b); notif0 (y, a, b); notif1 (y, a, b);\n"
          "  nmos (y, a, b); pmos (y, a, b); rnmos (y, a, b); rpmos (y, a, b);\n"
          "  cmos (y, a, b, c); rcmos (y, a, b, c);\n"
          "  tran (io1, io2); rtran (io1, io2);\n"
          "  tranif0 (io1, io2, a); tranif1 (io1, io2, a); rtranif0 (io1, io2, a); rtranif1 (io1, io2, a);\n"
          "  pullup (y); pulldown (z);\n"
          "  and (strong0, weak1) #(1, 2) named (y, a + b, {a, b});\n"
          "endmodule\n");
    // The count is 6 + 2 + 4 + 4 + 2 + 2 + 4 + 2 + 1 = 27, one per primitive on the lines above.
    EXPECT_EQ(top()->Primitive.size(), 27u);
}

// -------------------------------------------------------------- UDPs

TEST_F(Primitives, EachUdpInstanceHasItsOwnDefinition) {
    // There are two instances of the same UDP.
    clean(std::string(kInv) + "module top;\n  wire a, b, c;\n  inv u1 (b, a);\n  inv u2 (c, b);\nendmodule\n");
    ASSERT_EQ(top()->Primitive.size(), 2u);
    const Tn_VerilogPrimitive* u1 = top()->Primitive[0];
    const Tn_VerilogPrimitive* u2 = top()->Primitive[1];
    ASSERT_TRUE(u1->UdpDefn && u2->UdpDefn);
    // Each instance carries its own definition object, not one shared between them.
    EXPECT_NE(u1->UdpDefn.get(), u2->UdpDefn.get());
    EXPECT_EQ(u1->UdpDefn->DefName.str().str(), "inv");
    EXPECT_EQ(u2->UdpDefn->PrimitiveType, Tn_Verilog::Comb);
    EXPECT_EQ(u2->UdpDefn->IODeclaration.size(), 2u);
    ASSERT_EQ(u2->UdpDefn->TableEntry.size(), 2u);
    // Table rows are kept without their spaces: "1 : 0" is stored as "1:0".
    EXPECT_EQ(u2->UdpDefn->TableEntry[1]->TableRow.str().str(), "1:0");
    // An instance describes itself by its instance name, while its definition describes its kind.
    EXPECT_EQ(u1->describe().str(), "primitive 'u1'");
    EXPECT_EQ(u1->UdpDefn->describe().str(), "Combinational UDP");
}

TEST_F(Primitives, UdpArrayElementsTakeOneShareOfEachConnection) {
    // u is a 3-element array of inv fed two 3-bit buses.
    clean(std::string(kInv) + "module top;\n  wire [2:0] y, a;\n  inv u [2:0] (y, a);\nendmodule\n");
    const Tn_VerilogPrimitiveArray* u = array();
    EXPECT_TRUE(u->IsUdpArray);
    ASSERT_EQ(u->Primitive.size(), 3u);
    for (const Tn_VerilogPrimitive* p : u->Primitive) {
        EXPECT_EQ(p->Terminal.size(), 2u);
        // The instance's type is Udp, while its definition's PrimitiveType is Comb or Seq.
        EXPECT_EQ(p->PrimitiveType, Tn_Verilog::Udp);
        EXPECT_TRUE(p->UdpDefn);
    }
    // Bits go out from the most significant, as for gate arrays: element u[2] comes first and
    // takes y[2:2].
    EXPECT_EQ(column(u, 0), (std::vector<std::string>{"y[2:2]", "y[1:1]", "y[0:0]"}));
    EXPECT_EQ(column(u, 1), (std::vector<std::string>{"a[2:2]", "a[1:1]", "a[0:0]"}));
    // Array elements also get separate definition objects.
    EXPECT_NE(u->Primitive[0]->UdpDefn.get(), u->Primitive[1]->UdpDefn.get());
}

TEST_F(Primitives, UdpInstanceTerminalsAreCountedAgainstItsDefinition) {
    // u passes one terminal too many. The array v passes one terminal, though 1 bit would be
    // shared across two elements.
    EXPECT_EQ(compile(std::string(kInv) + "module top;\n  wire a, b, c;\n  inv u (b, a, c);\n  inv v [1:0] (b);\nendmodule\n"), 2);
    // The count is checked against the definition's port list. An array is named with its instance
    // name, like a single instance.
    EXPECT_EQ(errors(), (Texts{loc(6) + "Instance 'u' of UDP 'inv' has 3 terminals but the UDP has 2 ports",
                               loc(7) + "Instance 'v' of UDP 'inv' has 1 terminals but the UDP has 2 ports"}));
    // The UDP's first port is its output, so a reg on terminal 0 is refused as for a gate.
    EXPECT_EQ(compile(std::string(kInv) + "module top;\n  wire a;\n  reg b;\n  inv u (b, a);\nendmodule\n"), 1);
    EXPECT_EQ(errors(), Texts{loc(7) + "Connection to output terminal 0 must be a net"});
}

TEST_F(Primitives, SequentialAndCombinationalUdpsMustAgreeWithTheirOutput) {
    // In each compile using this module, the primitive takes the first source lines and top
    // follows.
    const std::string use = "module top;\n  wire q, d, c;\n  u x (q, d, c);\nendmodule\n";
    // A table with a current-state column is sequential: its output must be a reg.
    EXPECT_EQ(compile("primitive u(q, d, c);\n  output q;\n  input d, c;\n"
                      "  table 0 1 : ? : 0; 1 1 : ? : 1; ? 0 : ? : -; endtable\nendprimitive\n" + use),
              1);
    EXPECT_EQ(errors(), Texts{loc(2) + "Sequential UDP's must have a reg output."});
    EXPECT_EQ(compile("primitive u(q, d, c);\n  output q;\n  reg q;\n  input d, c;\n"
                      "  table 0 1 : 0; 1 1 : 1; endtable\nendprimitive\n" + use),
              1);
    EXPECT_EQ(errors(), Texts{loc(3) + "Combinational UDP's cannot have a reg output."});
    // The same with their outputs right, and the ANSI form of a latch with
    // an initial value.
    clean("primitive u(q, d, c);\n  output q;\n  reg q;\n  input d, c;\n"
          "  table 0 1 : ? : 0; 1 1 : ? : 1; ? 0 : ? : -; endtable\nendprimitive\n" + use);
    // The sequential kind is read from the definition copy of the first instance.
    EXPECT_EQ(top()->Primitive[0]->UdpDefn->PrimitiveType, Tn_Verilog::Seq);
    EXPECT_EQ(top()->Primitive[0]->UdpDefn->describe().str(), "Sequential UDP");
    // The ANSI header declares the output reg with an initial value, and the rows use edge entries
    // like (01).
    clean("primitive u(output reg q = 1'b0, input d, input c);\n"
          "  table (01) ? : ? : 1; (10) ? : ? : -; ? (?\?) : ? : -; endtable\nendprimitive\n" + use);
    // The definition is checked once, not once per instance.
    EXPECT_EQ(compile("primitive u(q, d, c);\n  output q;\n  input d, c;\n"
                      "  table 0 1 : ? : 0; endtable\nendprimitive\n"
                      "module top;\n  wire q, d, c;\n  u x (q, d, c);\n  u y (q, d, c);\n  u z [1:0] (q, d, c);\nendmodule\n"),
              1);
}

// The first row fixes how many fields every later row has. A mismatch is a parse error that names
// the file and line, not a loc() message.
TEST_F(Primitives, RowsMustKeepTheShapeOfTheFirst) {
    EXPECT_EQ(compile("primitive u(q, c, d);\n  output q; reg q;\n  input c, d;\n"
                      "  table\n    r 0 : ? : 0;\n    r 1 : 1;\n  endtable\nendprimitive\n"),
              1);
    EXPECT_EQ(errors(), Texts{"\"" + (dir / "t.v") + "\" line 6 expecting \":\", found ';'"});
    EXPECT_EQ(compile("primitive u(q, d);\n  output q;\n  input d;\n"
                      "  table\n    0 : 1;\n    1 : 0 : 1;\n  endtable\nendprimitive\n"),
              1);
    // The first row has two fields, so after "1 : 0" the parser wants ';' and finds a third ':'.
    EXPECT_EQ(errors(), Texts{"\"" + (dir / "t.v") + "\" line 6 expecting ';', found ':'"});
}
