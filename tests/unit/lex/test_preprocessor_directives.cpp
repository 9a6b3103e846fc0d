// Directives other than conditionals and macros: include files, timescale,
// net type and drive settings, uselib, line, the ignored and warned
// directives, and pragma comments.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include "tests/support/capturesink.h"
#include "tests/support/scan.h"
#include "verilog/driver/tn_verilogcompiler.h"
#include "verilog/lex/tn_verilogdirectivestate.h"
#include "verilog/lex/tn_verilogflexlexer.h"
#include "verilog/lex/tn_veriloglexer.h"
#include "verilog/lex/tn_verilogtokentypes.h"

namespace {

typedef std::vector<std::string> Strings;
typedef Tn_VerilogTokenTypes T;

class Directives : public ScanTest {
protected:
    // Starts scanning source (with further arguments); the driver is kept
    // for its state.
    void start(const std::string& source, std::vector<std::string> args = {}) {
        // The source is written to t.v in the test directory, and its path goes ahead of the extra
        // arguments, so options such as -95, -2005 or +incdir+ follow the file name.
        args.insert(args.begin(), dir.write("t.v", source));
        // The list starts with the program name, in the place argv[0] would hold.
        Tn_StringList list{Port_String("tarn")};
        for (const std::string& a : args) list.push_back(Port_String(a));
        // Replacing the driver drops everything from the previous scan, so when a test calls
        // text() twice, the state it checks belongs only to the second source.
        driver.reset(new Tn_VerilogCompiler());
        // This only sets up the scan; tokens are pulled afterwards by drainTokens.
        EXPECT_TRUE(driver->scanSources(list));
    }
    ScanResult run(const std::string& source, const std::vector<std::string>& args = {}) {
        start(source, args);
        // drainTokens reads the driver's lexer to its end or to the first error, whichever comes
        // first.
        return drainTokens(driver->lexer());
    }
    std::string text(const std::string& source, const std::vector<std::string>& args = {}) {
        ScanResult r = run(source, args);
        // text() counts a failed scan as a test failure; error() below does the reverse and
        // returns the message.
        EXPECT_FALSE(r.failed) << r.error;
        return r.text();
    }
    std::string error(const std::string& source, const std::vector<std::string>& args = {}) {
        ScanResult r = run(source, args);
        EXPECT_TRUE(r.failed) << source;
        return r.error;
    }
    // Only valid after start() has created a driver; it reads the settings the latest scan left
    // behind.
    Tn_VerilogDirectiveState& state() { return driver->lexer().directives(); }

    std::unique_ptr<Tn_VerilogCompiler> driver;
};

// Unit and precision are stored as powers of ten: 10 ns is 10^1 x 10^-9, giving -8; 100s gives 2;
// 1fs gives -15. The last case takes both arguments from a macro.
TEST_F(Directives, TimescaleAcceptedForms) {
    struct Case {
        const char* text;
        int unit, precision;
    } cases[] = {{"`timescale 1ns/1ps", -9, -12},
                 {"`timescale 10 ns / 1 ns // a comment", -8, -9},
                 {"`timescale\t100s/1fs", 2, -15},
                 {"`timescale 1us / 1us /* comment */", -6, -6},
                 {"`define TS 100us/10ns\n`timescale `TS", -4, -8}};
    for (const Case& c : cases) {
        // The appended "\nx" ends the directive's line, and seeing only x shows the directive left
        // no tokens of its own.
        EXPECT_EQ(text(std::string(c.text) + "\nx"), "x") << c.text;
        EXPECT_TRUE(state().timescaleGiven()) << c.text;
        EXPECT_EQ(state().timeUnit(), c.unit) << c.text;
        EXPECT_EQ(state().timePrecision(), c.precision) << c.text;
    }
}

TEST_F(Directives, TimescaleRejectedForms) {
    // The rejected forms are precision coarser than unit, a magnitude of 2, a missing precision,
    // an unknown unit, no arguments, and a third part.
    for (const char* t : {"`timescale 1ns/10ns", "`timescale 2ns/1ns", "`timescale 1ns", "`timescale 1 ns / 1 xs",
                          "`timescale", "`timescale 1ns/1ps/1fs"}) {
        ScanResult r = run(std::string("\n") + t + "\n");
        EXPECT_EQ(r.error, "Invalid `timescale directive") << t;
        EXPECT_EQ(r.errorLine, 2) << t;
    }
}

TEST_F(Directives, NetTypeAndDriveSettings) {
    // Within one scan all three settings hold. In the second scan, `nounconnected_drive undoes
    // pull0 and `endcelldefine undoes `celldefine.
    text("`default_nettype tri0 `unconnected_drive pull1 `celldefine");
    EXPECT_EQ(state().defaultNetType().str(), "tri0");
    EXPECT_EQ(state().unconnectedDrive().str(), "pull1");
    EXPECT_TRUE(state().cellDefine());
    text("`default_nettype none `unconnected_drive pull0 `nounconnected_drive `celldefine `endcelldefine");
    EXPECT_EQ(state().defaultNetType().str(), "none");
    EXPECT_EQ(state().unconnectedDrive().str(), "none");
    EXPECT_FALSE(state().cellDefine());

    // Which net types are accepted depends on the language option: none is refused under -95, and
    // uwire is taken only with -2005.
    EXPECT_EQ(error("`default_nettype none", {"-95"}), "Invalid `default_nettype directive");
    EXPECT_EQ(error("`default_nettype reg"), "Invalid `default_nettype directive");
    EXPECT_EQ(error("`default_nettype uwire"), "Invalid `default_nettype directive");
    text("`default_nettype uwire", {"-2005"});
    EXPECT_EQ(state().defaultNetType().str(), "uwire");
    EXPECT_EQ(error("`unconnected_drive strong1"), "Invalid `unconnected_drive directive");
}

TEST_F(Directives, CommentsBeforeBetweenAndAfterTheParts) {
    // Comments in every gap between a directive's parts are skipped without changing the values
    // read: 10ns/1ps gives -8 and -12.
    text("/* a */ `default_nettype /* b */ tri1 // c\n"
         "`unconnected_drive /* x */ pull0 // y\n"
         "`timescale /* u */ 10ns /* v */ / /* w */ 1ps // p\n"
         "/* */ `celldefine /* */ // z\n");
    EXPECT_EQ(state().defaultNetType().str(), "tri1");
    EXPECT_EQ(state().unconnectedDrive().str(), "pull0");
    EXPECT_EQ(state().timeUnit(), -8);
    EXPECT_EQ(state().timePrecision(), -12);
    EXPECT_TRUE(state().cellDefine());
    // Where the directive may go on over lines, so may its comments.
    text("`default_nettype // the net type\n  /* is\n  */ wand\n`unconnected_drive\n/* */ pull1");
    EXPECT_EQ(state().defaultNetType().str(), "wand");
    EXPECT_EQ(state().unconnectedDrive().str(), "pull1");
    // `resetall puts the net type back to wire. The x right after the empty block comment shows
    // that `endcelldefine ended there.
    EXPECT_EQ(text("`resetall /* r */ `nounconnected_drive // n\n`endcelldefine/**/x"), "x");
    EXPECT_EQ(state().defaultNetType().str(), "wire");
    EXPECT_FALSE(state().cellDefine());
    // A comment inside a timescale argument taken from a macro.
    EXPECT_EQ(text("`define TS 1us / 1ns // the timescale\n`timescale /* m */ `TS // t\nx"), "x");
    EXPECT_EQ(state().timeUnit(), -6);
    EXPECT_EQ(state().timePrecision(), -9);
    // None of these comment placements raises any error or warning.
    EXPECT_TRUE(sink.errors().empty());
    EXPECT_TRUE(sink.warnings().empty());
    // A comment does not stand for a value: the near misses stay errors.
    EXPECT_EQ(error("`default_nettype /* wire */\n;"), "Illegal use of `default_nettype directive");
    EXPECT_EQ(error("`default_nettype /* b */ wier // c"), "Invalid `default_nettype directive");
    EXPECT_EQ(error("`unconnected_drive /* pull0 */ // y"), "Illegal use of `unconnected_drive directive");
    // The slash and precision inside the block comment are not seen, so the timescale lacks its
    // precision.
    EXPECT_EQ(error("`timescale 1ns /* / 1ps */"), "Invalid `timescale directive");
}

TEST_F(Directives, CommentsInConditionalDefineUndefAndIncludeLines) {
    // A becomes 1. `ifdef A keeps a, and `ifndef A drops na and keeps `A after `else. After
    // `undef, the final `ifdef A block is dropped, leaving "a 1".
    const std::string defs =
        "`define /* d */ A /* the body */ 1 // c\n"
        "`ifdef /* i */ A // c\n a\n`elsif /* e */ B\n b\n`endif // c\n"
        "`ifndef // c\n /* c */ A\n na\n`else /* e */\n `A\n`endif\n"
        "`undef /* u */ A\n`ifdef A\n still\n`endif\n";
    ScanResult r = run(defs);
    EXPECT_FALSE(r.failed) << r.error;
    EXPECT_EQ(r.text(), "a 1");
    // Token lines after comments that span lines inside a directive.
    ASSERT_EQ(r.tokens.size(), 3u);
    EXPECT_EQ(r.tokens[0].line, 3);
    EXPECT_EQ(r.tokens[1].line, 11);
    // Skipped text tracks the same forms, so nesting stays balanced.
    EXPECT_EQ(text("`ifdef NEVER\n `ifdef /* x */ A\n `endif\n `ifndef // y\n B `endif\n`else\n ok\n`endif\n"),
              "ok");
    dir.write("inc.vh", "inc\n");
    // +incdir+ puts the test directory on the include search path. The included file's token comes
    // before the token that follows the directive.
    EXPECT_EQ(text("/* a */ `include /* b */ \"inc.vh\" // c\nafter", {"+incdir+" + dir.path()}), "inc after");
    // A comment with a quote before the file name.
    EXPECT_EQ(text("`include /* \"no.vh\" */ \"inc.vh\"\n", {"+incdir+" + dir.path()}), "inc");
}

TEST_F(Directives, CommentsInLineUselibAndWarnedDirectives) {
    ScanResult r = run("`line /* l */ 20 /* f */ \"a/*b*/c.v\" /* v */ 1 // comment\nx");
    ASSERT_FALSE(r.failed) << r.error;
    EXPECT_EQ(r.tokens[0].file, "a/*b*/c.v");
    EXPECT_EQ(r.tokens[0].line, 20);
    // A double slash inside the quoted name does not start a line comment either.
    r = run("`line 3 \"http://host/f.v\" 0\nx");
    ASSERT_FALSE(r.failed) << r.error;
    EXPECT_EQ(r.tokens[0].file, "http://host/f.v");
    // Each uselib argument is kept as written and in order, with the comments dropped.
    EXPECT_EQ(text("`uselib /* u */ lib=a /* v */ lib=b // w\nx"), "x");
    Strings list;
    for (const Port_String& s : state().uselib()) list.push_back(s.str());
    EXPECT_EQ(list, (Strings{"lib=a", "lib=b"}));
    EXPECT_TRUE(sink.errors().empty());
    // `default_decay_time consumes its value and gives the single warning; `protect is passed
    // silently.
    EXPECT_EQ(text("`default_decay_time /* t */ 10 // d\nz `protect /* p */ y"), "z y");
    EXPECT_EQ(sink.warnings().size(), 1u);
}

TEST_F(Directives, ResetallRestoresSettingsButKeepsMacros) {
    // The source sets every setting, defines a macro and a library, and then resets them.
    text(
        "`celldefine `timescale 1ns/1ps\n`default_nettype none `unconnected_drive pull0 `define K 1\n"
        "`uselib lib=a\n`resetall");
    EXPECT_EQ(state().defaultNetType().str(), "wire");
    EXPECT_FALSE(state().cellDefine());
    EXPECT_FALSE(state().timescaleGiven());
    EXPECT_EQ(state().timeUnit(), 0);
    EXPECT_EQ(state().timePrecision(), 0);
    EXPECT_EQ(state().unconnectedDrive().str(), "none");
    // `resetall leaves macros and the uselib list alone; only the settings checked above go back
    // to their defaults.
    EXPECT_TRUE(state().isDefined("K"));
    EXPECT_EQ(state().uselib().size(), 1u);
}

TEST_F(Directives, UselibKeepsItsArguments) {
    auto list = [&]() {
        Strings r;
        for (const Port_String& s : state().uselib()) r.push_back(s.str());
        return r;
    };
    // The trailing space, tab and carriage return do not become part of the last argument.
    EXPECT_EQ(text("`uselib lib=a libext=.v file=f.v dir=/d \t\r\nx"), "x");
    EXPECT_EQ(list(), (Strings{"lib=a", "libext=.v", "file=f.v", "dir=/d"}));
    EXPECT_TRUE(sink.errors().empty());
    // A later `uselib replaces the earlier list. Its arguments may come from a macro.
    text("`define LIBS lib=x lib=y\n`uselib `LIBS\n");
    EXPECT_EQ(list(), (Strings{"lib=x", "lib=y"}));
    // A `uselib with no arguments empties the list.
    text("`uselib lib=a\n`uselib\n");
    EXPECT_EQ(list(), Strings{});

    text("`uselib lib=a foo=b lib=c\n");
    EXPECT_EQ(list(), (Strings{"lib=a"}));
    const std::string message =
        "A `uselib argument beginning other than lib, libext, file, or dir was found.  (Note: only the lib argument "
        "is currently supported.)\n";
    EXPECT_EQ(sink.errors(), (Strings{loc(1) + message}));
    sink.clear();
    // With scanSource's last argument false, the same message is reported as a warning instead.
    ScanResult r = scanSource(dir, "`uselib lib=a foo=b\n", {}, "t.v", false);
    EXPECT_EQ(sink.warnings(), (Strings{loc(1) + message}));
}

TEST_F(Directives, LineRenamesAndRenumbers) {
    ScanResult r = run("a\n`line 10 \"foo.v\" 0\nb\nc");
    ASSERT_EQ(r.text(), "a b c");
    EXPECT_EQ(r.tokens[1].file, "foo.v");
    EXPECT_EQ(r.tokens[1].line, 10);
    EXPECT_EQ(r.tokens[2].line, 11);
    EXPECT_EQ(error("`line 10 foo.v 0\n"), "Invalid `line directive");
    // Under -95, `line is no directive, so it is read as a reference to an undefined macro.
    EXPECT_EQ(error("`line 10 \"foo.v\" 0\n", {"-95"}), "Macro reference `line is not defined");
}

TEST_F(Directives, LineNumbersStayInRange) {
    // The largest line number is kept however many lines follow it.
    ScanResult r = run("`line 2147483647 \"x\" 0\na\nb\n\nc");
    ASSERT_FALSE(r.failed) << r.error;
    EXPECT_EQ(r.tokens[0].line, 2147483647);
    EXPECT_EQ(r.tokens[2].line, 2147483647);
    r = run("`line 2147483646 \"x\" 0\na\n`define F(a) a\n`F(\nb\n)\nc");
    ASSERT_FALSE(r.failed) << r.error;
    EXPECT_EQ(r.tokens[0].line, 2147483646);
    EXPECT_EQ(r.tokens[2].line, 2147483647);
    // Numbers just above the int range, well above it, far beyond 64 bits, and padded with zeros
    // are all refused. Leading zeros do not hide an overflow.
    for (const char* n : {"2147483648", "4294967297", "99999999999999999999999", "00000000002147483648"}) {
        r = run(std::string("x\n`line ") + n + " \"x\" 0\na");
        EXPECT_EQ(r.error, "Invalid `line directive") << n;
        EXPECT_EQ(r.errorLine, 2) << n;
    }
    // Leading zeros on their own are accepted: 000000000012 gives 12.
    r = run("`line 000000000012 \"x\" 0\na");
    EXPECT_EQ(r.tokens[0].line, 12);
}

TEST_F(Directives, IncludeOfAFileNamedByAMacro) {
    dir.write("inc.vh", "inc\n");
    dir.write("sub/two.vh", "two\n");
    const std::string inc = "+incdir+" + dir.path();
    EXPECT_EQ(text("`define FILE \"inc.vh\"\n`include `FILE\nafter", {inc}), "inc after");
    // A macro naming another one, comments around it.
    ScanResult r = run("`define DIR \"sub/two.vh\" // the file\n`define F `DIR\n`include /* i */ `F // c\nx", {inc});
    ASSERT_FALSE(r.failed) << r.error;
    EXPECT_EQ(r.text(), "two x");
    EXPECT_EQ(r.tokens[0].file, dir / "sub/two.vh");
    EXPECT_EQ(r.tokens[1].line, 4);
    // What does not expand to one quoted name keeps the directive's error.
    for (const char* body : {"inc.vh", "\"inc.vh\" extra", "", "`NOPE_NOT_QUOTED"}) {
        r = run(std::string("`define NOPE_NOT_QUOTED inc.vh\n`define FILE ") + body + "\n\n`include `FILE\n", {inc});
        EXPECT_EQ(r.error, "Illegal use of `include directive") << body;
        EXPECT_EQ(r.errorLine, 4) << body;
    }
    // A macro that names itself cannot produce a file name. It ends in the include error.
    EXPECT_EQ(error("`define F `F\n`include `F\n"), "Illegal use of `include directive");
    // An undefined macro is reported under its own name instead.
    EXPECT_EQ(error("`include `UNDEFINED\n"), "Macro reference `UNDEFINED is not defined");
}

TEST_F(Directives, IncludeOfWhatIsNoRegularFileIsRefused) {
    const std::string inc = "+incdir+" + dir.path();
    dir.mkdir("adir");
    ScanResult r = run("x\n`include \"adir\"\n", {inc});
    EXPECT_EQ(r.error, "Verilog include file '" + (dir / "adir") + "' is a directory, not a regular file");
    EXPECT_EQ(r.errorLine, 2);
    // A FIFO is refused without being opened (opening it would wait for a writer).
    ASSERT_EQ(mkfifo((dir / "fifo").c_str(), 0600), 0);
    r = run("`include \"fifo\"\n", {inc});
    EXPECT_EQ(r.error, "Verilog include file '" + (dir / "fifo") + "' is a FIFO, not a regular file");
    // An absolute name is checked directly, with no include directory given.
    r = run("`include \"/dev/null\"\n");
    EXPECT_EQ(r.error, "Verilog include file '/dev/null' is a character device, not a regular file");
    // The first that exists counts: a regular file further on is not reached.
    dir.write("d2/adir", "a\n");
    // The search stops at the first directory that holds an entry called adir. It fails there,
    // even though d2 holds a regular file by that name.
    r = run("`include \"adir\"\n", {inc, "+incdir+" + (dir / "d2")});
    EXPECT_EQ(r.error, "Verilog include file '" + (dir / "adir") + "' is a directory, not a regular file");
}

TEST_F(Directives, IgnoredAndWarnedDirectives) {
    // The first group is read past silently and the text between the directives is kept. Each
    // directive in the second group warns on its own line and consumes its numeric argument.
    EXPECT_EQ(text("`protect x `endprotect `accelerate `noremove_netnames y `suppress_faults"), "x y");
    EXPECT_TRUE(sink.warnings().empty());
    EXPECT_EQ(text("`delay_mode_zero\n`default_decay_time 10 z\n`default_trireg_strength 30\n`unsigned\n"), "z");
    const std::string tail =
        "Verilog-XL specific compiler directive is not implemented and hence any code containing this directive may "
        "behave differently compared Verilog-XL\n";
    EXPECT_EQ(sink.warnings(),
              (Strings{loc(1) + "`delay_mode_zero, a " + tail, loc(2) + "`default_decay_time, a " + tail,
                       loc(3) + "`default_trireg_strength, a " + tail, loc(4) + "`unsigned, a  " + tail}));
}

// A pragma changes nothing Tarn builds: read past, to the end of its line.
TEST_F(Directives, PragmasAreReadPastInVerilog2005) {
    EXPECT_EQ(text("a\n`pragma protect begin\nb `pragma foo(x, y = 1) /* c */ c\n`pragma\tbar // d\ne\n", {"-2005"}),
              "a b e");
    EXPECT_TRUE(sink.warnings().empty());
    EXPECT_EQ(error("a\n`pragma\nb\n", {"-2005"}), "Invalid `pragma directive: a pragma name must follow");
    EXPECT_EQ(error("`pragma 1x\n", {"-2005"}), "Invalid `pragma directive: a pragma name must follow");
    EXPECT_EQ(error("`define pragma 1\n", {"-2005"}), "Cannot redefine `pragma directive with `define");
}

TEST_F(Directives, IncludeSearchOrderAndFileList) {
    dir.write("d1/x.vh", "one\n");
    dir.write("d2/x.vh", "two\n");
    dir.write("d2/y.vh", "why\n`include \"z.vh\"\nafter_z\n");
    dir.write("d1/z.vh", "zed");
    // d1 is searched before d2. x.vh comes from d1, and y.vh exists only in d2. z.vh, included
    // from d2/y.vh, is found in d1.
    ScanResult r = run("`include \"x.vh\"\n`include \"y.vh\" tail\nend\n",
                       {"+incdir+" + (dir / "d1"), "+incdir+" + (dir / "d2")});
    ASSERT_FALSE(r.failed) << r.error;
    EXPECT_EQ(r.text(), "one why zed after_z tail end");
    // Tokens carry the file they come from; lines and columns resume after the directive.
    EXPECT_EQ(r.tokens[0].file, dir / "d1/x.vh");
    EXPECT_EQ(r.tokens[2].file, dir / "d1/z.vh");
    EXPECT_EQ(r.tokens[3].file, dir / "d2/y.vh");
    EXPECT_EQ(r.tokens[3].line, 3);
    EXPECT_EQ(r.tokens[4].file, dir / "t.v");
    EXPECT_EQ(r.tokens[4].line, 2);
    EXPECT_EQ(r.tokens[4].column, 17);
    EXPECT_EQ(r.tokens[5].line, 3);

    // A status line is given for each file in the order the files are opened.
    EXPECT_EQ(sink.statuses(), (Strings{"Compiling verilog file \"" + (dir / "t.v") + "\"\n",
                                        "Compiling verilog include file \"" + (dir / "d1/x.vh") + "\"\n",
                                        "Compiling verilog include file \"" + (dir / "d2/y.vh") + "\"\n",
                                        "Compiling verilog include file \"" + (dir / "d1/z.vh") + "\"\n"}));
    Strings entries;
    // Each source-file entry pairs a file with the file that included it; the main file has an
    // empty includer.
    for (const auto& e : driver->sourceFiles().entries()) entries.push_back(e.file.str() + "<" + e.includer.str());
    EXPECT_EQ(entries, (Strings{dir / "t.v<", (dir / "d1/x.vh") + "<" + (dir / "t.v"),
                                (dir / "d2/y.vh") + "<" + (dir / "t.v"), (dir / "d1/z.vh") + "<" + (dir / "d2/y.vh")}));
}

TEST_F(Directives, IncludeIsNotSearchedNextToTheIncluder) {
    dir.write("sub/a.vh", "`include \"b.vh\"\n");
    dir.write("sub/b.vh", "b\n");
    // With sub on the path (the trailing slash is accepted), a.vh's include of b.vh is found
    // through the path.
    ScanResult r = run("`include \"a.vh\"\n", {"+incdir+" + (dir / "sub") + "/"});
    EXPECT_FALSE(r.failed) << r.error;
    r = run("`include \"" + (dir / "sub/a.vh") + "\"\n");
    EXPECT_EQ(r.error, "Could not find verilog include file 'b.vh'");
    EXPECT_EQ(r.errorFile, dir / "sub/a.vh");
    EXPECT_EQ(r.errorLine, 1);

    // With the last argument false, a missing include becomes a warning and scanning goes on to b.
    r = scanSource(dir, "a\n`include \"nope.vh\" b\n", {}, "t.v", false);
    EXPECT_EQ(r.text(), "a b");
    EXPECT_EQ(sink.warnings(), (Strings{loc(2) + "Could not find include file 'nope.vh'\n"}));
}

TEST_F(Directives, RecursiveIncludesAreScannerErrors) {
    dir.write("self.vh", "x\n`include \"self.vh\"\n");
    dir.write("a.vh", "`include \"b.vh\"\n");
    dir.write("b.vh", "`include \"sub/../a.vh\"\n");
    dir.mkdir("sub");
    const std::string inc = "+incdir+" + dir.path();
    ScanResult r = run("`include \"self.vh\"\n", {inc});
    EXPECT_EQ(r.error, "Recursive include of verilog include file '" + dir.path() + "/self.vh'");
    EXPECT_EQ(r.errorFile, dir / "self.vh");
    EXPECT_EQ(r.errorLine, 2);
    // a.vh reaches itself through b.vh as sub/../a.vh and is caught though spelled differently;
    // the message keeps that spelling. The sub directory exists so that the path resolves.
    r = run("`include \"a.vh\"\n", {inc});
    EXPECT_EQ(r.error, "Recursive include of verilog include file '" + dir.path() + "/sub/../a.vh'");
    // Including the same file twice, one after the other, is fine.
    dir.write("t.vh", "t\n");
    EXPECT_EQ(text("`include \"t.vh\"\n`include \"t.vh\"\n", {inc}), "t t");
    dir.write("g.vh", "`ifndef G\n`define G\ng\n`endif\n");
    // The guard macro makes the second include of g.vh add nothing.
    EXPECT_EQ(text("`include \"g.vh\"\n`include \"g.vh\"\n", {inc}), "g");
}

TEST_F(Directives, IncludeFilesOpenedInACompilationAreBounded) {
    // Each file includes the next one twice: 2^10 - 1 openings from 10
    // files, none recursive; real bounds are far higher, the test lowers it.
    for (int i = 0; i < 9; ++i) {
        const std::string next = "`include \"b" + std::to_string(i + 1) + ".vh\"\n";
        // b0 to b8 each include the next file twice, so b_k is opened 2^k times: 1+2+...+512 =
        // 1023 openings and 512 x tokens.
        dir.write("b" + std::to_string(i) + ".vh", next + next);
    }
    dir.write("b9.vh", "x\n");
    auto scan = [&](size_t limit) {
        start("`include \"b0.vh\"\n", {"+incdir+" + dir.path()});
        // The limit is lowered on the scanner state after start() and before any token is drained.
        driver->lexer().state().includeLimit = limit;
        return drainTokens(driver->lexer());
    };
    ScanResult r = scan(1023);
    EXPECT_FALSE(r.failed) << r.error;
    EXPECT_EQ(r.tokens.size(), 512u + 1);  // 512 x and the end
    // With one opening fewer allowed, the last opening of b9.vh goes over the limit and is named
    // in the error.
    r = scan(1022);
    EXPECT_EQ(r.error, "More than 1022 include files opened at '" + dir.path() + "/b9.vh'");
    EXPECT_EQ(Tn_VerilogScannerState::kMaxIncludes, 1000000u);
}

TEST_F(Directives, IncludeNestingIsBounded) {
    const int depth = Tn_VerilogFlexLexer::kMaxIncludeDepth;
    // Each n_i includes n_{i+1}, up to n_{depth+1}, which holds text. The chain from t.v through
    // n0 goes past the bound, and the error names n<depth>.vh.
    for (int i = 0; i <= depth; ++i)
        dir.write("n" + std::to_string(i) + ".vh", "`include \"n" + std::to_string(i + 1) + ".vh\"\n");
    dir.write("n" + std::to_string(depth + 1) + ".vh", "deep\n");
    ScanResult r = run("`include \"n0.vh\"\n", {"+incdir+" + dir.path()});
    EXPECT_EQ(r.error, "Verilog include files nested more than " + std::to_string(depth) + " deep at '" + dir.path() +
                           "/n" + std::to_string(depth) + ".vh'");
    // One level less is fine.
    dir.write("n" + std::to_string(depth) + ".vh", "deep\n");
    EXPECT_EQ(text("`include \"n1.vh\"\n", {"+incdir+" + dir.path()}), "deep");
}

TEST_F(Directives, PragmaCommentsNeedPlsClient) {
    const char* source =
        "a // synopsys translate_off\r\n"
        "b `define HIDDEN\n"
        "/* synthesis translate_on */ c // synopsys full_case\r\n"
        "// pls translate_off\n"
        "d // synthesis attribute keep of sig is true\n"
        "// exemplar attribute sig keep true\n"
        "`ifdef NEVER // synopsys translate_off\n`endif e\n";
    ScanResult r = run(source);
    EXPECT_EQ(r.text(), "a b c d e");
    EXPECT_TRUE(driver->lexer().pragmaComments().empty());

    r = run(source, {"+pls_client"});
    EXPECT_EQ(r.text(), "a c  synopsys full_case  pls translate_off d e");
    EXPECT_EQ(r.types(), (std::vector<int>{T::IDENTIFIER, T::IDENTIFIER, T::METACOMMENT, T::METACOMMENT, T::IDENTIFIER,
                                           T::IDENTIFIER}));
    EXPECT_FALSE(state().isDefined("HIDDEN"));
    Strings pragmas;
    for (const Port_String& p : driver->lexer().pragmaComments()) pragmas.push_back(p.str());
    EXPECT_EQ(pragmas, (Strings{" synthesis attribute keep of sig is true", " exemplar attribute sig keep true"}));
}

TEST_F(Directives, TranslateOffToTheEnd) {
    ScanResult r = run("a\n// synopsys translate_off\nb\n", {"+pls_client"});
    EXPECT_FALSE(r.failed);
    EXPECT_EQ(r.text(), "a");
    EXPECT_EQ(sink.warnings(), (Strings{loc(4) + "End of source reached with 'translate_off' active\n"}));
}

TEST_F(Directives, WithoutStrictSourceMetaCommentsAreKeptAsPragmas) {
    // With the last argument false, the full_case comment gives no token even with +pls_client.
    ScanResult r = scanSource(dir, "a // synopsys full_case\nb", {"+pls_client"}, "t.v", false);
    EXPECT_EQ(r.text(), "a b");
}

}  // namespace
