// tarn tokens end to end: the listing as JSON Lines, its errors, -count and
// tracing.
#include <gtest/gtest.h>

#include "tests/support/json.h"
#include "tests/support/testfiles.h"

namespace {

TEST(TarnTokens, ListsEveryTokenUpToEndOfFile) {
    TempDir dir;
    dir.write("inc/w.vh", "`define W 8\n");
    const std::string top = dir.write("top.v", "`include \"w.vh\"\nwire [`W:0] \\a ; // c\n");
    CommandResult r = runTarn("tokens +incdir+" + (dir / "inc") + " " + top);
    EXPECT_EQ(r.status, 0) << r.err;
    const std::string f = "\"" + top + "\"";
    EXPECT_EQ(r.out, "[\"wire\",124," + f + ",2,1]\n" +
                         "[\"[\",157," + f + ",2,6]\n" +
                         "[\"8\",212," + f + ",2,7]\n" +
                         "[\":\",145," + f + ",2,9]\n" +
                         "[\"0\",212," + f + ",2,10]\n" +
                         "[\"]\",180," + f + ",2,11]\n" +
                         "[\"a\",220," + f + ",2,13]\n" +
                         "[\";\",184," + f + ",2,16]\n" +
                         "[\"EOF\",1," + f + ",3,1]\n");
    EXPECT_EQ(r.err, "tarn: 0 errors, 0 warnings\n");
    // --verbose adds one line to stderr for each file as it is opened, the including file before
    // the included one, ahead of the summary.
    r = runTarn("tokens --verbose +incdir+" + (dir / "inc") + " " + top);
    EXPECT_EQ(r.err, "Compiling verilog file \"" + top + "\"\nCompiling verilog include file \"" + (dir / "inc/w.vh") +
                         "\"\ntarn: 0 errors, 0 warnings\n");
}

// Every line is a JSON array whose strings read back as the token's text
// and file, whatever characters they hold.
TEST(TarnTokens, TheListingIsValidJson) {
    TempDir dir;
    // The file name holds a double quote and a space; the literals hold escapes, a control byte, a
    // UTF-8 sequence and a lone byte above 0x7f.
    const std::string top = dir.write("q\"uo te.v", "$display(\"a\\\"b\\\\c\\n\\td\\001\", \"caf\xc3\xa9\", \"\xe9\");\n");
    // Single quotes keep the space and the double quote of the name inside one shell word.
    CommandResult r = runTarn("tokens '" + top + "'");
    EXPECT_EQ(r.status, 0) << r.err;
    std::vector<JsonValue> lines;
    ASSERT_NO_THROW(lines = parseJsonLines(r.out)) << r.out;
    // $display ( str , str , str ) ; EOF gives ten tokens, so the literals sit at indices 2, 4 and
    // 6.
    ASSERT_EQ(lines.size(), 10u);
    for (const JsonValue& t : lines) {
        ASSERT_EQ(t.kind, JsonValue::ARRAY);
        ASSERT_EQ(t.array.size(), 5u);
        EXPECT_EQ(t[2].string, top);
    }
    EXPECT_EQ(lines[0][0].string, "$display");
    // The token text is the decoded string: \", \\, \n, \t and the octal \001 each become their
    // single byte.
    EXPECT_EQ(lines[2][0].string, "a\"b\\c\n\td\001");
    // "$display(" takes nine columns, so the string starts at column 10.
    EXPECT_EQ(lines[2][4].number, 10);
    EXPECT_EQ(lines[4][0].string, "caf\xc3\xa9");
    // A byte that is not UTF-8 reads back as the character of its value.
    EXPECT_EQ(lines[6][0].string, "\xc3\xa9");
}

// `else with no open `ifdef stops the scan: tokens already read stay printed and none after the
// error follow.
TEST(TarnTokens, AScannerErrorEndsTheListing) {
    TempDir dir;
    const std::string top = dir.write("top.v", "a\n`else\nb\n");
    CommandResult r = runTarn("tokens " + top);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "[\"a\",220,\"" + top + "\",1,1]\n");
    EXPECT_EQ(r.err, top + ":2:1: error: Illegal `else directive\n"
                           "    2 | `else\n"
                           "      | ^\n"
                           "tarn: 1 error, 0 warnings\n");

    // A source file that does not exist yields no listing; the error is counted in the summary.
    r = runTarn("tokens nothere.v");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "tarn: error: Source file nothere.v does not exist\ntarn: 1 error, 0 warnings\n");
}

// The source is 12 + 8 = 20 bytes and gives x, =, 8, ; and EOF, so five tokens; -count is accepted
// before or after the file.
TEST(TarnTokens, CountsAndTraces) {
    TempDir dir;
    const std::string top = dir.write("top.v", "`define W 8\nx = `W;\n");
    CommandResult r = runTarn("tokens -count " + top);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "5 tokens, 20 bytes\n");
    r = runTarn("tokens " + top + " -count");
    EXPECT_EQ(r.out, "5 tokens, 20 bytes\n");

    // The lexer trace goes to stdout, interleaved with the listing just before the token it
    // explains, while the scanner's rule trace goes to stderr.
    r = runTarn("tokens " + top + " +tarn+lexer+debug");
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.out.find("Macro substitution expanded to:\n  8\n[\"8\",212"), std::string::npos) << r.out;
    EXPECT_NE(r.err.find("--accepting rule at line"), std::string::npos);
}

}  // namespace
