// The shared corpus through binary libraries: every design parsed into a
// library (each placement), then elaborated from the stored units, gives
// the design and hierarchy that compiling the sources gives.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <sstream>

#include "tarn/tn_vci.h"
#include "tests/support/capturesink.h"
#include "tests/support/parsercorpus.h"
#include "tests/support/testfiles.h"
#include "util/tn_ostream.h"
#include "verilog/driver/tn_verilogcompiler.h"
#include "verilog/elab/tn_veriloghierarchyreport.h"
#include "verilog/model/tn_verilogdesign.h"

namespace {

typedef std::vector<std::string> Strings;

Tn_StringList argsOf(const std::vector<std::string>& base, const Strings& more) {
    Tn_StringList args{Port_String("tarn")};
    for (const std::string& a : base) args.push_back(Port_String(a.c_str()));
    for (const std::string& a : more) args.push_back(Port_String(a.c_str()));
    return args;
}

// The dump's length and FNV-1a hash: dumps of the larger designs run to
// hundreds of megabytes.
class HashStream : public Tn_OStream {
public:
    uint64_t hash = 14695981039346656037ull, length = 0;
    void write(const char* buf, size_t size) override {
        for (size_t i = 0; i < size; ++i) hash = (hash ^ static_cast<unsigned char>(buf[i])) * 1099511628211ull;
        length += size;
    }
    void write(const char* text) override { write(text, std::strlen(text)); }
    void write(int32_t v) override { write(std::to_string(v).c_str()); }
    void write(int16_t v) override { write(std::to_string(v).c_str()); }
    void write(char c) override { write(&c, 1); }
};

std::string dumpOf(const Tn_VerilogDesign& d) {
    HashStream out;
    d.print(out);
    return std::to_string(out.length) + ":" + std::to_string(out.hash);
}

// The design dump (through design access) of a compiler run, as length and hash.
std::string designDumpOf(const Tn_VpiPtr& root) {
    std::ostringstream out;
    if (root) root->dump(out);
    const std::string text = out.str();
    uint64_t hash = 14695981039346656037ull;
    for (unsigned char c : text) hash = (hash ^ c) * 1099511628211ull;
    return std::to_string(text.size()) + ":" + std::to_string(hash);
}

// How many nodes of each class the design has.
std::map<int32_t, size_t> typesOf(const Tn_VerilogDesign& d) {
    std::map<int32_t, size_t> types;
    for (const Tn_Node* n : d.nodes())
        if (n) ++types[n->nodeType()];
    return types;
}

}  // namespace

TEST(CorpusLibrary, StoredUnitsElaborateToTheDesignTheSourcesGive) {
    std::vector<SharedDesign> designs;
    if (!readSharedDesigns(designs)) GTEST_SKIP() << "the shared design corpus is not at " << sharedCorpusDir();
    for (const SharedDesign& d : designs) {
        if (skippedUnderSanitizers(d)) continue;
        Strings tops;
        for (const std::string& t : d.tops) {
            tops.push_back("-top");
            tops.push_back(t);
        }
        CaptureSink sink;
        Tn_VerilogCompiler compiler;
        compiler.compile(argsOf(d.args, tops));
        std::unique_ptr<Tn_VerilogDesign> expected = compiler.takeResult();
        ASSERT_TRUE(expected) << d.name;
        // Dumps of the largest designs take minutes: those compare node
        // counts per class, the tree and the instance counts only.
        const bool dump = expected->nodes().size() < 200000;
        const std::string expectedDump = dump ? dumpOf(*expected) : std::string();
        const std::string expectedCounts = Tn_VerilogHierarchyReport::countText(*expected);
        const std::map<int32_t, size_t> expectedTypes = typesOf(*expected);
        const std::string expectedTree = Tn_VerilogHierarchyReport::tree(*expected);
        const std::string expectedDesignDump = designDumpOf(Tn_Vci::create_compiler()->compile(argsOf(d.args, tops)));
        for (bool compact : {false, true}) {
            TempDir dir;
            Strings where{"-root", dir.path(), "-work", "lib_" + d.name};
            if (compact) where.push_back("-compact");
            sink.clear();
            Tn_VerilogCompiler parser;
            EXPECT_EQ(parser.parse(argsOf(d.args, where)), 0) << d.name;
            EXPECT_EQ(sink.errors(), Strings{}) << d.name;
            // Elaborate names no sources: only the library options and the tops.
            Strings elab = where;
            elab.insert(elab.end(), tops.begin(), tops.end());
            Tn_StringList args = argsOf({}, elab);
            Tn_VerilogCompiler elaborator;
            EXPECT_EQ(elaborator.elaborate(args), 0) << d.name;
            EXPECT_EQ(sink.errors(), Strings{}) << d.name;
            std::unique_ptr<Tn_VerilogDesign> loaded = elaborator.takeResult();
            ASSERT_TRUE(loaded) << d.name;
            EXPECT_EQ(Tn_VerilogHierarchyReport::tree(*loaded), expectedTree) << d.name << (compact ? " compact" : "");
            EXPECT_EQ(Tn_VerilogHierarchyReport::countText(*loaded), expectedCounts) << d.name;
            EXPECT_EQ(typesOf(*loaded), expectedTypes) << d.name;
            if (dump) {
                EXPECT_EQ(dumpOf(*loaded), expectedDump) << d.name << (compact ? " compact" : "");
            }
            // The design dump through design access, from the stored units.
            EXPECT_EQ(designDumpOf(Tn_Vci::create_compiler()->elaborate(args)), expectedDesignDump)
                << d.name << (compact ? " compact" : "");
        }
    }
    EXPECT_GE(designs.size(), 13u);
}
