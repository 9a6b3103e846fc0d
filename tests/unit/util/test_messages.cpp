// The message table: identity, severity and issuer of every message come from
// it, whatever the issuing code.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "tests/support/capturesink.h"
#include "util/tn_message.h"

// For each entry the name must be unique and map back to its own index through find, the text must
// be non-empty, and the issuer must be a path with no extension.
TEST(MessageTable, IdentifiersAreUniqueAndTextsFramedAsTheirKindRequires) {
    std::set<std::string> names;
    for (int i = 0; i < Tn_Msg::kCount; ++i) {
        const Tn_Msg::Info& m = Tn_Msg::kMessages[i];
        EXPECT_TRUE(names.insert(m.name).second) << m.name;
        EXPECT_EQ(Tn_Msg::find(m.name), i);
        const std::string text = m.text, issuer = m.issuer;
        EXPECT_FALSE(text.empty()) << m.name;
        EXPECT_NE(issuer.find('/'), std::string::npos) << m.name;
        EXPECT_EQ(issuer.find('.'), std::string::npos) << m.name << ": issuers are named without extension";
    }
    // An unknown name maps to kCount, one past the last valid index.
    EXPECT_EQ(Tn_Msg::find("NoSuchMessage"), Tn_Msg::kCount);
}

TEST(MessageTable, SameArgumentsComparesConversionsOnly) {
    // Only the sequence of conversions counts: literal text, %%, flags, widths and length
    // modifiers are ignored, but order and number of conversions are not.
    EXPECT_TRUE(Tn_Msg::sameArguments("%sA %s\n", "%sB '%s' here\n"));
    EXPECT_TRUE(Tn_Msg::sameArguments("100%% %d", "%d"));
    EXPECT_TRUE(Tn_Msg::sameArguments("%-30s %10lu", "%s %u"));
    EXPECT_FALSE(Tn_Msg::sameArguments("%s %d", "%d %s"));
    EXPECT_FALSE(Tn_Msg::sameArguments("%s", "%s %s"));
    // The check is constexpr and also takes two table identifiers, comparing their texts.
    static_assert(Tn_Msg::sameArguments(Tn_Msg::NotNetLValue, Tn_Msg::NotLValue), "usable at compile time");
}

// CaptureSink collects each issued message; its text is the leading location text followed by the
// table's text with the arguments filled in.
TEST(MessageTable, IssuedMessagesCarryIdentifierIssuerAndTableSeverity) {
    CaptureSink sink;
    TN_ISSUE(UnresolvedName, "\"a.v\" line 3 ", "x");
    // TN_ISSUE_AT gives the level at the call site, replacing the table's.
    TN_ISSUE_AT(PORT_MSG_ERROR, UselibArgument, "");
    // CompilingFile is a status message in the table.
    TN_ISSUE(CompilingFile, "a.v");
    ASSERT_EQ(sink.messages.size(), 3u);
    EXPECT_EQ(sink.messages[0].text, "\"a.v\" line 3 Name 'x' could not be resolved\n");
    EXPECT_EQ(sink.messages[0].identifier, "UnresolvedName");
    EXPECT_EQ(sink.messages[0].file, "verilog/tn_verilogname");
    EXPECT_EQ(sink.messages[0].facility, "ZORIveravaro");
    EXPECT_EQ(sink.messages[0].level, PORT_MSG_ERROR);
    // The table says warning; the call site raised it to an error.
    EXPECT_EQ(sink.messages[1].level, PORT_MSG_ERROR);
    EXPECT_EQ(sink.messages[1].identifier, "UselibArgument");
    EXPECT_EQ(sink.messages[2].level, PORT_MSG_STATUS);
}

TEST(MessageTable, GroupMembersUseTheirOwnTextAndWrappedMessagesKeepTheirIdentity) {
    CaptureSink sink;
    const Tn_Msg::Id chosen = Tn_Msg::TaskTooFew;
    // The identifier chosen at run time decides text and identity; SystemFunctionTooMany only
    // names the group it must belong to.
    TN_ISSUE_ONE_OF(chosen, SystemFunctionTooMany, "", "t");
    // The wrapped message is formatted through SyntaxError's text but keeps the identifier and
    // issuer of UnterminatedComment.
    TN_ISSUE_WRAPPED(Tn_Msg::UnterminatedComment, SyntaxError, "a.v", 7, "Unterminated comment");
    ASSERT_EQ(sink.messages.size(), 2u);
    EXPECT_EQ(sink.messages[0].text, "Too few parameters passed to task 't'\n");
    EXPECT_EQ(sink.messages[0].identifier, "TaskTooFew");
    EXPECT_EQ(sink.messages[1].text, "\"a.v\" line 7 Unterminated comment\n");
    EXPECT_EQ(sink.messages[1].identifier, "UnterminatedComment");
    EXPECT_EQ(sink.messages[1].file, "verilog/tn_verilogflexlexer");
}

// A message about a place carries it: the text is as before, the record adds
// file, line and column, the text after the location text, and where the
// file was included from.
TEST(MessageTable, MessagesAboutAPlaceCarryIt) {
    CaptureSink sink;
    // Include records persist between messages, so they are cleared before and after to keep other
    // tests from seeing this chain.
    Tn_Msg::forgetIncludes();
    Tn_Msg::recordInclude("inc.vh", Tn_Msg::Place("mid.vh", 4, 1));
    Tn_Msg::recordInclude("mid.vh", Tn_Msg::Place("top.v", 9, 3));
    TN_ISSUE_LOC(UnresolvedName, Tn_Msg::Place("inc.vh", 3, 7), "x");
    TN_ISSUE_LOC(IllegalConditionOperand, Tn_Msg::Place("top.v", 0, 0));
    TN_ISSUE_WRAPPED_LOC(Tn_Msg::UnterminatedComment, SyntaxError, Tn_Msg::Place("a.v", 7, 2), "a.v", 7,
                         "Unterminated comment");
    // TN_ISSUE_PLACED gives a place to a message whose text holds none.
    TN_ISSUE_PLACED(SourceFileMissing, Tn_Msg::Place("files.f", 2, 1), "x.v");
    TN_ISSUE(SourceFileMissing, "y.v");
    Tn_Msg::forgetIncludes();
    ASSERT_EQ(sink.messages.size(), 5u);
    const CaptureSink::Message& m = sink.messages[0];
    EXPECT_EQ(m.text, "\"inc.vh\" line 3 Name 'x' could not be resolved\n");
    EXPECT_EQ(m.where, "inc.vh:3:7");
    EXPECT_EQ(m.body, "Name 'x' could not be resolved\n");
    EXPECT_EQ(m.includedFrom, (std::vector<std::string>{"mid.vh:4", "top.v:9"}));
    EXPECT_EQ(sink.messages[1].text, "\"top.v\" Illegal condition operand of conditional operator '?:'\n");
    EXPECT_EQ(sink.messages[1].body, "Illegal condition operand of conditional operator '?:'\n");
    EXPECT_EQ(sink.messages[2].text, "\"a.v\" line 7 Unterminated comment\n");
    EXPECT_EQ(sink.messages[2].body, "Unterminated comment\n");
    EXPECT_EQ(sink.messages[2].identifier, "UnterminatedComment");
    EXPECT_EQ(sink.messages[2].where, "a.v:7:2");
    // A text that names no place keeps its words; the record has the place.
    EXPECT_EQ(sink.messages[3].text, "Source file x.v does not exist\n");
    EXPECT_EQ(sink.messages[3].body, sink.messages[3].text);
    EXPECT_EQ(sink.messages[3].where, "files.f:2:1");
    // Without a place the record's where is empty.
    EXPECT_EQ(sink.messages[4].where, "");
    EXPECT_EQ(sink.messages[4].body, "Source file y.v does not exist\n");
}

// Notes count neither as errors nor as warnings.
TEST(MessageTable, NotesAreCountedNowhere) {
    CaptureSink sink;
    // The dispatcher's counts are shared by all tests, so they are read first and compared after.
    const int errors = Port_MsgDispatcher::getErrCount(false), warnings = Port_MsgDispatcher::getWarnCount(false);
    TN_ISSUE_LOC(UnitFirstDefined, Tn_Msg::Place("a.v", 1, 8), "m");
    EXPECT_EQ(sink.notes(), std::vector<std::string>{"\"a.v\" line 1 First definition of 'm'\n"});
    EXPECT_EQ(Port_MsgDispatcher::getErrCount(false), errors);
    EXPECT_EQ(Port_MsgDispatcher::getWarnCount(false), warnings);
}

// Callers of the library may rely on the default printer's exact output.
TEST(MessageTable, TheDefaultPrinterKeepsItsForm) {
    // No CaptureSink is installed here, so the messages reach the default printer on stderr.
    testing::internal::CaptureStderr();
    TN_ISSUE_LOC(UnresolvedName, Tn_Msg::Place("f.v", 3, 5), "x");
    TN_ISSUE_LOC(TooManyDigits, Tn_Msg::Place("f.v", 4, 1), "hex");
    TN_ISSUE_WRAPPED_LOC(Tn_Msg::SyntaxError, SyntaxError, Tn_Msg::Place("f.v", 3, 5), "f.v", 3,
                         "unexpected token: assign");
    TN_ISSUE(SourceFileMissing, "x.v");
    TN_ISSUE(CompilingFile, "f.v");
    TN_ISSUE_LOC(UnitFirstDefined, Tn_Msg::Place("a.v", 1, 8), "m");
    // The table's level for this message is printed as "Internal error".
    TN_ISSUE_LOC(UnsupportedBinaryOp, Tn_Msg::Place("f.v", 2, 1), 24);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "Error: \"f.v\" line 3 Name 'x' could not be resolved\n"
              "Warning: \"f.v\" line 4 Too many digits specified in hex constant\n"
              "Error: \"f.v\" line 3 unexpected token: assign\n"
              "Error: Source file x.v does not exist\n"
              "Compiling verilog file \"f.v\"\n"
              "Note: \"a.v\" line 1 First definition of 'm'\n"
              "Internal error: \"f.v\" line 2 Unsupported binary operation type '24'\n");
}
