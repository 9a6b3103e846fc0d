// The data parser against the full parser: on every compilation of the
// parser corpus and every design of the shared corpus, the modules, their
// parameters, ports and instances are the same through both.
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/support/data.h"
#include "tests/support/parse.h"
#include "tests/support/parsercorpus.h"
#include "verilog/model/tn_verilogscopes.h"

namespace {

// Compares every module of one command line; returns how many.
int compareBothParsers(const std::vector<std::string>& args, const std::string& what) {
    ParseResult full;
    {
        CaptureSink sink;
        full = parseArgs(args);
        EXPECT_EQ(sink.errors(), std::vector<std::string>{}) << what;
    }
    CaptureSink sink;
    DataResult data = readData(args);
    EXPECT_EQ(data.errors, 0) << what;
    EXPECT_EQ(sink.errors(), std::vector<std::string>{}) << what;
    std::vector<std::string> fullModules, dataModules;
    for (const Port_String& name : full.compiled)
        if (full.module(name.c_str())) fullModules.push_back(name.c_str());
    for (Tn_VerilogModule* m : data.modules()) dataModules.push_back(m->Name.c_str());
    EXPECT_EQ(dataModules, fullModules) << what;
    int compared = 0;
    for (const std::string& name : fullModules) {
        Tn_VerilogModule* d = data.module(name);
        if (!d) continue;
        EXPECT_EQ(structureOf(d, true), structureOf(full.module(name), false)) << what << ": module " << name;
        ++compared;
    }
    // UDPs are read past, and kept by name.
    std::vector<std::string> fullUdps, dataUdps;
    for (const Port_String& name : full.compiled)
        if (full.udp(name.c_str())) fullUdps.push_back(name.c_str());
    for (const auto& p : data.compiler->primitives()) dataUdps.push_back(p.name.c_str());
    EXPECT_EQ(dataUdps, fullUdps) << what;
    return compared;
}

TEST(DataCorpus, SharedDesignsHaveTheSameStructureThroughBothParsers) {
    std::vector<SharedDesign> designs;
    if (!readSharedDesigns(designs)) GTEST_SKIP() << "the shared design corpus is not at " << sharedCorpusDir();
    int modules = 0;
    for (const SharedDesign& d : designs) modules += compareBothParsers(d.args, d.name);
    EXPECT_GE(designs.size(), 13u);
    EXPECT_GE(modules, 200);
}

TEST_F(ParserCorpusTest, DataParserReadsEveryCleanCompilationAsTheFullParserDoes) {
    int compilations = 0, modules = 0;
    for (const CorpusCase& c : readParserCompilations()) {
        ++compilations;
        modules += compareBothParsers(c.args(c.files), c.compilation());
    }
    EXPECT_GE(compilations, 30);
    EXPECT_GE(modules, 30);
}

}  // namespace
