// Elaboration finds missing modules in -v files and -y directories, in
// command-line order, and never looks there for a module the sources define.
#include "tests/support/elab.h"

namespace {

class LibrarySearch : public ElabTest {};

}  // namespace

TEST_F(LibrarySearch, OrderExtensionsAndSourcesFirst) {
    const std::string cells = dir.write("cells.v", "module m; parameter FROM = 1; endmodule\n");
    dir.write("lib/m.v", "module m; parameter FROM = 2; endmodule\n");
    dir.write("lib/n.vh", "module n; parameter FROM = 3; k deeper(); endmodule\n");
    dir.write("lib/n", "module n; parameter FROM = 4; endmodule\n");
    // Found while elaborating a library module, in another library file.
    dir.write("lib/k.v", "module k; parameter FROM = 5; endmodule\n");
    dir.write("lib/s.v", "module s; parameter FROM = 6; endmodule\n");
    const std::string source = "module top; m a(); n b(); s c(); endmodule\nmodule s; parameter FROM = 0; endmodule\n";
    EXPECT_EQ(clean(source, {"-top", "top", "-v", cells, "-y", dir / "lib", "+libext+.v+.vh"}),
              "top (top)\n  a (m) FROM=1\n  b (n) FROM=3\n    deeper (k) FROM=5\n  c (s) FROM=0\n");
    // -y before -v: the directory's m.
    EXPECT_EQ(clean(source, {"-top", "top", "-y", dir / "lib", "-v", cells, "+libext+.v+.vh"}),
              "top (top)\n  a (m) FROM=2\n  b (n) FROM=3\n    deeper (k) FROM=5\n  c (s) FROM=0\n");
    // Without +libext+ only the bare name is tried: lib/n, and no m or k.
    EXPECT_EQ(compile("module top; n b(); endmodule\n", {"-top", "top", "-y", dir / "lib"}), 0);
    EXPECT_EQ(tree(), "top (top)\n  b (n) FROM=4\n");
    EXPECT_EQ(compile("module top; m a(); endmodule\n", {"-top", "top", "-y", dir / "lib"}), 1);
    EXPECT_EQ(errors(), Texts{loc(1) + "Could not find module/primitive 'm'"});
}

TEST_F(LibrarySearch, LibraryFilesAreReadOncePerName) {
    dir.write("lib/m.v", "module m; endmodule\n");
    EXPECT_EQ(compile("module top; m a(), b(); endmodule\n", {"-top", "top", "-y", dir / "lib", "+libext+.v"}), 0);
    int readings = 0;
    for (const std::string& s : sink.statuses())
        if (s.find("lib/m.v\"") != std::string::npos) ++readings;
    EXPECT_EQ(readings, 1);
    EXPECT_EQ(counts(), "2 m\n1 top\n");
}
