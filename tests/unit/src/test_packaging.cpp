// What libtarn.so offers a caller: only Tarn's interface is exported, and a
// program that sees only the installed headers builds and runs against it.
#include <gtest/gtest.h>

#include "tests/support/testfiles.h"

namespace {

// Demangled names of the defined dynamic symbols.
std::vector<std::string> exportedSymbols() {
    CommandResult r = runCommand("nm -D --defined-only -C '" TARN_SHARED_LIBRARY "'");
    EXPECT_EQ(r.status, 0) << r.err;
    std::vector<std::string> names;
    for (const std::string& line : split(r.out, '\n')) {
        // "<address> <type> <name>"
        const size_t space = line.find(' ', line.find(' ') + 1);
        if (space != std::string::npos) names.push_back(line.substr(space + 1));
    }
    return names;
}

TEST(Packaging, TheSharedLibraryExportsOnlyTarnsInterface) {
    const std::vector<std::string> names = exportedSymbols();
    ASSERT_FALSE(names.empty());
    // A symbol of another library's namespace: its name begins with it, or
    // follows a return type or "typeinfo for" (std:: in parameter types of
    // Tarn's own functions is no such symbol).
    std::vector<std::string> foreign;
    for (const std::string& n : names) {
        const std::string name = n.substr(0, n.find('('));
        for (const char* space : {"antlr::", "boost::", "std::"})
            if (name.rfind(space, 0) == 0 || name.find(std::string(" ") + space) != std::string::npos)
                foreign.push_back(n);
    }
    EXPECT_EQ(foreign, std::vector<std::string>{});
    // Nothing of the library's internals either: the exported classes only.
    for (const std::string& n : names) {
        EXPECT_EQ(n.find("Tn_Verilog"), std::string::npos) << n;
        EXPECT_EQ(n.find("Tn_Node"), std::string::npos) << n;
    }
    EXPECT_LT(names.size(), 400u);
    bool compiler = false;
    for (const std::string& n : names) compiler = compiler || n.find("Tn_Vci::create_compiler()") == 0;
    EXPECT_TRUE(compiler);
}

// The consumer (tests/install/consumer.cpp) links libtarn.so alone.
TEST(Packaging, ACallerOfThePublicInterfaceRuns) {
    TempDir dir;
    const std::string f = dir.write("f.v", "module m;\n  wire w\nendmodule\n");
    CommandResult r = runCommand(std::string("'" TARN_CONSUMER "' '") + f + "'");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "libtarn 0.1.0\nSyntaxError " + f + ":3:1 unexpected token: endmodule\nerrors 1\n");
}

}  // namespace
