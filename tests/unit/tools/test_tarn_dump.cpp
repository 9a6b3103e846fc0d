// tarn dump end to end: the dump of a compiled design on standard output,
// the modes and switches given as plus-arguments, stored units, and errors.
#include <gtest/gtest.h>

#include "tests/support/testfiles.h"

namespace {

const std::string kDots = ".......................................";
const char kDesign[] =
    "module leaf(input a); endmodule\n"
    "module top; wire w; leaf u(.a(w)); endmodule\n";

bool startsWith(const std::string& s, const std::string& prefix) { return s.compare(0, prefix.size(), prefix) == 0; }

TEST(TarnDump, WritesTheDumpOfTheCompiledDesign) {
    TempDir dir;
    const std::string file = dir.write("t.v", kDesign);
    CommandResult r = runTarn("-q dump " + file);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    ASSERT_TRUE(startsWith(r.out, kDots + "\n\ntop : Module top\n")) << r.out;
    EXPECT_NE(r.out.find("\n  u : Module leaf\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("\n  End Module\nEnd Module\n\n" + kDots + "\n"), std::string::npos) << r.out;
    // The same through an option file: plus-arguments may come from anywhere on the command line.
    const std::string args = dir.write("args.f", file + "\n+tarn+dump=vpi\n");
    EXPECT_EQ(runTarn("-q dump -f " + args).out, r.out);
}

TEST(TarnDump, PlusArgumentsChooseTheModeAndTheSwitches) {
    TempDir dir;
    const std::string file = dir.write("t.v", kDesign);
    CommandResult node = runTarn("-q dump " + file + " +tarn+dump=node");
    EXPECT_EQ(node.status, 0);
    ASSERT_TRUE(startsWith(node.out, kDots + "\n\n")) << node.out;
    EXPECT_NE(node.out.find("Root"), std::string::npos) << node.out;
    EXPECT_EQ(node.out.find(" : Module "), std::string::npos) << node.out;
    // Any other mode prints nothing, and is no error.
    CommandResult none = runTarn("-q dump " + file + " +tarn+dump=xml");
    EXPECT_EQ(none.status, 0);
    EXPECT_EQ(none.out, "");
    // The dumper's switches reach it.
    CommandResult files = runTarn("-q dump " + file + " +tarn+vpidumper+files");
    EXPECT_NE(files.out.find("\nFile: " + file + "\n"), std::string::npos) << files.out;
}

TEST(TarnDump, DumpsStoredUnitsWithElaborate) {
    TempDir dir;
    const std::string file = dir.write("t.v", kDesign);
    const std::string root = dir / "root";
    ASSERT_EQ(runTarn("-q parse -root " + root + " " + file).status, 0);
    CommandResult stored = runTarn("-q dump -elaborate -root " + root + " -top top");
    EXPECT_EQ(stored.status, 0) << stored.err;
    EXPECT_EQ(stored.out, runTarn("-q dump " + file).out);
}

TEST(TarnDump, NothingForADesignWithErrors) {
    TempDir dir;
    const std::string bad = dir.write("bad.v", "module top; nosuch u(); endmodule\n");
    CommandResult r = runTarn("dump " + bad);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err.find("Could not find module/primitive 'nosuch'"), std::string::npos) << r.err;
    r = runTarn("dump -h");
    EXPECT_EQ(r.status, 0);
    EXPECT_TRUE(startsWith(r.out, "Usage: tarn dump [-elaborate] ARGS...\n")) << r.out;
}

}  // namespace
