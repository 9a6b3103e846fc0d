// The scanner's tokens: keywords by language mode, identifiers, numbers and
// their messages, strings, operators, invalid characters, edge lists, UDP
// tables, positions, the token objects and the meta-comment filter.
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/support/capturesink.h"
#include "tests/support/scan.h"
#include "verilog/driver/tn_verilogcompiler.h"
#include "verilog/lex/tn_verilogflexlexer.h"
#include "verilog/lex/tn_veriloglexer.h"
#include "verilog/lex/tn_verilogtoken.h"
#include "verilog/lex/tn_verilogtokenstreamfilter.h"
#include "verilog/lex/tn_verilogtokentypes.h"

namespace {

typedef Tn_VerilogTokenTypes T;
typedef std::vector<std::string> Strings;
// Types holds token type numbers in the order `r.types()` returns them; a 0 marks a character the
// scanner could not make into any token, as the tests below show.
typedef std::vector<int> Types;

// Each test uses the `dir` and `sink` members it inherits from ScanTest, so warnings and errors
// from one scan can be read after the call.
class ScannerTokens : public ScanTest {
protected:
    // A failed scan is recorded without stopping the test, and the result is still returned, so
    // the later expectations also run and report their differences.
    ScanResult scan(const std::string& source, const std::vector<std::string>& args = {}) {
        ScanResult r = scanSource(dir, source, args);
        EXPECT_FALSE(r.failed) << r.error;
        return r;
    }
};

TEST_F(ScannerTokens, KeywordsDependOnTheLanguageMode) {
    ScanResult r = scan("module generate always none -incdir\n");
    EXPECT_EQ(r.types(), (Types{T::K_MODULE, T::K_GENERATE, T::K_ALWAYS, T::IDENTIFIER, T::MINUS_INCDIR}));
    EXPECT_TRUE(sink.warnings().empty());

    r = scan("module generate localparam\n", {"-95"});
    EXPECT_EQ(r.types(), (Types{T::K_MODULE, T::IDENTIFIER, T::IDENTIFIER}));
    EXPECT_EQ(r.text(), "module generate localparam");
    EXPECT_EQ(sink.warnings(), (Strings{loc(1) + "'generate' is a reserved word in Verilog-2001\n",
                                        loc(1) + "'localparam' is a reserved word in Verilog-2001\n"}));
}

// "uwire" is a keyword only under -2005; in the default and -95 modes it is an identifier and,
// unlike "generate" under -95, raises no warning.
TEST_F(ScannerTokens, UwireIsAKeywordOfVerilog2005Only) {
    EXPECT_EQ(scan("uwire wire").types(), (Types{T::IDENTIFIER, T::K_WIRE}));
    EXPECT_EQ(scan("uwire wire", {"-95"}).types(), (Types{T::IDENTIFIER, T::K_WIRE}));
    EXPECT_EQ(scan("uwire generate", {"-2005"}).types(), (Types{T::K_UWIRE, T::K_GENERATE}));
    EXPECT_TRUE(sink.warnings().empty());
}

// `begin_keywords chooses the reserved words up to its `end_keywords, in
// nested pairs and across the end of an included file.
TEST_F(ScannerTokens, BeginKeywordsChoosesTheReservedWords) {
    // The included file switches to 1364-1995 with no `end_keywords of its own, so that set is
    // still in force on the line after the `include.
    dir.write("inc.vh", "`begin_keywords \"1364-1995\"\n");
    const std::string src =
        "uwire config signed\n"
        "`begin_keywords \"1364-2001\"\n"
        "uwire config signed\n"
        "`begin_keywords /* c */ \"1364-2001-noconfig\" // c\n"
        "uwire config signed\n"
        "`include \"inc.vh\"\n"
        "uwire config signed\n"
        "`end_keywords\n"
        "uwire config signed\n"
        "`end_keywords\n"
        "uwire config signed\n"
        "`end_keywords\n"
        "uwire config signed\n";
    // One letter per type keeps the expected list in groups of three, one group per source line:
    // 2005, 2001, noconfig, 1995, 1995, then noconfig, 2001 and 2005 again as each `end_keywords
    // pops one level.
    const int u = T::K_UWIRE, c = T::K_CONFIG, s = T::K_SIGNED, I = T::IDENTIFIER;
    // -2005 makes `begin_keywords a directive at all, and the +incdir lets the bare name "inc.vh"
    // be found.
    ScanResult r = scan(src, {"-2005", "+incdir+" + dir.path()});
    EXPECT_EQ(r.types(), (Types{u, c, s, I, c, s, I, I, s, I, I, I, I, I, s, I, c, s, u, c, s}));
    EXPECT_EQ(r.text(), "uwire config signed uwire config signed uwire config signed uwire config signed "
                        "uwire config signed uwire config signed uwire config signed");
    // A chosen set is meant: no word warns.
    EXPECT_TRUE(sink.warnings().empty());
}

TEST_F(ScannerTokens, BeginKeywordsMistakesEndTheScan) {
    struct Case {
        std::string source, error;
        int line;
    } cases[] = {
        {"`begin_keywords \"1800-2005\"\n",
         "Invalid `begin_keywords directive: \"1800-2005\" is not a version specifier of Verilog-2005", 1},
        {"`begin_keywords\nmodule m; endmodule\n",
         "Invalid `begin_keywords directive: (none) is not a version specifier of Verilog-2005", 1},
        {"`begin_keywords \"1364-2005\"\n`end_keywords\n`end_keywords\n",
         "`end_keywords without a matching `begin_keywords", 3},
    };
    for (const Case& c : cases) {
        ScanResult r = scanSource(dir, c.source, {"-2005"});
        ASSERT_TRUE(r.failed) << c.source;
        EXPECT_EQ(r.error, c.error);
        EXPECT_EQ(r.errorLine, c.line) << c.source;
    }
    // Nesting is bounded.
    std::string deep;
    for (unsigned i = 0; i < Tn_VerilogFlexLexer::kMaxKeywordNesting; ++i) deep += "`begin_keywords \"1364-2001\"\n";
    EXPECT_FALSE(scanSource(dir, deep + "uwire\n", {"-2005"}).failed);
    ScanResult r = scanSource(dir, deep + "`begin_keywords \"1364-2001\"\n", {"-2005"});
    ASSERT_TRUE(r.failed);
    EXPECT_EQ(r.error, "`begin_keywords directives nested more than 256 deep");
    EXPECT_EQ(r.errorLine, 257);
}

// In the modes before Verilog-2005 these are no directives: macro references.
TEST_F(ScannerTokens, KeywordDirectivesAreMacroReferencesBeforeVerilog2005) {
    // For "end_keywords", find returns npos, and substr(0, npos) keeps the whole word, so each
    // message names only the word before the first blank.
    for (const char* d : {"begin_keywords \"1364-2001\"", "end_keywords", "pragma x"}) {
        ScanResult r = scanSource(dir, std::string("`") + d + "\n");
        ASSERT_TRUE(r.failed) << d;
        EXPECT_EQ(r.error, "Macro reference `" + std::string(d).substr(0, std::string(d).find(' ')) + " is not defined");
    }
}

// These fixed numbers (always 4, if 45, tri 112, xor 127, $setup 128, $nochange 139, uwire 223)
// must stay as they are for grammars built against this vocabulary.
TEST_F(ScannerTokens, TheVocabularyIsNumberedAsTheGrammarsExpect) {
    ScanResult r = scan("always if tri xor $setup $nochange");
    EXPECT_EQ(r.types(), (Types{4, 45, 112, 127, 128, 139}));
    EXPECT_EQ(T::METACOMMENT, 222);
    EXPECT_EQ(scan("uwire", {"-2005"}).types(), (Types{223}));
}

// The ANTLR import vocabulary the build writes from the token list.
TEST(ScannerVocabulary, TheGrammarVocabularyMatchesTheEnumeration) {
    // The generated file lives in a "generated" directory beside the test binary, whose directory
    // part is found by cutting TARN_BIN at its last slash.
    std::string bin = TARN_BIN;
    const std::string text = readFile(bin.substr(0, bin.rfind('/')) + "/generated/Tn_VerilogTokenTypes.txt");
    ASSERT_FALSE(text.empty());
    // The vocabulary name must be the second line: the match must sit just past the first newline.
    EXPECT_EQ(text.find("Tn_Verilog    // output token vocab name\n"), text.find('\n') + 1);
    for (const char* line :
         {"K_ALWAYS=\"always\"=4\n", "MINUS_INCDIR=\"-incdir\"=47\n", "S_SETUP=\"$setup\"=128\n",
          "LBRACKET=\"[\"=157\n", "RBRACKET=\"]\"=180\n", "SEMI=\";\"=184\n", "BASE_SD=\"'sd\"=208\n",
          "DECIMAL_NUMBER(\"DECIMAL NUMBER\")=214\n", "METACOMMENT(\"METACOMMENT\")=222\n"})
        EXPECT_NE(text.find(line), std::string::npos) << line;
    EXPECT_NE(text.find("K_UWIRE=\"uwire\"=223\n"), std::string::npos);
    // 222 newlines in all: one line for each type from 4 through K_UWIRE (220), plus two header
    // lines, so uwire must be the last type.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 2 + T::K_UWIRE - 3);
    // The compile-time check keeps the enumeration in step with the numbers written in the
    // searched lines.
    static_assert(T::MINUS_INCDIR == 47 && T::SEMI == 184 && T::BASE_SD == 208 && T::DECIMAL_NUMBER == 214,
                  "the lines above");
}

TEST_F(ScannerTokens, EscapedAndSystemIdentifiers) {
    // An escaped identifier runs to the next white space and loses its backslash, so "\module" is
    // an identifier, not a keyword; $setuphold has a type of its own, while a lone "$" is invalid.
    ScanResult r = scan("\\module \\a+b;c\t\\bus[0]\r\n$display $setuphold $ x");
    EXPECT_EQ(r.types(), (Types{T::IDENTIFIER, T::IDENTIFIER, T::IDENTIFIER, T::SYSTEM_IDENTIFIER, T::S_SETUPHOLD, 0,
                                T::IDENTIFIER}));
    EXPECT_EQ(r.text(), "module a+b;c bus[0] $display $setuphold $ x");
    // A backslash followed by white space names nothing.
    r = scan("a \\ b");
    EXPECT_EQ(r.types(), (Types{T::IDENTIFIER, 0, T::IDENTIFIER}));
    EXPECT_EQ(r.tokens[1].text, "\\\\");
}

TEST_F(ScannerTokens, SizedAndBasedNumbers) {
    // A sized number becomes size, base and digits; the base may stand apart after blanks, letter
    // case is kept, and underscores are dropped from digits, so "1_000" reads "1000" and "12_"
    // reads "12".
    ScanResult r = scan("8'hFF 8 'h FF 'd1_000 4'b10?1 'sh7f 'SD3 'O17 12_");
    EXPECT_EQ(r.types(), (Types{T::INTEGER, T::BASE_H, T::HEX_NUMBER, T::INTEGER, T::BASE_H, T::HEX_NUMBER, T::BASE_D,
                                T::DECIMAL_NUMBER, T::INTEGER, T::BASE_B, T::BINARY_NUMBER, T::BASE_SH, T::HEX_NUMBER,
                                T::BASE_SD, T::DECIMAL_NUMBER, T::BASE_O, T::OCTAL_NUMBER, T::INTEGER}));
    EXPECT_EQ(r.text(), "8 'h FF 8 'h FF 'd 1000 4 'b 10?1 'sh 7f 'SD 3 'O 17 12");
    EXPECT_TRUE(sink.errors().empty());

    // Digits may follow on the next line; without digits the text goes on as usual.
    r = scan("'h\n  FF 8'h;");
    EXPECT_EQ(r.tokens[1].line, 2);
    EXPECT_EQ(r.types(), (Types{T::BASE_H, T::HEX_NUMBER, T::INTEGER, T::BASE_H, T::SEMI}));

    // An apostrophe without a base is an invalid character.
    r = scan("8' hFF");
    EXPECT_EQ(r.types(), (Types{T::INTEGER, 0, T::IDENTIFIER}));
}

TEST_F(ScannerTokens, IllegalDigitsAreReportedAndReadAsZero) {
    // Each bad digit run is reported whole, in source order, and read as 0; a free "_1" is an
    // identifier, but after 'b it counts as digits beginning with an underscore.
    ScanResult r = scan("'dxz 4'b12 8'o19 'hfg _1 'b_1");
    EXPECT_EQ(r.text(), "'d 0 4 'b 0 8 'o 0 'h 0 _1 'b 0");
    EXPECT_EQ(sink.errors(), (Strings{loc(1) + "Illegal digit(s) in decimal constant 'xz'\n",
                                      loc(1) + "Illegal digit(s) in binary constant '12'\n",
                                      loc(1) + "Illegal digit(s) in octal constant '19'\n",
                                      loc(1) + "Illegal digit(s) in hex constant 'fg'\n",
                                      loc(1) + "Illegal digit(s) in binary constant '_1'\n"}));
}

TEST_F(ScannerTokens, DecimalConstantsMayBeOneUnknownDigit) {
    // A decimal base accepts one x, z or ?, in either case, with trailing underscores dropped
    // ("x__" reads "x"); "x1" mixes digits and is read as 0.
    ScanResult r = scan("8'dx 4'sdZ 'd? 2'dx__ 'dx1");
    EXPECT_EQ(r.text(), "8 'd x 4 'sd Z 'd ? 2 'd x 'd 0");
    EXPECT_EQ(sink.errors(), Strings{loc(1) + "Illegal digit(s) in decimal constant 'x1'\n"});
}

TEST_F(ScannerTokens, RealsAndTheirNearMisses) {
    // Traced: "1_0.5_0" reads "10.50"; "3." splits into INTEGER and DOT; "1.5e" has no exponent
    // digits, so it gives REAL 1.5 followed by identifier "e".
    ScanResult r = scan("1.5e+10 1_0.5_0 2E3 3. 1.5e 0.25");
    EXPECT_EQ(r.types(),
              (Types{T::REAL, T::REAL, T::REAL, T::INTEGER, T::DOT, T::REAL, T::IDENTIFIER, T::REAL}));
    EXPECT_EQ(r.text(), "1.5e+10 10.50 2E3 3 . 1.5 e 0.25");
}

TEST_F(ScannerTokens, StringsDecodeTheirEscapes) {
    // \101 is octal for 'A' and \7 a one-digit octal, while the unknown escape \q keeps its
    // backslash; the second literal starts at raw character 23 of the source.
    ScanResult r = scan("\"a\\nb\\t\\\\\\\"\\101\\7x\\q\" \"\"");
    ASSERT_EQ(r.types(), (Types{T::STRING, T::STRING}));
    EXPECT_EQ(r.tokens[0].text, std::string("a\nb\t\\\"A\7x\\q"));
    EXPECT_EQ(r.tokens[1].text, "");
    EXPECT_EQ(r.tokens[0].column, 1);  // where the literal begins
    EXPECT_EQ(r.tokens[1].column, 23);
}

TEST_F(ScannerTokens, UnterminatedStringsAreScannerErrors) {
    // A newline inside a literal, even after a backslash, gives the "Closing quote missing"
    // message at the literal's line in t.v, which scanSource wrote; only end of file gives
    // "Unterminated".
    ScanResult r = scanSource(dir, "x\n\"abc\ny\n");
    EXPECT_TRUE(r.failed);
    EXPECT_EQ(r.error, "Closing quote missing in string literal");
    EXPECT_EQ(r.errorLine, 2);
    EXPECT_EQ(r.errorFile, dir / "t.v");

    r = scanSource(dir, "\"abc\\\ndef\"\n");
    EXPECT_EQ(r.error, "Closing quote missing in string literal");

    r = scanSource(dir, "\"abc");
    EXPECT_EQ(r.error, "Unterminated string literal");
}

TEST_F(ScannerTokens, OperatorsInVocabularyOrder) {
    // The operators are written in enumeration order, so the expected list is counted from
    // AMPERSAND to CARET; a type added inside that range must appear in the source too.
    ScanResult r = scan(
        "& && &&& @ ! : , / . = == === *> >= > (* { [ <= ( << <<< < - % ~& != !== ~| -: | || => + # ** +: ? *) } ] ) "
        ">> >>> ; * ~ -> ~^ ^");
    Types expected;
    for (int t = T::AMPERSAND; t <= T::CARET; ++t) expected.push_back(t);
    EXPECT_EQ(r.types(), expected);

    // "^~" is XNOR, the longest match makes "(*)" into ATTR_OPEN and RPAREN, and "<=" is LE.
    r = scan("a^~b @(*) a<=b");
    EXPECT_EQ(r.types(), (Types{T::IDENTIFIER, T::XNOR, T::IDENTIFIER, T::AT, T::ATTR_OPEN, T::RPAREN, T::IDENTIFIER,
                                T::LE, T::IDENTIFIER}));
}

TEST_F(ScannerTokens, InvalidCharactersInPrintableForm) {
    // sizeof minus one keeps the embedded NUL; bytes outside printable ASCII appear as a backslash
    // with three octal digits, and the loop leaves out EOF.
    static const char bytes[] = "` ' $ \x80 \xff \x01 \x7f \0 ~";
    ScanResult r = scan(std::string(bytes, sizeof bytes - 1));
    EXPECT_EQ(r.types(), (Types{0, 0, 0, 0, 0, 0, 0, 0, T::TILDE}));
    Strings texts;
    for (size_t i = 0; i + 1 < r.tokens.size(); ++i) texts.push_back(r.tokens[i].text);
    EXPECT_EQ(texts, (Strings{"`", "'", "$", "\\200", "\\377", "\\001", "\\177", "\\000", "~"}));
}

TEST_F(ScannerTokens, EdgeListsScanEdgePairs) {
    // Inside an edge list, pairs of 0, 1, x and z in any case become edge tokens, with z read as x
    // ("z1" gives EDGE_X1); after the bracket "x0" is an identifier again.
    ScanResult r = scan("$setup(edge [01, 0x, 10, 1X, x0, z1, 0z] d, clk); x0");
    EXPECT_EQ(r.types(),
              (Types{T::S_SETUP, T::LPAREN, T::K_EDGE, T::LBRACKET, T::EDGE_01, T::COMMA, T::EDGE_0X, T::COMMA, T::EDGE_10,
                     T::COMMA, T::EDGE_1X, T::COMMA, T::EDGE_X0, T::COMMA, T::EDGE_X1, T::COMMA, T::EDGE_0X, T::RBRACKET,
                     T::IDENTIFIER, T::COMMA, T::IDENTIFIER, T::RPAREN, T::SEMI, T::IDENTIFIER}));
}

TEST_F(ScannerTokens, UdpTablesScanTableSymbols) {
    // Between table and endtable, table symbols are folded to one type per letter, while ? - ( ) *
    // keep their usual types and the comment is skipped; after endtable, 0 and x scan as usual.
    ScanResult r = scan(
        "table\n"
        "  0 1 : 1 ; // comment\n"
        "  x X ? b B - ( ) * r R f F p P n N : ;\n"
        "endtable 0 x");
    EXPECT_EQ(r.types(),
              (Types{T::K_TABLE, T::UDP_0, T::UDP_1, T::COLON, T::UDP_1, T::SEMI, T::UDP_X, T::UDP_X, T::QUESTION,
                     T::UDP_B, T::UDP_B, T::MINUS, T::LPAREN, T::RPAREN, T::STAR, T::UDP_R, T::UDP_R, T::UDP_F, T::UDP_F,
                     T::UDP_P, T::UDP_P, T::UDP_N, T::UDP_N, T::COLON, T::SEMI, T::K_ENDTABLE, T::INTEGER,
                     T::IDENTIFIER}));
    // Anything else inside a table is an invalid character.
    r = scan("table 0 g endtable");
    EXPECT_EQ(r.types(), (Types{T::K_TABLE, T::UDP_0, 0, T::K_ENDTABLE}));
}

TEST_F(ScannerTokens, PositionsAreLineAndColumnOfTheFirstCharacter) {
    // Columns count characters, with tab and blank one each; \r\n ends one line; the token after a
    // two-line comment is placed on the comment's last line.
    ScanResult r = scan("module m;\n\t wire  w;\r\n/* a\nb */ x // y\nz");
    ASSERT_EQ(r.tokens.size(), 9u);
    auto at = [&](size_t i) { return std::to_string(r.tokens[i].line) + ":" + std::to_string(r.tokens[i].column); };
    EXPECT_EQ(at(0), "1:1");   // module
    EXPECT_EQ(at(2), "1:9");   // ;
    EXPECT_EQ(at(3), "2:3");   // wire (tab and blank count one each)
    EXPECT_EQ(at(5), "2:10");  // ;
    EXPECT_EQ(at(6), "4:6");   // x after a two-line comment
    EXPECT_EQ(at(7), "5:1");   // z
    EXPECT_EQ(r.tokens[8].type, T::EOF_);
    EXPECT_EQ(r.tokens[8].text, "EOF");
    EXPECT_EQ(r.tokens[8].file, dir / "t.v");
}

// Token rules read the blanks before a token in the same match; the token's
// text and place begin after them, and a comment after blanks stays one.
TEST_F(ScannerTokens, BlanksBeforeATokenAreNoPartOfItsTextOrPlace) {
    // Blanks, a tab, a form feed and \r are skipped before each token; the macro's leading tab is
    // dropped too, and its expansion takes the place of the `N reference, 2:15.
    ScanResult r = scan("a \t+\f b  $f \r 12_3 45  'hF  \"s\"  // c\n  / /* d */ x `N\n",
                        {"+define+N=\tmacro_end"});
    EXPECT_EQ(r.types(), (Types{T::IDENTIFIER, T::PLUS, T::IDENTIFIER, T::SYSTEM_IDENTIFIER, T::INTEGER, T::INTEGER,
                                T::BASE_H, T::HEX_NUMBER, T::STRING, T::DIV, T::IDENTIFIER, T::IDENTIFIER}));
    Strings texts;
    std::string places;
    for (const auto& t : r.tokens) {
        texts.push_back(t.text);
        places += std::to_string(t.line) + ":" + std::to_string(t.column) + " ";
    }
    EXPECT_EQ(texts, (Strings{"a", "+", "b", "$f", "123", "45", "'h", "F", "s", "/", "x", "macro_end", "EOF"}));
    EXPECT_EQ(places, "1:1 1:4 1:7 1:10 1:15 1:20 1:24 1:26 1:29 2:3 2:13 2:15 3:1 ");
}

TEST(ScannerTokenObjects, StringFormAndPooledStorage) {
    std::string text = "w";
    // toString gives text, type number, file, line and column; the identifier type shows as 220.
    Tn_VerilogToken* t = new Tn_VerilogToken(T::IDENTIFIER, text, Tn_RCString::create("a.v"), 3, 9);
    EXPECT_EQ(t->toString(), "[\"w\",220,\"a.v\",3,9]");
    EXPECT_EQ(t->getFilename(), "a.v");
    t->setFilename("b.v");
    EXPECT_EQ(t->getFilename(), "b.v");
    // Deleting a token adds its storage to the pool and the next construction takes it back; this
    // is checked only without AddressSanitizer, and the reused token shows no old filename.
    const size_t before = Tn_VerilogToken::pooled();
    delete t;
#if !defined(__SANITIZE_ADDRESS__)
    EXPECT_EQ(Tn_VerilogToken::pooled(), before + 1);
    Tn_VerilogToken* again = new Tn_VerilogToken(T::INTEGER, text, Tn_RCStringPtr(), 1, 2);
    EXPECT_EQ(Tn_VerilogToken::pooled(), before);
    EXPECT_EQ(again->getFilename(), "");
    delete again;
#else
    (void)before;
#endif
}

// With +pls_client, "synopsys" comments reach the filter as hidden METACOMMENT tokens, with their
// delimiters stripped and their blanks kept; the one before any visible token becomes the initial
// hidden token.
TEST(ScannerFilter, MetaCommentsBecomeHiddenTokensOfTheirNeighbours) {
    CaptureSink sink;
    TempDir dir;
    Tn_VerilogCompiler driver;
    const std::string file = dir.write("t.v", "// synopsys one\na // synopsys two\n/* synopsys three */ b c");
    ASSERT_TRUE(driver.scanSources({"tarn", file.c_str(), "+pls_client"}));
    Tn_VerilogTokenStreamFilter filter(driver.lexer());
    antlr::RefToken a = filter.nextToken();
    antlr::RefToken b = filter.nextToken();
    antlr::RefToken c = filter.nextToken();
    EXPECT_EQ(a->getText() + b->getText() + c->getText(), "abc");
    EXPECT_EQ(filter.nextToken()->getType(), T::EOF_);
    EXPECT_EQ(filter.nextToken()->getType(), T::EOF_);

    auto hidden = [](antlr::RefToken t) { return static_cast<antlr::CommonHiddenStreamToken*>(t.get()); };
    ASSERT_TRUE(filter.initialHiddenToken());
    EXPECT_EQ(filter.initialHiddenToken()->getText(), " synopsys one");
    EXPECT_EQ(hidden(a)->getHiddenBefore().get(), filter.initialHiddenToken().get());
    antlr::RefToken two = hidden(a)->getHiddenAfter();
    ASSERT_TRUE(two);
    EXPECT_EQ(two->getType(), T::METACOMMENT);
    EXPECT_EQ(two->getText(), " synopsys two");
    antlr::RefToken three = hidden(two)->getHiddenAfter();
    ASSERT_TRUE(three);
    EXPECT_EQ(three->getText(), " synopsys three ");
    EXPECT_EQ(hidden(three)->getHiddenBefore().get(), two.get());
    // Hidden tokens are chained only to each other, "two" after "a" and "three" after "two", while
    // visible tokens point both ways at their hidden neighbours; "c" has none before it.
    EXPECT_FALSE(hidden(two)->getHiddenBefore());  // hidden tokens do not point at visible ones
    EXPECT_EQ(hidden(b)->getHiddenBefore().get(), three.get());
    EXPECT_FALSE(hidden(c)->getHiddenBefore());
}

// The `else error is thrown only after "a" and "b" have been delivered, then the stream gives EOF;
// the filter must be reset after the driver scans new sources.
TEST(ScannerFilter, AScannerErrorComesAfterTheTokensBeforeIt) {
    CaptureSink sink;
    TempDir dir;
    Tn_VerilogCompiler driver;
    const std::string file = dir.write("t.v", "a b\n`else\n");
    ASSERT_TRUE(driver.scanSources({"tarn", file.c_str()}));
    Tn_VerilogTokenStreamFilter filter(driver.lexer());
    EXPECT_EQ(filter.nextToken()->getText(), "a");
    EXPECT_EQ(filter.nextToken()->getText(), "b");
    EXPECT_THROW(filter.nextToken(), antlr::TokenStreamRecognitionException);
    EXPECT_EQ(filter.nextToken()->getType(), T::EOF_);
    // Started again, the filter reads the new stream from its beginning.
    ASSERT_TRUE(driver.scanSources({"tarn", dir.write("u.v", "x").c_str()}));
    filter.reset();
    EXPECT_EQ(filter.nextToken()->getText(), "x");
    EXPECT_EQ(filter.nextToken()->getType(), T::EOF_);
}

}  // namespace
