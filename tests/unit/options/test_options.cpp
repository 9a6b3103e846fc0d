// Command-line options and -f option files.
#include <gtest/gtest.h>

#include <cstdlib>

#include "options/tn_optionstream.h"
#include "options/tn_verilogoptions.h"
#include "tests/support/capturesink.h"
#include "tests/support/testfiles.h"

namespace {

// Plain strings, so results can be compared with EXPECT_EQ and printed on failure.
typedef std::vector<std::string> Strings;

// Copies a Tn_StringList into std::string form, keeping its order.
Strings strings(const Tn_StringList& l) {
    Strings r;
    for (const Port_String& s : l) r.push_back(s.str());
    return r;
}

// Each test gets a fresh message sink, a scratch directory and one options object that it may
// parse into several times.
class Options : public testing::Test {
protected:
    // Parses tarn followed by args; returns the parse's own count.
    int parse(const Strings& args) {
        // The program name comes first, as argv[0] would; the parse reports it back through
        // programName.
        Tn_StringList l{Port_String("tarn")};
        for (const std::string& a : args) l.push_back(Port_String(a));
        // Tests expect 0 for a clean parse; each error raises the count, and so does each help
        // request, so -h and -? together give 2.
        return opts.parse(l);
    }

    // Catches every message the parse emits; tests read errors, warnings, status lines and places
    // from it.
    CaptureSink sink;
    // Scratch directory: write and mkdir return the created path, while dir / name only forms a
    // path.
    TempDir dir;
    Tn_VerilogOptions opts;
};

}  // namespace

TEST_F(Options, DefaultsAreReappliedOnEveryParse) {
    const std::string v = dir.write("a.v", "module a; endmodule\n");
    // Changes one of each kind of setting: dialect, work library, recursion, compaction, delay
    // choice, top unit, source file and a plus-argument.
    EXPECT_EQ(parse({"-95", "-work", "lib", "-norecursive", "-compact", "+maxdelays", "-top", "a", v, "+foo"}), 0);
    EXPECT_EQ(opts.verilog2001(), 0);
    EXPECT_EQ(opts.workLibrary().str(), "lib");
    EXPECT_FALSE(opts.recursive());
    EXPECT_TRUE(opts.compact());
    // +maxdelays selects 2; the default is 1, and +mindelays gives 0.
    EXPECT_EQ(opts.delaySelection(), 2);
    EXPECT_EQ(strings(opts.sourceFiles()), Strings{v});
    EXPECT_EQ(opts.programName().str(), "tarn");

    // An empty parse restores every default instead of keeping the earlier values.
    EXPECT_EQ(parse({}), 0);
    EXPECT_EQ(opts.verilog2001(), 1);
    EXPECT_EQ(opts.workLibrary().str(), "work");
    EXPECT_TRUE(opts.recursive());
    EXPECT_FALSE(opts.compact());
    EXPECT_EQ(opts.delaySelection(), 1);
    EXPECT_EQ(opts.iterationLimit(), 1024);
    EXPECT_EQ(opts.recursionLimit(), 1024);
    EXPECT_EQ(opts.timestamp(), 0);
    EXPECT_TRUE(opts.strictPreprocessing());
    EXPECT_TRUE(opts.sourceFiles().empty());
    EXPECT_TRUE(opts.topUnits().empty());
    EXPECT_TRUE(opts.plusArgs().empty());
    EXPECT_TRUE(sink.messages.empty());
}

// Copies share what they read (every library unit keeps a copy); changing
// or parsing again into one copy leaves the others as they were.
TEST_F(Options, CopiesAreIndependentOnceChanged) {
    const std::string v = dir.write("a.v", "module a; endmodule\n");
    EXPECT_EQ(parse({"-95", "-norecursive", "-top", "a", v}), 0);
    // Both copy construction and assignment are checked, since each must keep what was read.
    Tn_VerilogOptions copy(opts);
    Tn_VerilogOptions assigned;
    assigned = opts;
    EXPECT_EQ(&copy.sourceFiles(), &opts.sourceFiles());  // shared, not copied
    // This reference is held across the setters below, so changing a setting must neither free nor
    // alter the shared list.
    const Tn_StringList& before = copy.sourceFiles();
    // A setter on one copy leaves the original and the other copy as they were.
    copy.setRecursive(true);
    copy.setVerilog2001(1);
    assigned.setStrictPreprocessing(false);
    EXPECT_FALSE(opts.recursive());
    EXPECT_EQ(opts.verilog2001(), 0);
    EXPECT_TRUE(opts.strictPreprocessing());
    EXPECT_TRUE(copy.recursive());
    EXPECT_EQ(copy.verilog2001(), 1);
    EXPECT_FALSE(assigned.strictPreprocessing());
    EXPECT_EQ(strings(before), Strings{v});  // still readable after the change
    EXPECT_EQ(strings(copy.sourceFiles()), Strings{v});
    // A new parse into the original: the copies keep the old arguments.
    EXPECT_EQ(parse({}), 0);
    // The original's lists are replaced, while assigned still sees the arguments it copied.
    EXPECT_TRUE(opts.sourceFiles().empty());
    EXPECT_EQ(strings(assigned.sourceFiles()), Strings{v});
    EXPECT_EQ(strings(assigned.topUnits()), Strings{"a"});
    EXPECT_FALSE(assigned.recursive());
}

// With no arguments at all there is no program name, and the parse reports nothing.
TEST_F(Options, EmptyArgumentListHasAnEmptyProgramName) {
    EXPECT_EQ(opts.parse(Tn_StringList()), 0);
    EXPECT_EQ(opts.programName().str(), "");
}

TEST_F(Options, ParameterOverrideForms) {
    // Forms: name=value joined, name=value as the next argument, a value with no name, a split at
    // the first '=' only, a double dash with an empty value, and a bare -G at the end.
    parse({"-Gwidth=8", "-G", "width=8", "-G8", "-Ga=b=c", "--Gx=", "-G"});
    const auto& o = opts.paramOverrides();
    // Five overrides from six -G options: the trailing bare -G adds none.
    ASSERT_EQ(o.size(), 5u);
    EXPECT_EQ(o[0].first.str(), "width");
    EXPECT_EQ(o[0].second.str(), "8");
    EXPECT_EQ(o[1].first.str(), "width");
    EXPECT_EQ(o[1].second.str(), "8");
    // Without '=' the whole text is the value and the name is empty.
    EXPECT_EQ(o[2].first.str(), "");
    EXPECT_EQ(o[2].second.str(), "8");
    EXPECT_EQ(o[3].first.str(), "a");
    EXPECT_EQ(o[3].second.str(), "b=c");
    EXPECT_EQ(o[4].first.str(), "x");
    EXPECT_EQ(o[4].second.str(), "");
    // -G with nothing after it is a missing value.
    EXPECT_EQ(sink.errors(), Strings{"Option -G requires a value\n"});
}

TEST_F(Options, PlusArgumentsDefinesIncdirsAndLibext) {
    const std::string inc = dir.mkdir("inc");
    dir.mkdir("inc2");
    // +incdir+ takes several directories separated by '+' and drops trailing slashes, even doubled
    // ones; a missing directory gets a warning and is left out.
    parse({"+define+A=1+B", "+incdir+" + inc + "/", "+incdir+" + dir.path() + "/inc2//+" + dir.path() + "/nope",
           "+libext+.v+.vh+", "++tarn+dump=vpi", "+tarn+memoryreport", "+", "+++", "+pls_client", "+mindelays"});
    // +define+ splits on '+' into separate definitions and keeps each '=' value whole.
    EXPECT_EQ(strings(opts.macroDefinitions()), (Strings{"A=1", "B"}));
    EXPECT_EQ(strings(opts.includeDirectories()), (Strings{inc, dir.path() + "/inc2"}));
    // A trailing '+' adds no empty extension.
    EXPECT_EQ(strings(opts.libraryExtensions()), (Strings{".v", ".vh"}));
    // Arguments made only of pluses add nothing, '++' loses only its leading pluses, and
    // +mindelays is an option rather than a plus-argument.
    EXPECT_EQ(strings(opts.plusArgs()), (Strings{"tarn+dump=vpi", "tarn+memoryreport", "pls_client"}));
    EXPECT_EQ(opts.delaySelection(), 0);
    EXPECT_EQ(sink.warnings(), Strings{"Include directory " + dir.path() + "/nope does not exist\n"});
    EXPECT_EQ(sink.count(PORT_MSG_ERROR), 0u);

    // hasPlusArg matches a prefix of a stored plus-argument, and the empty prefix matches any of
    // them.
    EXPECT_TRUE(opts.hasPlusArg("tarn+dump="));
    // plusArgValue returns the rest of the first match after the prefix.
    EXPECT_EQ(opts.plusArgValue("tarn+dump=").str(), "vpi");
    EXPECT_TRUE(opts.hasPlusArg("tarn+memory"));
    EXPECT_TRUE(opts.hasPlusArg(""));
    EXPECT_FALSE(opts.hasPlusArg("dump"));  // a prefix, not a substring
    EXPECT_EQ(opts.plusArgValue("tarn+").str(), "dump=vpi");  // the first match wins
    // No match gives an empty value.
    EXPECT_EQ(opts.plusArgValue("nothing").str(), "");
}

TEST_F(Options, DashOptionsAndTheirMessages) {
    const std::string lib = dir.mkdir("lib");
    const std::string cells = dir.write("cells.v", "");
    // A double dash works like a single one; a lone '-' is an option with an empty name.
    EXPECT_EQ(parse({"--top", "x", "-top", "y", "-top", "x", "-y", lib + "/", "-v", cells, "-y", dir / "nolib", "-v",
                     dir / "nocells.v", "-L", "ieee", "-ini", "my.ini", "-root", "r", "-timestamp", "12",
                     "-iteration_limit", "7", "-recursion_limit", "2147483647", "-bogus", "-", "missing.v"}),
              4);
    // The repeated top unit x is reported and kept once.
    EXPECT_EQ(strings(opts.topUnits()), (Strings{"x", "y"}));
    // -y and -v share one ordered search list tagged dir: and file:, with trailing slashes
    // dropped; missing entries only warn and are left out.
    EXPECT_EQ(strings(opts.librarySearchList()), (Strings{"dir:" + lib, "file:" + cells}));
    // -L keeps the name as given, with no warning.
    EXPECT_EQ(strings(opts.searchLibraries()), Strings{"ieee"});
    EXPECT_EQ(opts.iniFile().str(), "my.ini");
    EXPECT_EQ(opts.rootDirectory().str(), "r");
    EXPECT_EQ(opts.timestamp(), 12);
    EXPECT_EQ(opts.iterationLimit(), 7);
    // The largest signed 32-bit value is accepted.
    EXPECT_EQ(opts.recursionLimit(), 2147483647);
    // Four errors here, matching the parse's count of 4; the two library warnings do not count.
    EXPECT_EQ(sink.errors(), (Strings{"Top level design unit x specified more than once\n",
                                      "Unrecognized option 'bogus'\n", "Unrecognized option ''\n",
                                      "Source file missing.v does not exist\n"}));
    EXPECT_EQ(sink.warnings(), (Strings{"Library directory " + dir.path() + "/nolib does not exist\n",
                                        "Library file " + dir.path() + "/nocells.v does not exist\n"}));
}

// A number option takes a whole non-negative decimal that fits 32 bits; the
// setting keeps its default otherwise.
TEST_F(Options, NumberOptionsRejectWhatIsNotADecimal) {
    EXPECT_EQ(parse({"-timestamp", "abc", "-iteration_limit", "12abc", "-recursion_limit", "-5", "-timestamp",
                     "2147483648", "-iteration_limit", "1e3"}),
              5);
    // Each rejected value leaves the default, and the parse counts five errors.
    EXPECT_EQ(opts.timestamp(), 0);
    EXPECT_EQ(opts.iterationLimit(), 1024);
    EXPECT_EQ(opts.recursionLimit(), 1024);
    const char* expect = ": a decimal integer from 0 to 2147483647 is expected\n";
    // '-5' is taken as the value and rejected rather than read as an option, and 2147483648 is one
    // past the limit.
    EXPECT_EQ(sink.errors(), (Strings{std::string("Invalid value 'abc' for option -timestamp") + expect,
                                      std::string("Invalid value '12abc' for option -iteration_limit") + expect,
                                      std::string("Invalid value '-5' for option -recursion_limit") + expect,
                                      std::string("Invalid value '2147483648' for option -timestamp") + expect,
                                      std::string("Invalid value '1e3' for option -iteration_limit") + expect}));
}

TEST_F(Options, MissingSourceFilesAndDirectoriesAreErrors) {
    // A missing path and a directory given as a source are both errors, and neither is added.
    EXPECT_EQ(parse({"missing.v", dir.path()}), 2);
    EXPECT_EQ(sink.errors(), (Strings{"Source file missing.v does not exist\n",
                                      "Source file " + dir.path() + " is a directory\n"}));
    EXPECT_TRUE(opts.sourceFiles().empty());
}

// An option's value comes from the same argument list or -f file: a bare
// option at the end of a file does not swallow what follows the -f option,
// and another option is no value.
TEST_F(Options, OptionsMissingTheirValueAreErrors) {
    const std::string v = dir.write("d.v", "");
    const std::string f = dir.write("tail.f", "-top\n");
    // The bare -top ending the -f file is an error there, and v after it stays a source file;
    // -work is followed by an option, so it too lacks a value and keeps its default.
    EXPECT_EQ(parse({"-f", f, v, "-work", "-top", "t", "-top"}), 3);
    EXPECT_EQ(strings(opts.topUnits()), Strings{"t"});
    EXPECT_EQ(strings(opts.sourceFiles()), Strings{v});
    EXPECT_EQ(opts.workLibrary().str(), "work");
    EXPECT_EQ(sink.errors(),
              (Strings{"Option -top requires a value\n", "Option -work requires a value\n", "Option -top requires a value\n"}));
    // Only the error from inside the -f file has a place (file, line and column); errors on the
    // command line have none.
    EXPECT_EQ(sink.places(), (Strings{f + ":1:1", "", ""}));
}

// yes or no, in any case and abbreviated; another word is an error and stays
// an argument of its own (a file name is not eaten).
TEST_F(Options, Verilog2001Values) {
    for (const char* yes : {"y", "Y", "ye", "yES", "YeS"}) {
        // Defaults give 1, so -95 comes first to make each accepted yes visible.
        parse({"-95", "-verilog2001", yes});
        EXPECT_EQ(opts.verilog2001(), 1) << yes;
        EXPECT_TRUE(sink.errors().empty()) << yes;
    }
    for (const char* no : {"n", "no", "NO"}) {
        // Each no must turn the default 1 into 0.
        parse({"-verilog2001", no});
        EXPECT_EQ(opts.verilog2001(), 0) << no;
    }
    sink.clear();
    const std::string v = dir.write("d.v", "");
    // A file name after -verilog2001 is reported and then read as a source file, so -95 still
    // holds.
    parse({"-95", "-verilog2001", v});
    EXPECT_EQ(opts.verilog2001(), 0);
    EXPECT_EQ(strings(opts.sourceFiles()), Strings{v});
    // maybe is reported the same way and then taken as a missing source file.
    parse({"-verilog2001", "maybe"});
    parse({"-verilog2001"});
    EXPECT_EQ(sink.errors(), (Strings{"Option -verilog2001 takes yes or no, not '" + v + "'\n",
                                      "Option -verilog2001 takes yes or no, not 'maybe'\n",
                                      "Source file maybe does not exist\n", "Option -verilog2001 requires a value\n"}));
    // -1995 and -2001 are both accepted, and the later one wins.
    parse({"-1995", "-2001"});
    EXPECT_EQ(opts.verilog2001(), 1);
}

// -I and -D as other tools write them; a plus-argument one or two edits away
// from an option stays a plus-argument, with a hint.
TEST_F(Options, AliasesAndMisspeltPlusOptions) {
    const std::string inc = dir.mkdir("inc");
    // -I and -D take their value either attached or as the next argument.
    EXPECT_EQ(parse({"-I" + inc, "-I", inc + "/", "-DA=1", "-D", "B", "+incdr+x", "+Define+Y", "+libexts+.v", "+tarn+x",
                     "+debug"}),
              0);
    // The same directory given twice is kept twice, with its trailing slash dropped.
    EXPECT_EQ(strings(opts.includeDirectories()), (Strings{inc, inc}));
    EXPECT_EQ(strings(opts.macroDefinitions()), (Strings{"A=1", "B"}));
    // +Define+ differs from the option only in case and still stays a plus-argument.
    EXPECT_EQ(strings(opts.plusArgs()), (Strings{"incdr+x", "Define+Y", "libexts+.v", "tarn+x", "debug"}));
    // +tarn+x and +debug are not close to any option, so they get no hint.
    EXPECT_EQ(sink.warnings(), (Strings{"Plus-argument '+incdr+x' is not an option: did you mean +incdir+?\n",
                                        "Plus-argument '+Define+Y' is not an option: did you mean +define+?\n",
                                        "Plus-argument '+libexts+.v' is not an option: did you mean +libext+?\n"}));
}

TEST_F(Options, HelpPrintsTheUsageAndTheRunGoesOn) {
    // -h and -? each print the usage and count once, and parsing goes on to -top.
    EXPECT_EQ(parse({"-h", "-?", "-top", "t"}), 2);
    EXPECT_EQ(strings(opts.topUnits()), Strings{"t"});
    const Strings lines = sink.statuses();
    // Each usage print is 25 status lines, with a blank line first and last.
    ASSERT_EQ(lines.size(), 2u * 25u);
    EXPECT_EQ(lines[0], "\n");
    EXPECT_EQ(lines[1], "Usage: tarn [-?|h|help]\n");
    EXPECT_EQ(lines[2], "          [-verilog2001 yes|no]\n");
    EXPECT_EQ(lines[13], "          [-[no]recursive\n");
    EXPECT_EQ(lines[16], "          [-instance_limit <instance_limit>]\n");
    EXPECT_EQ(lines[23], "          <file> {<file>}\n");
    EXPECT_EQ(lines[24], "\n");
    EXPECT_EQ(sink.count(PORT_MSG_ERROR), 0u);
}

TEST_F(Options, CopiesAreDeep) {
    // A copy taken before a second parse keeps the first top unit; assigning afterwards picks up
    // the new one.
    parse({"-top", "a"});
    Tn_VerilogOptions copy(opts);
    parse({"-top", "b"});
    EXPECT_EQ(strings(copy.topUnits()), Strings{"a"});
    copy = opts;
    EXPECT_EQ(strings(copy.topUnits()), Strings{"b"});
}

TEST_F(Options, OptionFilesSpliceInPlaceWithQuotesAndComments) {
    const std::string v = dir.write("my top.v", "");
    // '#' starts a comment only where a token could start, and a quoted token keeps its spaces.
    const std::string inner = dir.write("inner.f", "-top inner # comment\n-G 'w=1 2' -G'x y'\n");
    const std::string outer =
        dir.write("outer.f", "-top 'my top' // comment here\n\"" + v + "\"\n-f " + inner + "\n-top a#b\n'' -top last\n");
    // The tokens of the -f files take the place of each -f option, in order between the
    // command-line tokens.
    parse({"-top", "first", "-f", outer, "-top", "after"});
    EXPECT_EQ(strings(opts.topUnits()), (Strings{"first", "my top", "inner", "a#b", "last", "after"}));
    EXPECT_EQ(strings(opts.sourceFiles()), Strings{v});
    ASSERT_EQ(opts.paramOverrides().size(), 2u);
    EXPECT_EQ(opts.paramOverrides()[0].second.str(), "1 2");
    // Quotes count only at the start of a token.
    EXPECT_EQ(opts.paramOverrides()[1].second.str(), "'x");
    // y' and the empty quoted token are arguments of their own: missing source files.
    EXPECT_EQ(sink.errors(), (Strings{"Source file y' does not exist\n", "Source file  does not exist\n"}));
}

TEST_F(Options, OptionFileLinesMayEndInCarriageReturns) {
    // The last line has no newline, and the \r before each newline must not end up in any value.
    const std::string f = dir.write("crlf.f", "-top a\r\n-top 'b c'\r\n-work w\r\n-top d");
    parse({"-f", f});
    EXPECT_EQ(strings(opts.topUnits()), (Strings{"a", "b c", "d"}));
    EXPECT_EQ(opts.workLibrary().str(), "w");
    EXPECT_TRUE(sink.messages.empty());
}

TEST_F(Options, RecursiveOptionFilesAreReportedAndReadingGoesOn) {
    const std::string a = dir / "a.f";
    // a.f names itself: the inner -f is an error, and the tokens before and after it are still
    // read.
    dir.write("a.f", "-top x\n-f " + a + "\n-top y\n");
    EXPECT_EQ(parse({"-f", a}), 1);
    EXPECT_EQ(sink.errors(), Strings{"Recursive specification of -f option file '" + a + "'\n"});
    EXPECT_EQ(strings(opts.topUnits()), (Strings{"x", "y"}));

    // Indirect recursion through a second file; the same file twice in a row is fine.
    sink.clear();
    const std::string b = dir / "b.f", c = dir / "c.f";
    dir.write("b.f", "-f " + c + "\n");
    // The cycle b.f, c.f, b.f is reported once, where b.f would be reopened, and c.f's -top c
    // still counts.
    dir.write("c.f", "-f " + b + "\n-top c\n");
    dir.write("d.f", "-L l\n");
    // d.f given twice in a row is not recursion, so both -L l are kept.
    EXPECT_EQ(parse({"-f", b, "-f", dir / "d.f", "-f", dir / "d.f"}), 1);
    EXPECT_EQ(sink.errors(), Strings{"Recursive specification of -f option file '" + b + "'\n"});
    EXPECT_EQ(strings(opts.topUnits()), Strings{"c"});
    EXPECT_EQ(strings(opts.searchLibraries()), (Strings{"l", "l"}));
}

TEST_F(Options, MissingOptionFilesAreErrors) {
    // The missing nested file does not stop reading n.f, so its -top n is still taken.
    const std::string nested = dir.write("n.f", "-f " + dir / "gone.f" + "\n-top n\n");
    EXPECT_EQ(parse({"-f", dir / "none.f", "-f", nested, "-top", "t"}), 2);
    EXPECT_EQ(sink.errors(), (Strings{"Could not open -f option file '" + dir / "none.f" + "'\n",
                                      "Could not open -f option file '" + dir / "gone.f" + "'\n"}));
    EXPECT_EQ(strings(opts.topUnits()), (Strings{"n", "t"}));
    // Each names where the file was asked for: nowhere for the command line,
    // the -f file, line and column otherwise.
    EXPECT_EQ(sink.places(), (Strings{"", nested + ":1:4"}));
}

// A file named in an -f file that is missing is reported at the -f file's line.
TEST_F(Options, MessagesAboutOptionFileContentsNameTheirPlace) {
    const std::string there = dir.write("there.v", "");
    // The first line is a comment; leading spaces and a tab shift the columns of what follows.
    const std::string f = dir.write("srcs.f", "// sources\n  " + there + "\n\tmissing.v -bogus\n");
    EXPECT_EQ(parse({"-f", f}), 2);
    EXPECT_EQ(sink.errors(), (Strings{"Source file missing.v does not exist\n", "Unrecognized option 'bogus'\n"}));
    EXPECT_EQ(sink.places(), (Strings{f + ":3:2", f + ":3:12"}));
    // Each opened -f file is recorded in optionFiles.
    EXPECT_EQ(strings(opts.optionFiles()), Strings{f});
}

// -F: the paths in the file are relative to the file's directory (sources,
// nested option files, include and library directories, library files).
TEST_F(Options, RelativeOptionFiles) {
    dir.write("ip/rtl/core.v", "");
    dir.write("ip/rtl/lib/cell.v", "");
    dir.mkdir("ip/inc");
    dir.write("ip/more.f", "rtl/core.v\n");
    const std::string f = dir.write("ip/ip.f", "rtl/core.v -F more.f +incdir+inc -Iinc -y rtl/lib -v rtl/lib/cell.v\n");
    // The errors are printed if the count is not 0.
    EXPECT_EQ(parse({"-F", f}), 0) << ::testing::PrintToString(sink.errors());
    const std::string ip = dir / "ip";
    // core.v is read twice, the second time through more.f, whose paths are also relative to ip.
    EXPECT_EQ(strings(opts.sourceFiles()), (Strings{ip + "/rtl/core.v", ip + "/rtl/core.v"}));
    // +incdir+ and -I both resolve relative to ip.
    EXPECT_EQ(strings(opts.includeDirectories()), (Strings{ip + "/inc", ip + "/inc"}));
    EXPECT_EQ(strings(opts.librarySearchList()), (Strings{"dir:" + ip + "/rtl/lib", "file:" + ip + "/rtl/lib/cell.v"}));
    // With -f the same names are relative to the current directory.
    parse({"-f", f});
    // Under -f the same file names are errors; only the first is checked.
    EXPECT_EQ(sink.errors().front(), "Source file rtl/core.v does not exist\n");
}

// $VAR, ${VAR} and $(VAR) come from the environment (not inside single
// quotes); an unset one is an error at its place, and its token is dropped.
TEST_F(Options, OptionFilesExpandEnvironmentVariables) {
    setenv("TARN_TEST_ROOT", dir.path().c_str(), 1);
    setenv("TARN_TEST_TOP", "top_a", 1);
    unsetenv("TARN_TEST_UNSET");
    dir.write("a.v", "");
    const std::string f = dir.write("env.f",
                                    "$TARN_TEST_ROOT/a.v -top ${TARN_TEST_TOP}_x -L $(TARN_TEST_TOP) -L '$TARN_TEST_TOP'\n"
                                    "-L cost$ -L \"$TARN_TEST_TOP\"\n"
                                    "$(TARN_TEST_UNSET)/b.v -work\n$TARN_TEST_UNSET\n");
    EXPECT_EQ(parse({"-f", f}), 2);
    EXPECT_EQ(strings(opts.sourceFiles()), Strings{dir / "a.v"});
    EXPECT_EQ(strings(opts.topUnits()), Strings{"top_a_x"});
    // Single quotes keep $TARN_TEST_TOP literal, a trailing $ with no name stays as it is, and
    // double quotes still expand.
    EXPECT_EQ(strings(opts.searchLibraries()), (Strings{"top_a", "$TARN_TEST_TOP", "cost$", "top_a"}));
    // -work is followed only by the unset variable, and the work library keeps its default with no
    // further error.
    EXPECT_EQ(opts.workLibrary().str(), "work");
    EXPECT_EQ(sink.errors(), (Strings{"\"" + f + "\" line 3 Environment variable TARN_TEST_UNSET is not set\n",
                                      "\"" + f + "\" line 4 Environment variable TARN_TEST_UNSET is not set\n"}));
    // Each place is the start of the token that holds the unset variable.
    EXPECT_EQ(sink.places(), (Strings{f + ":3:1", f + ":4:1"}));
}

// /* */ comments, also across lines; // and # comments inside them mean nothing.
TEST_F(Options, OptionFilesTakeBlockComments) {
    const std::string f = dir.write("c.f", "-L a /* -L b\n -L c // */ -L d\n/* one */ -L e /**/-L f\n-L g/*h*/\n");
    EXPECT_EQ(parse({"-f", f}), 0);
    EXPECT_EQ(strings(opts.searchLibraries()), (Strings{"a", "d", "e", "f", "g/*h*/"}));
    const std::string open = dir.write("o.f", "-L a\n  /* never closed\n-L b\n");
    // The unclosed comment hides everything after it, so only a is kept, and that is the single
    // error.
    EXPECT_EQ(parse({"-f", open}), 1);
    EXPECT_EQ(strings(opts.searchLibraries()), Strings{"a"});
    EXPECT_EQ(sink.errors(), Strings{"\"" + open + "\" line 2 Unterminated comment in -f option file\n"});
    EXPECT_EQ(sink.places().back(), open + ":2:3");
}

TEST_F(Options, DeeplyNestedOptionFiles) {
    const int depth = 200;
    // A chain of 200 files, each adding its own -L and then naming the next.
    for (int i = 0; i < depth; ++i)
        dir.write("f" + std::to_string(i) + ".f",
                  "-L l" + std::to_string(i) + "\n" +
                      (i + 1 < depth ? "-f " + dir / ("f" + std::to_string(i + 1) + ".f") + "\n" : std::string()));
    parse({"-f", dir / "f0.f", "-L", "end"});
    // All 200 nested libraries are read in order, followed by end, with no message.
    ASSERT_EQ(opts.searchLibraries().size(), size_t(depth + 1));
    EXPECT_EQ(opts.searchLibraries()[depth - 1].str(), "l" + std::to_string(depth - 1));
    EXPECT_EQ(opts.searchLibraries().back().str(), "end");
    EXPECT_TRUE(sink.messages.empty());
}

TEST(OptionStream, TokenizeLine) {
    std::deque<Port_String> out;
    // // inside a token is kept, and quotes group the spaces between them.
    Tn_OptionStream::tokenizeLine("a 'b c' \"d e\" f//g h", out);
    // '#' after whitespace ends the line.
    Tn_OptionStream::tokenizeLine("\t x\t#y", out);
    // An unclosed quote does not group: the text is split on spaces and the quote stays in the
    // token.
    Tn_OptionStream::tokenizeLine("'unterminated z", out);
    std::vector<std::string> got;
    for (const auto& s : out) got.push_back(s.str());
    EXPECT_EQ(got, (std::vector<std::string>{"a", "b c", "d e", "f//g", "h", "x", "'unterminated", "z"}));
}

TEST(OptionStream, EndOfTokensGivesEmptyStrings) {
    Tn_OptionStream ts(Tn_StringList{Port_String("only")});
    EXPECT_TRUE(ts.moreTokens());
    EXPECT_EQ(ts.nextToken().str(), "only");
    EXPECT_FALSE(ts.moreTokens());
    // Past the end nextToken gives an empty string.
    EXPECT_EQ(ts.nextToken().str(), "");
}
