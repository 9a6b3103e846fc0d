// Messages of the front end carry the identifier of their text, whether a
// hook, the grammar or the scanner found the problem.
#include "tests/support/parse.h"

namespace {

class ParserMessages : public ParseTest {};

}  // namespace

// Each recorded message carries an identifier and the source file of the part that raised it: the
// parser for a scope name with two indices, and the scanner for an unterminated comment.
TEST_F(ParserMessages, EachKindOfErrorNamesItsIdentifier) {
    parse("module m; wire w = a[1][2].b; endmodule\n");
    ASSERT_EQ(errors(), Texts{loc(1) + "a scope name takes one index"});
    EXPECT_EQ(sink.messages.back().identifier, "ScopeNameIndex");
    EXPECT_EQ(sink.messages.back().file, "verilog/tn_verilogparser");

    sink.clear();
    parse("module m; assign = ; endmodule\n");
    ASSERT_EQ(sink.errors().size(), 1u);
    EXPECT_EQ(sink.messages.back().identifier, "SyntaxError");

    sink.clear();
    parse("module m; /* never closed\nendmodule\n");
    ASSERT_EQ(sink.errors().size(), 1u);
    EXPECT_NE(sink.errors()[0].find("Unterminated comment"), std::string::npos);
    EXPECT_EQ(sink.messages.back().identifier, "UnterminatedComment");
    EXPECT_EQ(sink.messages.back().file, "verilog/tn_verilogflexlexer");

    sink.clear();
    // Four bits hold at most 15, which has two digits, so 123 draws the warning. It sits between
    // the status messages of its file and module.
    parse("module m; wire [3:0] w = 4'd123; endmodule\n");
    ASSERT_EQ(warnings(), Texts{loc(1) + "Too many digits specified in decimal constant"});
    EXPECT_EQ(sink.identifiers(), (Texts{"CompilingFile", "TooManyDigits", "ModuleCompiled"}));
}
