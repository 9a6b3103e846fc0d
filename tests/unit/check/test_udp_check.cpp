// The declarations of UDP definitions, including the shapes the parser
// never makes (an inout, a second output, no input): a definition read from
// a library written by another tool is checked by the same rules.
#include "tests/support/checkfixture.h"
#include "verilog/model/tn_verilogprimitives.h"

namespace {

class UdpCheck : public CheckFixture {
protected:
    // A definition of that kind with a port declaration per entry: a node
    // kind, a name and the line it is on.
    struct Decl {
        Tn_Verilog::NodeType kind;
        const char* name;
        int line;
    };
    Tn_VerilogUdpDefn* udp(Tn_Verilog::PrimitiveType type, const std::vector<Decl>& decls, const char* regName = nullptr) {
        b.at(1);
        Tn_VerilogUdpDefn* u = b.factory().createUdpDefn(Tn_Location("t.v", 1));
        u->Name = Tn_Symbol("u");
        u->DefName = u->Name;
        u->Parent = b.root();
        u->PrimitiveType = type;
        for (const Decl& d : decls) {
            b.at(d.line);
            b.port(u, d.kind, d.name, b.wire());
        }
        if (regName) {
            b.at(9);
            b.var(u, regName, b.reg());
        }
        return u;
    }
    Texts check(Tn_VerilogUdpDefn* u) {
        sink.clear();
        u->check(b.context(u));
        Texts r;
        for (std::string t : sink.errors()) r.push_back(t.substr(0, t.size() - 1));
        return r;
    }
    static std::string at(int line) { return "\"t.v\" line " + std::to_string(line) + " "; }
};

using namespace Tn_Verilog;

}  // namespace

TEST_F(UdpCheck, OneOutputAndInputsOnly) {
    EXPECT_EQ(check(udp(Comb, {{Output, "y", 2}, {Input, "a", 3}, {Input, "b", 3}})), Texts{});
    EXPECT_EQ(check(udp(Comb, {{Output, "y", 2}, {Inout, "a", 3}, {Input, "b", 4}})),
              Texts{at(3) + "UDP's cannot have inout declarations."});
    EXPECT_EQ(check(udp(Comb, {{Output, "y", 2}, {Output, "z", 3}, {Input, "a", 4}})),
              Texts{at(3) + "UDP's cannot have more than one output."});
    EXPECT_EQ(check(udp(Comb, {{Output, "y", 2}})), Texts{at(1) + "UDP missing input or output declarations."});
    EXPECT_EQ(check(udp(Comb, {{Input, "a", 2}})), Texts{at(1) + "UDP missing input or output declarations."});
    EXPECT_EQ(check(udp(Comb, {{Inout, "a", 2}})), (Texts{at(2) + "UDP's cannot have inout declarations.",
                                                          at(1) + "UDP missing input or output declarations."}));
}

TEST_F(UdpCheck, OutputIsARegExactlyWhenSequential) {
    EXPECT_EQ(check(udp(Seq, {{Output, "q", 2}, {Input, "d", 3}}, "q")), Texts{});
    EXPECT_EQ(check(udp(Seq, {{Output, "q", 2}, {Input, "d", 3}})), Texts{at(2) + "Sequential UDP's must have a reg output."});
    // A reg of another name is not the output's.
    EXPECT_EQ(check(udp(Seq, {{Output, "q", 2}, {Input, "d", 3}}, "r")),
              Texts{at(2) + "Sequential UDP's must have a reg output."});
    EXPECT_EQ(check(udp(Comb, {{Output, "q", 2}, {Input, "d", 3}}, "q")),
              Texts{at(9) + "Combinational UDP's cannot have a reg output."});
}
