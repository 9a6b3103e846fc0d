// The fuzz targets over their kept inputs: the seed corpora and every input
// that once made a target crash, hang or leak (tests/fuzz/regressions), each
// through the same entry point as the fuzzer, with the messages captured.
#include <gtest/gtest.h>

#include <dirent.h>

#include <algorithm>
#include <string>
#include <vector>

#include "fuzz/tn_fuzztargets.h"
#include "tests/support/capturesink.h"
#include "tests/support/cputime.h"
#include "tests/support/testfiles.h"

namespace {

std::vector<std::string> filesIn(const std::string& dir) {
    std::vector<std::string> files;
    if (DIR* d = opendir(dir.c_str())) {
        while (dirent* e = readdir(d))
            if (e->d_name[0] != '.') files.push_back(dir + "/" + e->d_name);
        closedir(d);
    }
    std::sort(files.begin(), files.end());
    return files;
}

// Seconds of work that would mean a hang the fuzzer missed. The sanitizers
// slow the constant-function interpreter about 25 times.
#if defined(__SANITIZE_ADDRESS__)
constexpr double kHangSeconds = 60.0;
#else
constexpr double kHangSeconds = 10.0;
#endif

std::string fuzzData() { return std::string(TARN_TEST_DATA) + "/../fuzz"; }

// Runs every input of a folder through one target; the number run.
size_t runAll(const TnFuzz::Target& t, const std::string& dir) {
    size_t n = 0;
    for (const std::string& file : filesIn(dir)) {
        const std::string bytes = readFile(file);
        CaptureSink sink;
        const double start = threadCpuSeconds();
        EXPECT_EQ(t.run(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()), 0) << file;
        EXPECT_LT(threadCpuSeconds() - start, kHangSeconds) << t.name << ": " << file;
        ++n;
    }
    return n;
}

}  // namespace

TEST(FuzzCorpora, EveryTargetRunsItsSeedsCleanly) {
    for (size_t i = 0; i < TnFuzz::kTargetCount; ++i) {
        const TnFuzz::Target& t = TnFuzz::kTargets[i];
        size_t n = runAll(t, fuzzData() + "/corpus/" + t.name);
        if (t.sharedSeeds) n += runAll(t, std::string(TARN_TEST_DATA) + "/" + t.sharedSeeds);
        EXPECT_GE(n, 3u) << t.name << ": too few seeds";
    }
}

TEST(FuzzCorpora, FoundFaultsStayMended) {
    // Under the fuzzer's bounds, as they were found: an input that was slow
    // is bounded there, and the default bounds are tested on their own.
    struct Bounds {
        Bounds() { TnFuzz::smallBounds(); }
        ~Bounds() { TnFuzz::defaultBounds(); }
    } bounds;
    size_t n = 0;
    for (size_t i = 0; i < TnFuzz::kTargetCount; ++i)
        n += runAll(TnFuzz::kTargets[i], fuzzData() + "/regressions/" + TnFuzz::kTargets[i].name);
    std::printf("[          ] %zu regression inputs\n", n);
}
