// The portability layer: strings, the tokenizer, messages and their counts.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

#include "port/port_exception.h"
#include "port/kor_memory.h"
#include "port/port_file.h"
#include "port/ut_str.h"
#include "tests/support/capturesink.h"
#include "tests/support/testfiles.h"
#include "util/tn_message.h"

namespace {

// pos carries the scan position between NextToken calls; the loop ends when it returns false.
std::vector<std::string> pieces(const char* text, int parseType) {
    Port_String s(text), piece;
    std::vector<std::string> r;
    int pos = 0;
    while (s.NextToken("+", pos, piece, parseType)) r.push_back(piece.str());
    return r;
}

}  // namespace

TEST(PortString, TokenizerDropsEmptyPiecesForBothParseTypes) {
    typedef std::vector<std::string> V;
    // Both the empty piece between "++" and the one after the trailing "+" are dropped.
    EXPECT_EQ(pieces("incdir+a++b+", Port::PARSE_TRIMMED), (V{"incdir", "a", "b"}));
    EXPECT_EQ(pieces("++a", Port::PARSE_VERBATIM), (V{"a"}));
    EXPECT_EQ(pieces("+++", Port::PARSE_VERBATIM), V{});
    EXPECT_EQ(pieces("", Port::PARSE_TRIMMED), V{});
    // Only the trimmed type strips blanks around pieces.
    EXPECT_EQ(pieces(" a + b ", Port::PARSE_TRIMMED), (V{"a", "b"}));
    EXPECT_EQ(pieces(" a + b ", Port::PARSE_VERBATIM), (V{" a ", " b "}));
    // The blanks between the separators trim to nothing and are dropped like an empty piece.
    EXPECT_EQ(pieces("x+  +y", Port::PARSE_TRIMMED), (V{"x", "y"}));
}

TEST(PortString, SearchCompareAndEdit) {
    Port_String s("tarn+dump=vpi");
    EXPECT_EQ(s.GetIndexOfString("tarn+dump=", Port::COMPARE_EXACT), 0);
    // Without a mode the search is case-sensitive, as the -1 for "DUMP" shows.
    EXPECT_EQ(s.GetIndexOfString("dump"), 5);
    EXPECT_EQ(s.GetIndexOfString("DUMP"), -1);
    EXPECT_EQ(s.GetIndexOfString("DUMP", Port::COMPARE_NOCASE), 5);
    EXPECT_EQ(s.GetIndexOfString("x", 0, 99), -1);
    // Any char of the set counts: '+' at index 4 comes before '=' at index 9.
    EXPECT_EQ(s.GetIndexOfFirstChar("=+"), 4);
    EXPECT_EQ(s.GetIndexOfFirstChar("#"), -1);
    EXPECT_EQ(Port_String("abc").Compare("abd"), -1);
    EXPECT_EQ(Port_String("ABC").Compare("abc", Port::COMPARE_NOCASE), 0);
    // A proper prefix compares as less.
    EXPECT_EQ(Port_String("ab").Compare("abc"), -1);
    // Extract(10) runs from index 10 to the end; a start past the end gives an empty string.
    EXPECT_EQ(s.Extract(10).str(), "vpi");
    EXPECT_EQ(s.Extract(5, 4).str(), "dump");
    EXPECT_EQ(s.Extract(100).str(), "");
    Port_String t("++x//");
    t.Trim("+", Port::TRIM_LEFT);
    EXPECT_EQ(t.str(), "x//");
    t.Trim("/", Port::TRIM_RIGHT);
    EXPECT_EQ(t.str(), "x");
    Port_String all("----");
    all.Trim("-", Port::TRIM_BOTH);
    EXPECT_TRUE(all.IsEmpty());
    Port_String u("MiXed");
    EXPECT_EQ(u.MakeLower().str(), "mixed");
    EXPECT_EQ(u.MakeUpper().str(), "MIXED");
    // u is "MIXED" here, since MakeLower and MakeUpper change it in place; removing 2 chars at
    // index 1 drops "IX".
    u.Remove(1, 2);
    EXPECT_EQ(u.str(), "MED");
    u.SetChar(0, 'R');
    u.SetChar(50, 'Z');  // out of range: ignored
    EXPECT_EQ(u.str(), "RED");
    u.SetLength(1);
    EXPECT_EQ(u.str(), "R");
}

TEST(PortString, FormatAndNumbers) {
    Port_String s;
    s.Format("%s line %d ", "a.v", 7);
    EXPECT_EQ(s.str(), "a.v line 7 ");
    const std::string longText(1000, 'q');
    // 1000 chars plus the two brackets give 1002.
    EXPECT_EQ(Port_String::doFormat("<%s>", longText.c_str()).GetLength(), 1002);
    // Parsing stops at the first non-digit; "abc" has no digits and gives 0.
    EXPECT_EQ(Port_String("123abc").GetINT32(), 123);
    EXPECT_EQ(Port_String("-42").GetINT32(), -42);
    EXPECT_EQ(Port_String("abc").GetINT32(), 0);
    EXPECT_EQ(Port_String("ff").GetINT32(16), 255);
    // Wraps rather than trapping on overflow.
    EXPECT_EQ(Port_String("4294967297").GetINT32(), 1);
    const char* end = nullptr;
    // Leading blanks are skipped, hex "1f" is 31, and end is left on the first unparsed char.
    EXPECT_EQ(UT_STR::StrToUINT32("  1f+", &end, 16), 31u);
    EXPECT_EQ(*end, '+');
    EXPECT_EQ(UT_STR::StrToINT32("-12x", &end, 10), -12);
    // The largest 64-bit unsigned value has every bit set.
    EXPECT_EQ(UT_STR::StrToUINT64("18446744073709551615", nullptr, 10), ~0ull);
    EXPECT_DOUBLE_EQ(UT_STR::StrToD("2.5e3", &end), 2500.0);
}

TEST(PortMessages, SinkReceivesLevelFacilitySourceAndText) {
    CaptureSink sink;
    // Counts are cumulative across tests, so only the differences from these starting values are
    // checked.
    const int errors = Port_MsgDispatcher::getErrCount(false);
    const int warnings = Port_MsgDispatcher::getWarnCount(false);
    TEST_MSG().issueError("bad %d\n", 1);
    TEST_MSG().issueWarning("careful\n");
    TEST_MSG().issueStatus("reading\n");
    TEST_MSG().issueInternal("broken\n");
    ASSERT_EQ(sink.messages.size(), 4u);
    EXPECT_EQ(sink.messages[0].level, PORT_MSG_ERROR);
    EXPECT_EQ(sink.messages[0].facility, "ZORIveravaro");
    // The source is the issuing file's path, without its extension.
    EXPECT_EQ(sink.messages[0].file, "tests/unit/port/test_port");
    EXPECT_GT(sink.messages[0].line, 0);
    EXPECT_EQ(sink.messages[0].text, "bad 1\n");
    EXPECT_EQ(sink.messages[1].level, PORT_MSG_WARNING);
    EXPECT_EQ(sink.messages[2].level, PORT_MSG_STATUS);
    EXPECT_EQ(sink.messages[3].level, PORT_MSG_INTERNAL);
    // Internal errors are errors; status messages count nowhere.
    EXPECT_EQ(Port_MsgDispatcher::getErrCount(false) - errors, 2);
    EXPECT_EQ(Port_MsgDispatcher::getWarnCount(false) - warnings, 1);
}

// With no CaptureSink installed, messages go to standard error. Errors and warnings get a level
// prefix; status text does not.
TEST(PortMessages, DefaultSinkPrefixesLevelOnStandardError) {
    testing::internal::CaptureStderr();
    TEST_MSG().issueError("one\n");
    TEST_MSG().issueWarning("two");  // a missing newline is supplied
    TEST_MSG().issueStatus("three\n");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Error: one\nWarning: two\nthree\n");
}

TEST(PortException, ReportsItsTextAsAnErrorFromWhereItWasRaised) {
    CaptureSink sink;
    // The file and line given here, not the test's own, become the source of the reported error.
    Port::Exception e("bin/tn_binlibrary", "$Revision: 1 $", 12);
    e.setDescription("Cannot open '%s'\n", "x.bin");
    EXPECT_EQ(e.getLocalized().str(), "Cannot open 'x.bin'\n");
    e.report();
    ASSERT_EQ(sink.errors(), std::vector<std::string>{"Cannot open 'x.bin'\n"});
    EXPECT_EQ(sink.messages[0].file, "bin/tn_binlibrary");
    EXPECT_EQ(sink.messages[0].line, 12);
}

TEST(PortFile, KindsAreToldWithoutOpening) {
    TempDir dir;
    EXPECT_EQ(Port::File::kind(dir.write("a.txt", "x").c_str()), Port::File::REGULAR);
    EXPECT_EQ(Port::File::kind(dir.path().c_str()), Port::File::DIRECTORY);
    ASSERT_EQ(mkfifo((dir / "fifo").c_str(), 0600), 0);
    EXPECT_EQ(Port::File::kind((dir / "fifo").c_str()), Port::File::FIFO);
    EXPECT_EQ(Port::File::kind("/dev/null"), Port::File::CHARACTER_DEVICE);
    EXPECT_EQ(Port::File::kind((dir / "missing").c_str()), Port::File::NONE);
    // An empty path is reported as NONE, like a missing one.
    EXPECT_EQ(Port::File::kind(""), Port::File::NONE);
    EXPECT_STREQ(Port::File::kindText(Port::File::FIFO), "FIFO");
    EXPECT_STREQ(Port::File::kindText(Port::File::BLOCK_DEVICE), "block device");
}

TEST(PortFile, ExistenceAndStreams) {
    TempDir dir;
    const std::string f = dir.write("a.txt", "hello");
    EXPECT_TRUE(Port::File::isfile(f.c_str()));
    EXPECT_FALSE(Port::File::isdir(f.c_str()));
    EXPECT_TRUE(Port::File::isdir(dir.path().c_str()));
    EXPECT_FALSE(Port::File::isfile(dir.path().c_str()));
    EXPECT_FALSE(Port::File::isfile(""));
    EXPECT_FALSE(Port::File::isfile((dir / "missing").c_str()));
    // open gives null both for a missing path and for a directory.
    EXPECT_EQ(Port::File::open((dir / "missing").c_str(), Port::File::READ), nullptr);
    EXPECT_EQ(Port::File::open(dir.path().c_str(), Port::File::READ), nullptr);  // a directory never opens
    EXPECT_GT(Port::File::getdatetime(f.c_str()), 0);
    // mkdir succeeds when the directory is created or already exists, but it does not create
    // missing parents.
    EXPECT_TRUE(Port::File::mkdir((dir / "sub").c_str()));
    EXPECT_TRUE(Port::File::mkdir((dir / "sub").c_str()));  // already there
    EXPECT_FALSE(Port::File::mkdir((dir / "no/such/parent").c_str()));

    Port::Stream* w = Port::File::open((dir / "out.txt").c_str(), Port::File::WRITE);
    ASSERT_NE(w, nullptr);
    *w << "n=" << int32_t(-5) << ' ' << int16_t(7);
    // The stream is closed before the file is read back.
    Port::File::close(w);
    EXPECT_EQ(readFile(dir / "out.txt"), "n=-5 7");
}

// The node pool's range: reserved without memory, capped under a limit on
// address space, and usable once committed. In a child, as the limit stays.
TEST(PortMemory, RangesAreReservedWithinTheAddressSpaceLimitAndCommittedInParts) {
#if defined(__linux__) && !defined(__SANITIZE_ADDRESS__)
    // A forked child takes the address-space limit, leaving the test process unaffected; each
    // failing step exits with its own code.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // 1 GB more than the child has mapped already.
        size_t pages = 0;
        if (FILE* f = std::fopen("/proc/self/statm", "r")) {
            // The first statm field is the total program size in pages; if it cannot be read, the
            // limit is just 1 GB.
            if (std::fscanf(f, "%zu", &pages) != 1) pages = 0;
            std::fclose(f);
        }
        struct rlimit limit;
        // For example, 25000 pages of 4096 bytes are about 102 MB, so the limit is roughly 1.1 GB.
        limit.rlim_cur = limit.rlim_max = rlim_t(pages) * rlim_t(sysconf(_SC_PAGESIZE)) + (rlim_t(1) << 30);
        if (setrlimit(RLIMIT_AS, &limit) != 0) _exit(10);
        // The 32 GB request is far over the limit. The reserve call must shrink size in place to
        // at most a quarter of the limit and no less than 64 MB.
        size_t size = size_t(32) << 30;
        char* r = static_cast<char*>(kor_reserveRange(size, size_t(64) << 20));
        if (!r || size > limit.rlim_cur / 4 || size < (size_t(64) << 20)) _exit(11);
        // The range start must be aligned to 2 MB.
        if (reinterpret_cast<uintptr_t>(r) % (size_t(2) << 20) != 0) _exit(12);
        if (!kor_commitRange(r, size_t(4) << 20)) _exit(13);
        // Writing all 4 MB checks that the committed part is usable; a fault would kill the child
        // and fail WIFEXITED.
        std::memset(r, 1, size_t(4) << 20);
        // More than the limit allows at all: nothing.
        size_t huge = static_cast<size_t>(limit.rlim_cur);
        // Besides returning null, a failed reserve sets size to 0.
        if (kor_reserveRange(huge, huge) || huge != 0) _exit(14);
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // A child killed by a signal fails here rather than showing an exit code.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
#else
    GTEST_SKIP() << "address space limits do not mix with AddressSanitizer";
#endif
}
