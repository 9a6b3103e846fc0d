// The shared corpus through binary libraries: every design parsed into a
// library (each placement), then elaborated from the stored units, gives
// the design and hierarchy that compiling the sources gives.
#include <gtest/gtest.h>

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

std::string dumpOf(const Tn_VerilogDesign& d) {
    Tn_OStringStream out;
    d.print(out);
    return out.str().str();
}

}  // namespace

TEST(CorpusLibrary, StoredUnitsElaborateToTheDesignTheSourcesGive) {
    std::vector<SharedDesign> designs;
    if (!readSharedDesigns(designs)) GTEST_SKIP() << "the shared design corpus is not at " << sharedCorpusDir();
    for (const SharedDesign& d : designs) {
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
        const std::string expectedDump = dumpOf(*expected);
        const std::string expectedTree = Tn_VerilogHierarchyReport::tree(*expected);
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
            EXPECT_TRUE(dumpOf(*loaded) == expectedDump) << d.name << (compact ? " compact" : "");
        }
    }
    EXPECT_GE(designs.size(), 13u);
}
