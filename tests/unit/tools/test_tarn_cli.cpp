// The tarn command end to end: exit statuses, the summary line, the usage,
// the forms of its messages, preprocessing and dependency lists.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "tests/support/json.h"
#include "tests/support/testfiles.h"

namespace {

TEST(TarnCli, NoCommandIsAUsageMistake) {
    CommandResult r = runTarn("");
    // With no command at all, status 2 marks a usage mistake, set apart from status 1 for errors
    // in a run; the usage goes to standard error and standard output stays empty.
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("Usage: tarn [options] <command> ARGS..."), std::string::npos);
    EXPECT_EQ(r.out, "");
}

TEST(TarnCli, HelpGoesToStandardOutput) {
    // All three spellings of help must succeed and print the usage on standard output rather than
    // standard error.
    for (const char* h : {"-h", "--help", "help"}) {
        CommandResult r = runTarn(h);
        EXPECT_EQ(r.status, 0) << h;
        // rfind with start position 0 can only match at offset 0, so comparing its result with 0
        // checks that the output begins with the usage line.
        EXPECT_EQ(r.out.rfind("Usage: tarn [options] <command> ARGS...\n", 0), 0u) << h;
        // The command list is indented by two spaces, and the trailing space keeps a longer word
        // that merely starts with the command name from matching.
        EXPECT_NE(r.out.find("  compile "), std::string::npos);
        EXPECT_NE(r.out.find("  preprocess "), std::string::npos);
        EXPECT_NE(r.out.find("  data "), std::string::npos);
    }
}

// Every command answers -h with its own usage, on standard output, and does
// nothing else.
TEST(TarnCli, EveryCommandAnswersHelp) {
    // Each command paired with the text its help must begin with; help after arguments,
    // single-dash -help and a quoted '-?' (quoted so the shell does not expand it) all count as a
    // request for help.
    const struct {
        const char* command;
        const char* first;
    } cases[] = {
        {"compile -h", "Usage: tarn compile [-E] [-M <file>] ARGS...\n"},
        {"compile a.v -top x --help", "Usage: tarn compile [-E] [-M <file>] ARGS...\n"},
        {"preprocess -help", "Usage: tarn preprocess [-M <file>] ARGS...\n"},
        {"tokens -h", "Usage: tarn tokens [-count] [-M <file>] ARGS...\n"},
        {"eval -h", "Usage: tarn eval [-95|-2001|-2005] [+define+<name>[=<value>]...] EXPR...\n"},
        {"parse -h", "Usage: tarn parse [-work <lib>] [-root <dir>] [-ini <file>] [-compact] ARGS...\n"},
        {"lib -h", "Usage: tarn lib list|show|remove|check|add-vhdl"},
        {"data '-?'", "Usage: tarn data [-format json|text] [-deps] ARGS...\n\nARGS:\n"},
    };
    // A help request must exit 0, must start standard output with the expected prefix, and must
    // leave standard error empty, so no summary line follows help.
    for (const auto& c : cases) {
        CommandResult r = runTarn(c.command);
        EXPECT_EQ(r.status, 0) << c.command;
        EXPECT_EQ(r.out.rfind(c.first, 0), 0u) << c.command << ": " << r.out;
        EXPECT_EQ(r.err, "") << c.command;
    }
    // compile's usage goes on past its first line: continuation lines are indented by ten spaces,
    // and the global -diag-format option is listed there too.
    CommandResult r = runTarn("compile -h");
    EXPECT_NE(r.out.find("          [-verilog2001 yes|no]\n"), std::string::npos);
    EXPECT_NE(r.out.find("          <file> {<file>}\n"), std::string::npos);
    EXPECT_NE(r.out.find("-diag-format"), std::string::npos);
}

TEST(TarnCli, VersionNamesTheLibraries) {
    // Both spellings print the tool and library versions first; the third-party libraries are then
    // matched only up to their major version, so any minor release passes.
    for (const char* v : {"--version", "-V"}) {
        CommandResult r = runTarn(v);
        EXPECT_EQ(r.status, 0);
        EXPECT_EQ(r.out.rfind("tarn 0.1.0\nlibtarn 0.1.0\n", 0), 0u) << r.out;
        EXPECT_NE(r.out.find("  Boost.Regex 1."), std::string::npos) << r.out;
        EXPECT_NE(r.out.find("  ANTLR runtime 2.7"), std::string::npos) << r.out;
        EXPECT_NE(r.out.find("  flex 2."), std::string::npos) << r.out;
        EXPECT_EQ(r.err, "");
    }
}

TEST(TarnCli, TheHeapAsksForHugePagesUnlessTheCallerChose) {
    // tarn starts itself again with the malloc tunable; the caller's own
    // setting of it holds, and other tunables stay.
    std::ifstream thp("/sys/kernel/mm/transparent_hugepage/enabled");
    // The sysfs file marks the active mode in brackets, e.g. "always [madvise] never"; if the line
    // cannot be read or "[never]" is selected, the test skips.
    std::string mode;
    if (!std::getline(thp, mode) || mode.find("[never]") != std::string::npos)
        GTEST_SKIP() << "the kernel gives no transparent huge pages";
    // The command strings use shell syntax (a VAR=value prefix, env -u), so each setting reaches
    // only that one tarn process.
    const std::string tarn = TARN_BIN;
    // With the tunable unset, tarn adds glibc.malloc.hugetlb=1 itself, and -V reports the heap
    // mode it ended up with.
    CommandResult r = runCommand("env -u GLIBC_TUNABLES " + tarn + " -V");
    EXPECT_NE(r.out.find("\n  heap: transparent huge pages (glibc.malloc.hugetlb=1)\n"), std::string::npos) << r.out;
    // An explicit hugetlb=0 from the caller wins, and the heap is reported as using 4 KB pages.
    r = runCommand("GLIBC_TUNABLES=glibc.malloc.hugetlb=0 " + tarn + " -V");
    EXPECT_NE(r.out.find("\n  heap: 4 KB pages\n"), std::string::npos) << r.out;
    // A tunable other than hugetlb does not stop tarn from asking for huge pages; only the start
    // of the heap line is checked.
    r = runCommand("GLIBC_TUNABLES=glibc.malloc.check=0 " + tarn + " -V");
    EXPECT_NE(r.out.find("\n  heap: transparent huge pages"), std::string::npos) << r.out;
}

// A design larger than the memory the process may have: one message and
// status 1, not an abort. The limit leaves room to start (about 50 MB) but
// not for the design (about 150 MB).
TEST(TarnCli, RunningOutOfMemoryIsAnError) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "address space limits do not mix with AddressSanitizer";
#else
    // Skipped under AddressSanitizer, whose large shadow mappings would hit the address-space
    // limit before tarn did anything.
    TempDir dir;
    {
        std::ofstream v(dir.path() + "/big.v");
        v << "module big;\n";
        // Each line declares one wire and adds a constant to the wire at half its index, e.g. i =
        // 5 gives "wire [7:0] w5; assign w5 = w2 + 8'd5;"; the constants cycle through 0 to 255.
        for (int i = 0; i < 100000; ++i)
            v << "wire [7:0] w" << i << "; assign w" << i << " = w" << i / 2 << " + 8'd" << i % 256 << ";\n";
        v << "endmodule\n";
    }
    const std::string run = std::string(TARN_BIN) + " compile " + dir.path() + "/big.v";
    // ulimit -v counts kilobytes, so 100000 caps the address space of this shell and its tarn
    // child at about 100 MB.
    CommandResult r = runCommand("ulimit -v 100000 && " + run);
    EXPECT_EQ(r.status, 1) << r.err;
    // Running out of memory is reported as one ordinary error, followed by the usual summary line.
    EXPECT_EQ(r.err,
              "tarn: error: Out of memory: the run needs more memory than the system gives it\n"
              "tarn: 1 error, 0 warnings\n");
    // The same run without the limit succeeds, so the failure above comes from the limit and not
    // from the design.
    r = runCommand(run);
    EXPECT_EQ(r.status, 0) << r.err;
#endif
}

TEST(TarnCli, UnknownCommandIsAUsageMistake) {
    CommandResult r = runTarn("frobnicate x.v");
    EXPECT_EQ(r.status, 2);
    // Only the first line is pinned, because more text may follow the naming of the unknown
    // command.
    EXPECT_EQ(r.err.rfind("tarn: unknown command 'frobnicate'\n", 0), 0u);
    // A global option placed before the command is checked first; a bad value makes the whole
    // stderr a single line listing the accepted values.
    r = runTarn("-diag-format xml compile x.v");
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err, "tarn: unknown -diag-format 'xml' (gcc, classic or json)\n");
}

TEST(TarnCli, ErrorsGiveStatusOneAndTheSummary) {
    // Compiling nothing is an error in the run, not a usage mistake, so it gets status 1 and a
    // summary.
    CommandResult r = runTarn("compile");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "tarn: error: No top level design units found for elaboration\ntarn: 1 error, 0 warnings\n");

    // One run reports every problem in argument order; a missing include directory is only a
    // warning, and the summary uses singular and plural forms ("2 errors, 1 warning").
    r = runTarn("compile -bogus nothere.v +incdir+/no/such/dir");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err,
              "tarn: error: Unrecognized option 'bogus'\n"
              "tarn: error: Source file nothere.v does not exist\n"
              "tarn: warning: Include directory /no/such/dir does not exist\n"
              "tarn: 2 errors, 1 warning\n");
    // The library's own form, on request.
    r = runTarn("compile -diag-format classic -bogus");
    // The classic format changes only the message prefix to "Error: "; the summary line keeps
    // tarn's own form.
    EXPECT_EQ(r.err, "Error: Unrecognized option 'bogus'\ntarn: 1 error, 0 warnings\n");
}

// Quiet by default: progress only with --verbose; the summary names the
// top-level units chosen; -q drops the summary.
TEST(TarnCli, CleanRunsAreQuietAndNameTheirTops) {
    TempDir dir;
    // Neither module instantiates the other, so both count as top-level units and are named in
    // source order.
    const std::string f = dir.write("blinky.v", "module blinky; endmodule\nmodule other; endmodule\n");
    CommandResult r = runTarn("compile " + f);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "tarn: 0 errors, 0 warnings; top: blinky other\n");
    // -top limits the tops to the named unit.
    r = runTarn("compile -top blinky " + f);
    EXPECT_EQ(r.err, "tarn: 0 errors, 0 warnings; top: blinky\n");
    // -q placed before the command drops the summary even on a clean run, leaving stderr empty.
    r = runTarn("-q compile " + f);
    EXPECT_EQ(r.err, "");
    r = runTarn("compile --verbose " + f);
    // Verbose output names the file and then each module in source order, ahead of the unchanged
    // summary.
    EXPECT_EQ(r.err, "Compiling verilog file \"" + f + "\"\nModule <blinky> compiled\nModule <other> compiled\n"
                     "tarn: 0 errors, 0 warnings; top: blinky other\n");
    // Placed before the command, -v means verbose.
    r = runTarn("-v compile " + f);
    EXPECT_NE(r.err.find("Module <blinky> compiled\n"), std::string::npos);
    // After the command -v is the Verilog library-file option.
    r = runTarn("compile -v " + f + " " + f + " -top blinky");
    EXPECT_EQ(r.err, "tarn: 0 errors, 0 warnings; top: blinky\n");
}

// The mistakes that used to pass silently.
TEST(TarnCli, MistakesOnTheCommandLineAreErrors) {
    TempDir dir;
    // d.v declares exactly one parameter, WIDTH, so -G can name both a real parameter and unknown
    // ones.
    const std::string d = dir.write("d.v", "module d #(parameter WIDTH = 4) (); endmodule\n");
    // Each case gives the compile arguments and the exact stderr. For -GP=1e99999 the unknown name
    // gives a warning and the value is still checked, giving an error as well. -verilog2001 takes
    // the next argument as its value, so the file path is the value it rejects.
    const struct {
        std::string args;
        std::string err;
    } cases[] = {
        {"-top nosuch " + d, "tarn: error: Top level design unit nosuch not found\ntarn: 1 error, 0 warnings\n"},
        {d + " -top", "tarn: error: Option -top requires a value\ntarn: 1 error, 0 warnings\n"},
        {"-GNOPE=1 " + d,
         "tarn: warning: -G parameter 'NOPE' is not a parameter of any top level design unit\n"
         "tarn: 0 errors, 1 warning; top: d\n"},
        {"-GWIDTH=abc " + d, "tarn: error: Invalid value 'abc' specified for parameter 'WIDTH'\ntarn: 1 error, 0 warnings\n"},
        {"-GP=1e99999 " + d,
         "tarn: warning: -G parameter 'P' is not a parameter of any top level design unit\n"
         "tarn: error: Invalid value '1e99999' specified for parameter 'P'\ntarn: 1 error, 1 warning\n"},
        {"-timestamp abc " + d,
         "tarn: error: Invalid value 'abc' for option -timestamp: a decimal integer from 0 to 2147483647 is "
         "expected\ntarn: 1 error, 0 warnings\n"},
        {"-iteration_limit abc " + d,
         "tarn: error: Invalid value 'abc' for option -iteration_limit: a decimal integer from 0 to 2147483647 is "
         "expected\ntarn: 1 error, 0 warnings\n"},
        {"-verilog2001 " + d, "tarn: error: Option -verilog2001 takes yes or no, not '" + d +
                                  "'\ntarn: 1 error, 0 warnings\n"},
        {dir.path(), "tarn: error: Source file " + dir.path() + " is a directory\ntarn: 1 error, 0 warnings\n"},
    };
    for (const auto& c : cases) {
        CommandResult r = runTarn("compile " + c.args);
        EXPECT_EQ(r.err, c.err) << c.args;
        // The expected status follows from the expected text: 0 when the summary reads " 0
        // errors", otherwise 1; e.g. the -GNOPE case reads "0 errors, 1 warning" and so expects 0.
        EXPECT_EQ(r.status, c.err.find(" 0 errors") == std::string::npos ? 1 : 0) << c.args;
    }
    // A missing file in a nested -f file names the -f file and its line.
    const std::string inner = dir.write("inner.f", "\n  gone.v\n");
    const std::string outer = dir.write("outer.f", "-f " + inner + "\n");
    CommandResult r = runTarn("compile -f " + outer);
    EXPECT_EQ(r.err.rfind(inner + ":2:3: error: Source file gone.v does not exist\n", 0), 0u) << r.err;
    // A misspelt option is a plus-argument still, with a hint.
    r = runTarn("compile +incdr+x " + d);
    // A misspelt plus-option is only a warning, so the run still compiles and names its top.
    EXPECT_EQ(r.err, "tarn: warning: Plus-argument '+incdr+x' is not an option: did you mean +incdir+?\n"
                     "tarn: 0 errors, 1 warning; top: d\n");
}

// file:line:col: severity: text, the source line and a caret; includes
// first say where they were included; a note follows its error.
TEST(TarnCli, MessagesInTheFormOfCompilers) {
    TempDir dir;
    dir.write("inc/defs.vh", "wire\tw1;\n  wire [3:0] w2 = 4'hfffff;\n");
    const std::string a = dir.write("a.v", "module a;\n`include \"defs.vh\"\n  assign = 1;\nendmodule\n");
    const std::string b = dir.write("b.v", "module b;\nendmodule\nmodule a; endmodule\n");
    CommandResult r = runTarn("compile +incdir+" + (dir / "inc") + " " + a + " " + b);
    EXPECT_EQ(r.status, 1);
    const std::string inc = dir / "inc/defs.vh";
    // The include chain comes before the warning. "  wire [3:0] w2 = " fills 18 columns, so the
    // caret sits at column 19. The source line is printed after a line number right-aligned in a
    // 5-wide field and " | ".
    EXPECT_EQ(r.err, "In file included from " + a + ":2:\n" +
                         inc + ":2:19: warning: Too many digits specified in hex constant\n"
                         "    2 |   wire [3:0] w2 = 4'hfffff;\n"
                         "      |                   ^\n" +
                         a + ":3:10: error: unexpected token: =\n"
                         "    3 |   assign = 1;\n"
                         "      |          ^\n"
                         "tarn: 1 error, 1 warning\n");
    // The run went on: b's duplicate of a would be next, but a was dropped.
    r = runTarn("compile " + b + " " + b);
    // With the same file given twice, each of its modules is redeclared; every error is followed
    // by a note at the first definition. "module " is 7 characters, so the name starts at column
    // 8.
    EXPECT_EQ(r.err, b + ":1:8: error: Illegal redeclaration of 'b'\n"
                     "    1 | module b;\n"
                     "      |        ^\n" +
                         b + ":1:8: note: First definition of 'b'\n"
                         "    1 | module b;\n"
                         "      |        ^\n" +
                         b + ":3:8: error: Illegal redeclaration of 'a'\n"
                         "    3 | module a; endmodule\n"
                         "      |        ^\n" +
                         b + ":3:8: note: First definition of 'a'\n"
                         "    3 | module a; endmodule\n"
                         "      |        ^\n"
                         "tarn: 2 errors, 0 warnings\n");
    // A tab before the column is kept, so the caret stays under it.
    const std::string t = dir.write("t.v", "module t;\n\twire x = 4'hfffff;\nendmodule\n");
    r = runTarn("compile " + t);
    EXPECT_NE(r.err.find("    2 | \twire x = 4'hfffff;\n      | \t         ^\n"), std::string::npos) << r.err;
}

// One JSON object per line, every message and the summary, read back here.
TEST(TarnCli, JsonDiagnosticsParseBack) {
    TempDir dir;
    dir.write("inc/defs.vh", "wire [3:0] w2 = 4'hfffff;\n");
    // The file name contains a double quote, which the JSON must escape; on the command line it is
    // wrapped in single quotes for the shell.
    const std::string a = dir.write("a\"q.v", "module a;\n`include \"defs.vh\"\nassign = 1;\nendmodule\n");
    CommandResult r = runTarn("compile -diag-format json +incdir+" + (dir / "inc") + " '" + a + "' nothere.v");
    EXPECT_EQ(r.status, 1);
    std::vector<JsonValue> lines;
    ASSERT_NO_THROW(lines = parseJsonLines(r.err)) << r.err;
    // With nothere.v missing, a.v yields no messages at all, so the only lines are the
    // missing-file error and the summary.
    ASSERT_EQ(lines.size(), 2u) << r.err;
    // A message not tied to a place in a source has a null file.
    EXPECT_TRUE(lines[0]["file"].isNull());
    EXPECT_EQ(lines[0]["severity"].string, "error");
    EXPECT_EQ(lines[0]["identifier"].string, "SourceFileMissing");
    EXPECT_EQ(lines[0]["text"].string, "Source file nothere.v does not exist");
    EXPECT_EQ(lines[1]["severity"].string, "summary");
    EXPECT_EQ(lines[1]["errors"].number, 1);

    // The --option=value spelling is accepted as well.
    r = runTarn("compile --diag-format=json +incdir+" + (dir / "inc") + " '" + a + "'");
    ASSERT_NO_THROW(lines = parseJsonLines(r.err)) << r.err;
    ASSERT_EQ(lines.size(), 3u) << r.err;
    EXPECT_EQ(lines[0]["file"].string, dir / "inc/defs.vh");
    EXPECT_EQ(lines[0]["line"].number, 1);
    // This time defs.vh has no leading spaces, so the constant starts at column 17 instead of 19.
    EXPECT_EQ(lines[0]["column"].number, 17);
    EXPECT_EQ(lines[0]["severity"].string, "warning");
    EXPECT_EQ(lines[0]["identifier"].string, "TooManyDigits");
    EXPECT_EQ(lines[0]["text"].string, "Too many digits specified in hex constant");
    EXPECT_EQ(lines[0]["included_from"][0]["file"].string, a);
    EXPECT_EQ(lines[0]["included_from"][0]["line"].number, 2);
    EXPECT_EQ(lines[1]["file"].string, a);
    EXPECT_EQ(lines[1]["line"].number, 3);
    // "assign " fills 7 columns, so the '=' is at column 8.
    EXPECT_EQ(lines[1]["column"].number, 8);
    EXPECT_EQ(lines[1]["identifier"].string, "SyntaxError");
    EXPECT_EQ(lines[1]["text"].string, "unexpected token: =");
    // The summary's text is the human summary line without the "tarn: " prefix.
    EXPECT_EQ(lines[2]["text"].string, "1 error, 1 warning");
    EXPECT_EQ(lines[2]["warnings"].number, 1);
}

TEST(TarnCli, EvalPrintsOneLinePerExpression) {
    CommandResult r = runTarn("eval \"8'sd3 + 4'd1\" \"-8'sd1\" \"1'bx ? 4'b1100 : 4'b1010\" \"2.0 ** 0.5\" "
                              "'$time' \"{2{3'b1z0}}\" +define+W=4 '`W'\\''d9 << 1'");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out,
              "8 u 00000100 4\n"
              "8 s 11111111 -1\n"
              "4 u 1xx0 X\n"
              "real 1.4142135623730951\n"
              "null\n"
              "6 u 1z01z0 Z\n"
              "4 u 0010 2\n");
    EXPECT_EQ(r.err, "tarn: 0 errors, 0 warnings\n");
}

TEST(TarnCli, EvalErrorsGiveNullAndStatusOne) {
    // A failing expression prints null in its place, so output lines stay paired with the
    // arguments; the good expression between them still prints.
    CommandResult r = runTarn("eval \"1 +\" \"3'd5\" \"a + 1\"");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "null\n3 u 101 5\nnull\n");
    EXPECT_NE(r.err.find("error: Syntax error in expression '1 +': "), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("Name 'a' could not be resolved"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("tarn: 2 errors, 0 warnings\n"), std::string::npos) << r.err;
    // Verilog-1995 has no power operator.
    r = runTarn("eval -95 \"2 ** 3\"");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "null\n");
    // eval with no expression is a usage mistake, with status 2.
    r = runTarn("eval");
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("Usage: tarn eval"), std::string::npos);
}

TEST(TarnCli, EvalOfAnOverWideResultSaysWhy) {
    // 1048577 is one more than the 1048576-bit maximum named in the messages; both a replication
    // and a sized literal of that width are refused.
    CommandResult r = runTarn("eval \"{1048577{1'b1}}\" \"1048577'b1\"");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out.substr(0, 5), "null\n");
    EXPECT_NE(r.err.find("Width of multiple concatenation operator exceeds the supported maximum of 1048576 bits"),
              std::string::npos)
        << r.err;
    EXPECT_NE(r.err.find("Width on based number exceeds the supported maximum of 1048576 bits"), std::string::npos);
}

// The preprocessed text compiles to the same units, and messages about it
// are placed in the original files.
TEST(TarnCli, PreprocessedTextMapsBackToTheSources) {
    TempDir dir;
    dir.write("inc/defs.vh", "`define W 4\n`define ADD(a, b) ((a) + (b))\n`timescale 1ns/10ps\n");
    const std::string a =
        dir.write("a.v", "`include \"defs.vh\"\n`default_nettype none\nmodule a(input [`W-1:0] x, output [`W:0] y);\n"
                         "  assign y = `ADD(x, 1) ; // sum\n  wire \\escaped! = 1'b1, s = \"q\\\"\\n\";\n"
                         "`ifdef NOPE\n  bogus\n`endif\n\n\n\n\n\n\n\n\n\n\n  wire   late = 8'hf_f;\nendmodule\n");
    CommandResult r = runTarn("preprocess +incdir+" + (dir / "inc") + " " + a);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out,
              "`default_nettype none\n"
              "`timescale 1ns/10ps\n"
              "`line 3 \"" + a + "\" 0\n"
              "module a(input [ 4-1:0] x, output [ 4:0] y);\n"
              "  assign y = ( ( x ) + ( 1 ) ) ;\n"
              "  wire \\escaped! = 1'b1, s = \"q\\\"\\n\";\n"
              "`line 19 \"" + a + "\" 0\n"
              "  wire   late = 8'hff ;\n"
              "endmodule\n");
    EXPECT_EQ(r.err, "tarn: 0 errors, 0 warnings\n");
    // compile -E is the same; the text compiles as the sources do.
    CommandResult e = runTarn("compile -E +incdir+" + (dir / "inc") + " " + a);
    // compile -E must produce byte-for-byte the same text as preprocess.
    EXPECT_EQ(e.out, r.out);
    const std::string pre = dir.write("pre.v", r.out);
    // The preprocessed text, compiled on its own, gives the same top and no messages.
    EXPECT_EQ(runTarn("compile " + pre).err, "tarn: 0 errors, 0 warnings; top: a\n");

    // A fault after the preprocessing is placed in the original file.
    const std::string bad = dir.write("bad.v", "module b;\n\n`define X assign\n  `X = 1;\nendmodule\n");
    r = runTarn("preprocess " + bad);
    const std::string prebad = dir.write("prebad.v", r.out);
    EXPECT_EQ(runTarn("compile " + prebad).err.rfind(bad + ":4:", 0), 0u) << runTarn("compile " + prebad).err;
}

// -M: a make rule naming every file read (option files, sources, includes).
TEST(TarnCli, DependencyLists) {
    TempDir dir;
    dir.write("inc/defs.vh", "`define W 4\n");
    // The source name contains a space; the option file quotes it so it stays a single argument.
    const std::string a = dir.write("a b.v", "`include \"defs.vh\"\nmodule a; endmodule\n");
    const std::string f = dir.write("files.f", "'" + a + "'\n+incdir+" + (dir / "inc") + "\n");
    const std::string deps = dir / "deps.d";
    CommandResult r = runTarn("compile -f " + f + " -M " + deps + " -MT lint.stamp");
    EXPECT_EQ(r.status, 0) << r.err;
    const std::string inc = dir / "inc/defs.vh";
    auto escaped = [](std::string s) {
        for (size_t i = 0; (i = s.find(' ', i)) != std::string::npos; i += 2) s.insert(i, "\\");
        return s;
    };
    // The -MT target depends on the option file, the source and the include, in the order they
    // were read, each line continued with " \"; an empty rule follows for each file, so make does
    // not stop when one of them is deleted.
    EXPECT_EQ(readFile(deps), "lint.stamp: \\\n  " + f + " \\\n  " + escaped(a) + " \\\n  " + inc + "\n\n" + f + ":\n\n" +
                                  escaped(a) + ":\n\n" + inc + ":\n");
    // Also for tokens and preprocess; the target defaults to the list itself.
    r = runTarn("tokens -count " + dir / "inc/defs.vh" + " -M " + deps);
    // Without -MT the target is the dependency file's own path.
    EXPECT_EQ(readFile(deps), deps + ": \\\n  " + inc + "\n\n" + inc + ":\n");
    // An unwritable -M path is reported as an error.
    r = runTarn("compile " + dir / "inc/defs.vh" + " -M " + dir / "no/such/dir/deps.d");
    EXPECT_NE(r.err.find("tarn: error: Could not write dependency file '" + dir / "no/such/dir/deps.d" + "'\n"),
              std::string::npos) << r.err;
}

TEST(TarnCli, TreePrintsTheHierarchyOrTheCounts) {
    TempDir dir;
    // leaf has parameter W with default 1; top overrides it to 4 for instance a and keeps the
    // default for b.
    const std::string t = dir.write("t.v",
                                    "module leaf #(parameter W = 1); endmodule\n"
                                    "module top; leaf #(4) a(); leaf b(); endmodule\n");
    CommandResult r = runTarn("tree " + t);
    EXPECT_EQ(r.status, 0);
    // Each line shows an instance name and, in parentheses, its module, then parameter values;
    // children are indented two spaces under their parent.
    EXPECT_EQ(r.out, "top (top)\n  a (leaf) W=4\n  b (leaf) W=1\n");
    r = runTarn("tree -count " + t);
    EXPECT_EQ(r.status, 0);
    // -count prints how many instances each module has, counting the top once.
    EXPECT_EQ(r.out, "2 leaf\n1 top\n");
    // Nothing is printed for a design with errors.
    const std::string bad = dir.write("bad.v", "module top; nosuch u(); endmodule\n");
    r = runTarn("tree " + bad);
    EXPECT_EQ(r.status, 1);
    // An unresolved instance makes the design fail, so standard output stays empty and the status
    // is 1.
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err.find("Could not find module/primitive 'nosuch'"), std::string::npos);
}

}  // namespace
