// The shared corpus of real designs, elaborated: each one without an error
// or a warning, with the hierarchy stored in tests/data/elab/corpus (written
// by tests/data/elab/corpus_trees.py), and with the number of instances of
// each module that yosys finds (tests/data/elab/yosys_counts.tsv, written by
// yosys_counts.py).
#include <map>
#include <sstream>
#include <unordered_set>

#include "tests/support/capturesink.h"
#include "tests/support/parsercorpus.h"
#include "tests/support/testfiles.h"
#include "verilog/driver/tn_verilogcompiler.h"
#include "verilog/elab/tn_veriloghierarchyreport.h"
#include "verilog/model/tn_verilogdesign.h"
#include "verilog/model/tn_verilognode.h"

namespace {

typedef std::vector<std::string> Strings;

std::string elabData() { return std::string(TARN_TEST_DATA) + "/elab"; }

// Compiles a design with these tops; the design, or null after an error.
std::unique_ptr<Tn_VerilogDesign> elaborate(const SharedDesign& d, const Strings& tops, CaptureSink& sink) {
    Tn_StringList args{Port_String("tarn")};
    for (const std::string& a : d.args) args.push_back(Port_String(a.c_str()));
    for (const std::string& t : tops) {
        args.push_back(Port_String("-top"));
        args.push_back(Port_String(t.c_str()));
    }
    sink.clear();
    Tn_VerilogCompiler compiler;
    compiler.compile(args);
    return compiler.takeResult();
}

// References of the design's nodes that lead out of the design (into the
// parsed units, which are gone once the flow ends).
class OutsideReferences : public Tn_VerilogFieldVisitor {
public:
    explicit OutsideReferences(const Tn_VerilogDesign& d) {
        for (const Tn_Node* n : d.nodes()) owned_.insert(n);
    }
    void reference(const Tn_FieldInfo& f, Tn_VerilogNode*& r) override {
        if (r && !owned_.count(r)) found.push_back(f.label);
    }
    void refList(const Tn_FieldInfo& f, Tn_RawNodeList& l) override {
        l.edit([&](Tn_VerilogNode*& r) { reference(f, r); });
    }
    Strings found;

private:
    std::unordered_set<const Tn_Node*> owned_;
};

Strings referencesOut(const Tn_VerilogDesign& d) {
    OutsideReferences v(d);
    for (Tn_Node* n : d.nodes()) static_cast<Tn_VerilogNode*>(n)->visitFields(v);
    return v.found;
}

TEST(CorpusElaboration, EveryDesignElaboratesCleanlyToItsStoredHierarchy) {
    std::vector<SharedDesign> designs;
    if (!readSharedDesigns(designs)) GTEST_SKIP() << "the shared design corpus is not at " << sharedCorpusDir();
    for (const SharedDesign& d : designs) {
        if (skippedUnderSanitizers(d)) continue;
        CaptureSink sink;
        std::unique_ptr<Tn_VerilogDesign> design = elaborate(d, d.tops, sink);
        EXPECT_EQ(sink.errors(), Strings{}) << d.name;
        EXPECT_EQ(sink.warnings(), Strings{}) << d.name;
        ASSERT_TRUE(design) << d.name;
        EXPECT_EQ(referencesOut(*design), Strings{}) << d.name;
        EXPECT_EQ(Tn_VerilogHierarchyReport::tree(*design), readFile(elabData() + "/corpus/" + d.name + ".tree"))
            << d.name;
        EXPECT_EQ(Tn_VerilogHierarchyReport::countText(*design), readFile(elabData() + "/corpus/" + d.name + ".count"))
            << d.name;
    }
    EXPECT_GE(designs.size(), 13u);
}

TEST(CorpusElaboration, InstanceCountsAgreeWithYosys) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the same elaborations as EveryDesignElaboratesCleanlyToItsStoredHierarchy: run without sanitizers";
#endif
    std::vector<SharedDesign> designs;
    if (!readSharedDesigns(designs)) GTEST_SKIP() << "the shared design corpus is not at " << sharedCorpusDir();
    // design -> top -> definition -> count
    std::map<std::string, std::map<std::string, std::map<std::string, uint64_t>>> expected;
    std::istringstream in(readFile(elabData() + "/yosys_counts.tsv"));
    for (std::string line; std::getline(in, line);) {
        const Strings c = split(line, '\t');
        ASSERT_EQ(c.size(), 4u) << line;
        expected[c[0]][c[1]][c[2]] = std::stoull(c[3]);
    }
    size_t compared = 0;
    for (const SharedDesign& d : designs) {
        auto e = expected.find(d.name);
        if (e == expected.end()) continue;  // one yosys cannot read (the script says why)
        for (const auto& top : e->second) {
            CaptureSink sink;
            std::unique_ptr<Tn_VerilogDesign> design = elaborate(d, Strings{top.first}, sink);
            ASSERT_TRUE(design) << d.name << " " << top.first;
            std::map<std::string, uint64_t> counts = Tn_VerilogHierarchyReport::counts(*design);
            EXPECT_EQ(counts, top.second) << d.name << " " << top.first;
            ++compared;
        }
    }
    EXPECT_GE(compared, 20u);
}

}  // namespace
