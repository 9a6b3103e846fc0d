// `tarn tree` walks the design through the public design-access interface;
// on every design of the shared corpus it prints the hierarchy and counts
// stored from the elaborator's own report (tests/data/elab/corpus).
#include <gtest/gtest.h>

#include "tests/support/parsercorpus.h"
#include "tests/support/testfiles.h"

namespace {

std::string quoted(const std::string& s) {
    std::string q = "'";
    for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

std::string commandLine(const SharedDesign& d) {
    std::string line;
    for (const std::string& a : d.args) line += " " + quoted(a);
    for (const std::string& t : d.tops) line += " -top " + quoted(t);
    return line;
}

}  // namespace

TEST(TarnTreeCorpus, PrintsTheStoredHierarchyOfEveryDesign) {
    std::vector<SharedDesign> designs;
    if (!readSharedDesigns(designs)) GTEST_SKIP() << "the shared design corpus is not at " << sharedCorpusDir();
    const std::string data = std::string(TARN_TEST_DATA) + "/elab/corpus/";
    for (const SharedDesign& d : designs) {
        if (skippedUnderSanitizers(d)) continue;
        CommandResult tree = runTarn("-q tree" + commandLine(d));
        EXPECT_EQ(tree.status, 0) << d.name << "\n" << tree.err;
        EXPECT_EQ(tree.out, readFile(data + d.name + ".tree")) << d.name;
        CommandResult count = runTarn("-q tree -count" + commandLine(d));
        EXPECT_EQ(count.out, readFile(data + d.name + ".count")) << d.name;
    }
}
