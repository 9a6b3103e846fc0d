// Damaged unit files: every truncation and random byte mutations of units
// of three sizes either load or fail with one of the library messages;
// nothing crashes, hangs or allocates without bound. The normal run takes
// a sample; TARN_CORRUPTION_FULL=1 runs every truncation and 10,000
// mutations per unit.
#include <gtest/gtest.h>

#include <cstdlib>
#include <random>

#include "tests/support/capturesink.h"
#include "tests/support/testfiles.h"
#include "library/tn_libraryunit.h"
#include "verilog/bin/tn_bindeserializer.h"
#include "verilog/bin/tn_binexception.h"
#include "verilog/driver/tn_verilogcompiler.h"

namespace {

// A module with n of each kind of item.
std::string source(int n) {
    std::string s = "module m #(parameter P = 3) (input clk, input [7:0] a, output reg [7:0] y);\n";
    for (int i = 0; i < n; ++i) {
        const std::string k = std::to_string(i);
        s += "  wire [P:0] w" + k + " = a[3:0] + " + k + "'d1 ^ 8'hx5;\n";
        s += "  always @(posedge clk) if (a == " + k + ") y <= {w" + k + ", 4'b10zx}; else y <= y - 1;\n";
        s += "  sub #(.W(" + k + ")) u" + k + " (.x(w" + k + "), .y());\n";
    }
    s += "  specify (clk => y) = (1:2:3); endspecify\nendmodule\n";
    return s;
}

bool full() { return std::getenv("TARN_CORRUPTION_FULL") != nullptr; }

// Loads bytes as the unit m; "" when it loaded, else the message.
std::string outcome(const TempDir& dir, const std::string& bytes) {
    const std::string path = dir.write("x.bin", bytes);
    try {
        Tn_BinDeserializer::read(path, 0, 0, "work", "m", "", Tn_VerilogOptions());
    } catch (const Tn_BinException& e) {
        CaptureSink sink;
        e.report();
        return sink.errors().size() == 1 ? sink.errors()[0] : std::string("several messages");
    }
    return std::string();
}

bool isLibraryMessage(const std::string& m, const std::string& path) {
    for (const char* t : {"Read from library file '%s' failed\n", "Format of library file '%s' is invalid\n",
                          "Version of library file '%s' is invalid\n"}) {
        std::string text(t);
        text.replace(text.find("%s"), 2, path);
        if (m == text) return true;
    }
    return false;
}

}  // namespace

TEST(BinCorruption, TruncationsAndMutationsGiveAMessageAndNoCrash) {
    TempDir dir;
    std::mt19937 random(18);
    size_t truncations = 0, mutations = 0, mutationsLoaded = 0;
    for (int n : {1, 20, 200}) {
        const std::string v = dir.write("m" + std::to_string(n) + ".v", source(n));
        CaptureSink sink;
        Tn_VerilogCompiler c;
        c.parse({"tarn", "-root", dir.path().c_str(), "-work", "w", v.c_str()});
        const std::string bytes = readFile(dir / "w/vlg6D/m.bin");
        ASSERT_GT(bytes.size(), 100u);
        ASSERT_EQ(outcome(dir, bytes), "");
        const std::string path = dir / "x.bin";
        // Every length short of the whole unit fails (sampled in the normal
        // run): counts and lengths are bounded by what is left of the file,
        // which the whole unit fills exactly and one byte less does not.
        EXPECT_TRUE(isLibraryMessage(outcome(dir, bytes.substr(0, bytes.size() - 1)), path));
        const size_t step = full() ? 1 : 1 + bytes.size() / 150;
        for (size_t len = 0; len < bytes.size(); len += step) {
            const std::string m = outcome(dir, bytes.substr(0, len));
            EXPECT_TRUE(isLibraryMessage(m, path)) << "length " << len << " of " << bytes.size() << ": " << m;
            ++truncations;
        }
        // Mutations: one to eight bytes replaced, some by values that make
        // huge counts and lengths.
        const int count = full() ? 10000 : 120;
        for (int i = 0; i < count; ++i) {
            std::string bad = bytes;
            const int changes = 1 + static_cast<int>(random() % 8);
            for (int k = 0; k < changes; ++k) {
                const size_t at = random() % bad.size();
                const uint32_t kind = random() % 4;
                bad[at] = kind == 0 ? char(0xFF) : kind == 1 ? char(0x7F) : kind == 2 ? char(0) : char(random());
            }
            const std::string m = outcome(dir, bad);
            if (m.empty())
                ++mutationsLoaded;  // a changed name or value is still a unit
            else
                EXPECT_TRUE(isLibraryMessage(m, path)) << "mutation " << i << ": " << m;
            ++mutations;
        }
    }
    std::printf("%zu truncations, %zu mutations (%zu still loaded)\n", truncations, mutations, mutationsLoaded);
}
