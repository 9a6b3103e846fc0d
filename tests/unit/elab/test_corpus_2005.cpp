// The Verilog-2005 corpus (designs written as most "Verilog-2001" code is):
// with -2005 every design elaborates without an error, warns only where the
// code connects constants of another width or reads past a vector's bits
// in a branch its parameters do not choose, and holds as many instances of
// each module as yosys finds (tests/data/elab/yosys_counts_2005.tsv, written
// by yosys_counts.py with that corpus). Without -2005 the first error is
// the one it always was, with the hint tarn adds.
#include <map>
#include <set>
#include <sstream>

#include "tests/support/capturesink.h"
#include "tests/support/parsercorpus.h"
#include "tests/support/testfiles.h"
#include "verilog/driver/tn_verilogcompiler.h"
#include "verilog/elab/tn_veriloghierarchyreport.h"
#include "verilog/model/tn_verilogdesign.h"

namespace {

typedef std::vector<std::string> Strings;

std::unique_ptr<Tn_VerilogDesign> compile(const SharedDesign& d, const Strings& extra) {
    Tn_StringList args{Port_String("tarn")};
    for (const std::string& a : d.args) args.push_back(Port_String(a.c_str()));
    for (const std::string& t : d.tops) {
        args.push_back(Port_String("-top"));
        args.push_back(Port_String(t.c_str()));
    }
    for (const std::string& a : extra) args.push_back(Port_String(a.c_str()));
    Tn_VerilogCompiler compiler;
    compiler.compile(args);
    return compiler.takeResult();
}

}  // namespace

TEST(Corpus2005, EveryDesignElaboratesWithItsYosysInstanceCounts) {
    std::vector<SharedDesign> designs;
    if (!readSharedDesigns(designs, "designs-2005"))
        GTEST_SKIP() << "the Verilog-2005 corpus is not at " << sharedCorpusDir("designs-2005");
    std::map<std::string, std::map<std::string, uint64_t>> expected;
    std::istringstream in(readFile(std::string(TARN_TEST_DATA) + "/elab/yosys_counts_2005.tsv"));
    for (std::string line; std::getline(in, line);) {
        const Strings c = split(line, '\t');
        ASSERT_EQ(c.size(), 4u) << line;
        expected[c[0]][c[2]] = std::stoull(c[3]);
    }
    const std::set<std::string> expectedWarnings{"InputConnectionSize", "SelectOutOfRangeReadsX"};
    for (const SharedDesign& d : designs) {
        CaptureSink sink;
        std::unique_ptr<Tn_VerilogDesign> design = compile(d, {"-2005"});
        EXPECT_EQ(sink.errors(), Strings{}) << d.name;
        for (const CaptureSink::Message& m : sink.messages) {
            if (m.level != PORT_MSG_WARNING) continue;
            EXPECT_TRUE(expectedWarnings.count(m.identifier)) << d.name << ": " << m.text;
        }
        ASSERT_TRUE(design) << d.name;
        EXPECT_EQ(Tn_VerilogHierarchyReport::counts(*design), expected[d.name]) << d.name;

        sink.clear();
        EXPECT_FALSE(compile(d, {}));
        std::string first;
        for (const CaptureSink::Message& m : sink.messages)
            if (m.level == PORT_MSG_ERROR && first.empty()) first = m.identifier;
        EXPECT_EQ(first, "GenerateBlockUnnamed") << d.name;
    }
    EXPECT_EQ(designs.size(), 2u);
}
