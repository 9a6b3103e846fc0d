// Several tarn processes writing one library at once, and writers killed
// at random moments: no unit is lost, none is torn, the library always
// passes tarn lib check.
#include <gtest/gtest.h>

#include <random>

#include "tests/support/testfiles.h"

namespace {

// Wraps a path in single quotes so the shell takes it as one word even when it contains spaces.
std::string q(const std::string& s) { return "'" + s + "'"; }

// n modules named prefix0..prefix<n-1>, each with some body.
std::string modules(const std::string& prefix, int n, int items = 4) {
    std::string s;
    for (int i = 0; i < n; ++i) {
        s += "module " + prefix + std::to_string(i) + "(input [7:0] a, output [7:0] y);\n";
        // Each module gets items extra wire declarations, so a larger items value makes a larger
        // unit.
        for (int k = 0; k < items; ++k) s += "  wire [7:0] w" + std::to_string(k) + " = a + " + std::to_string(k) + ";\n";
        s += "  assign y = ~a;\nendmodule\n";
    }
    return s;
}

// Used to count the units that lib list prints, one per line.
size_t lines(const std::string& text) { return split(text, '\n').size(); }

}  // namespace

TEST(BinConcurrency, EightWritersOfDifferentUnitsLoseNone) {
    // Each scenario runs twice: with the default placement and with -compact.
    for (const char* placement : {"", " -compact"}) {
        TempDir dir;
        // Eight files of ten modules give the 80 units expected below.
        for (int p = 0; p < 8; ++p) dir.write("f" + std::to_string(p) + ".v", modules("p" + std::to_string(p) + "_", 10));
        const std::string root = q(dir / "root");
        // Reparsing the same files into the same root for five rounds must replace units, not
        // duplicate them, so the count stays 80.
        for (int round = 0; round < 5; ++round) {
            std::string script;
            for (int p = 0; p < 8; ++p)
                script += std::string(TARN_BIN) + " -q parse -root " + root + placement + " " +
                          q(dir / ("f" + std::to_string(p) + ".v")) + " > /dev/null 2>&1 & ";
            script += "wait";
            runCommand(script);
            const CommandResult check = runTarn("-q lib check -root " + root);
            EXPECT_EQ(check.status, 0) << placement << check.err;
            EXPECT_EQ(check.out, "80 units checked in library work, 0 failed to load\n") << placement;
            EXPECT_EQ(lines(runTarn("-q lib list -root " + root).out), 80u) << placement;
        }
    }
}

TEST(BinConcurrency, EightWritersOfOneUnitLeaveOneCompleteUnit) {
    for (const char* placement : {"", " -compact"}) {
        TempDir dir;
        const std::string root = q(dir / "root");
        std::string script;
        for (int p = 0; p < 8; ++p) {
            // The same unit with bodies of different sizes.
            dir.write("s" + std::to_string(p) + ".v", modules("same", 1, 1 + p * 50));
            script += std::string(TARN_BIN) + " -q parse -root " + root + placement + " " +
                      q(dir / ("s" + std::to_string(p) + ".v")) + " > /dev/null 2>&1 & ";
        }
        runCommand(script + "wait");
        const CommandResult check = runTarn("-q lib check -root " + root);
        EXPECT_EQ(check.out, "1 units checked in library work, 0 failed to load\n") << placement << check.err;
        EXPECT_EQ(runTarn("-q tree -elaborate -root " + root + " -top same0").out, "same0 (same0)\n");
    }
}

TEST(BinConcurrency, WritersKilledAtRandomMomentsLeaveACheckableLibrary) {
    TempDir dir;
    const std::string big = dir.write("big.v", modules("k", 150, 20));
    // A fixed seed makes the kill delays the same on every run.
    std::mt19937 random(1818);
    size_t killed = 0;
    // The libraries exist before the first kill.
    ASSERT_EQ(runTarn("-q parse -root " + q(dir / "own") + " " + q(big)).status, 0);
    ASSERT_EQ(runTarn("-q parse -root " + q(dir / "shared") + " -compact " + q(big)).status, 0);
    for (int t = 0; t < 50; ++t) {
        const std::string placement = t % 2 ? " -compact" : "";
        // Delays range from 0 to 119 ms.
        const unsigned delayMs = random() % 120;
        const std::string root = q(dir / (t % 2 ? "shared" : "own"));
        const CommandResult r =
            runCommand("(" + std::string(TARN_BIN) + " -q parse -root " + root + placement + " " + q(big) +
                       " > /dev/null 2>&1 & pid=$!; sleep " + std::to_string(delayMs / 1000.0) +
                       "; kill -9 $pid 2>/dev/null && echo killed; wait $pid; true)");
        if (r.out == "killed\n") ++killed;
        const CommandResult check = runTarn("-q lib check -root " + root);
        EXPECT_EQ(check.status, 0) << "try " << t << ": " << check.err;
        EXPECT_EQ(check.err, "") << "try " << t;
    }
    // Requiring more than 10 kills in 50 tries shows that writers really were interrupted mid-run.
    EXPECT_GT(killed, 10u);
}
