// The message table: identity, severity and issuer of every message come from
// it, whatever the issuing code.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "tests/support/capturesink.h"
#include "util/tn_message.h"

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
    EXPECT_EQ(Tn_Msg::find("NoSuchMessage"), Tn_Msg::kCount);
}

TEST(MessageTable, SameArgumentsComparesConversionsOnly) {
    EXPECT_TRUE(Tn_Msg::sameArguments("%sA %s\n", "%sB '%s' here\n"));
    EXPECT_TRUE(Tn_Msg::sameArguments("100%% %d", "%d"));
    EXPECT_TRUE(Tn_Msg::sameArguments("%-30s %10lu", "%s %u"));
    EXPECT_FALSE(Tn_Msg::sameArguments("%s %d", "%d %s"));
    EXPECT_FALSE(Tn_Msg::sameArguments("%s", "%s %s"));
    static_assert(Tn_Msg::sameArguments(Tn_Msg::NotNetLValue, Tn_Msg::NotLValue), "usable at compile time");
}

TEST(MessageTable, IssuedMessagesCarryIdentifierIssuerAndTableSeverity) {
    CaptureSink sink;
    TN_ISSUE(UnresolvedName, "\"a.v\" line 3 ", "x");
    TN_ISSUE_AT(PORT_MSG_ERROR, UselibArgument, "");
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
    TN_ISSUE_ONE_OF(chosen, SystemFunctionTooMany, "", "t");
    TN_ISSUE_WRAPPED(Tn_Msg::UnterminatedComment, SyntaxError, "a.v", 7, "Unterminated comment");
    ASSERT_EQ(sink.messages.size(), 2u);
    EXPECT_EQ(sink.messages[0].text, "Too few parameters passed to task 't'\n");
    EXPECT_EQ(sink.messages[0].identifier, "TaskTooFew");
    EXPECT_EQ(sink.messages[1].text, "\"a.v\" line 7 Unterminated comment\n");
    EXPECT_EQ(sink.messages[1].identifier, "UnterminatedComment");
    EXPECT_EQ(sink.messages[1].file, "verilog/tn_verilogflexlexer");
}
