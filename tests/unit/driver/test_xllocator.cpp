// Verilog-XL library search: -v files and -y directories parsed on demand.
#include <gtest/gtest.h>

#include "tests/support/capturesink.h"
#include "tests/support/testfiles.h"
#include "verilog/driver/tn_verilogxldesignunitlocator.h"
#include "verilog/lex/tn_verilogdirectivestate.h"
#include "verilog/lex/tn_veriloglexer.h"
#include "verilog/lex/tn_verilogtokenstreamfilter.h"
#include "verilog/model/tn_verilogdesignunit.h"
#include "verilog/model/tn_verilognodes.h"
#include "library/tn_transientlibrary.h"
#include "verilog/parse/tn_verilogparser.h"

namespace {

// A compile flow's front end and a locator over its libraries; the sources
// are parsed into work first.
class XLSearch : public ::testing::Test {
protected:
    void start(const std::vector<std::string>& args) {
        Tn_StringList list{Port_String("tarn")};
        for (const std::string& a : args) list.push_back(Port_String(a.c_str()));
        options.parse(list);
        directives.reset(options.macroDefinitions());
        lexer.reset(new Tn_VerilogLexer(options, directives));
        filter.reset(new Tn_VerilogTokenStreamFilter(*lexer));
        parser.reset(new Tn_VerilogParser(options, directives, *filter));
        parser->parse(options.sourceFiles(), *libraries.open(options.workLibrary()), nullptr);
        locator.reset(new Tn_VerilogXLDesignUnitLocator(options, libraries, *parser));
    }
    // The file a found module came from, "" when none was found.
    std::string fileOf(const char* module) {
        Tn_LibraryUnit* u = locator->findVerilogUnit(module);
        if (!u) return "";
        Tn_VerilogNode* n = static_cast<Tn_VerilogDesignUnit*>(u)->node();
        return n->location().file().c_str();
    }
    // How often a file was read ("Compiling verilog file" status messages).
    int readings(const std::string& path) const {
        int n = 0;
        for (const std::string& s : sink.statuses())
            if (s.find("\"" + path + "\"") != std::string::npos) ++n;
        return n;
    }

    TempDir dir;
    CaptureSink sink;
    Tn_VerilogOptions options;
    Tn_VerilogDirectiveState directives;
    std::unique_ptr<Tn_VerilogLexer> lexer;
    std::unique_ptr<Tn_VerilogTokenStreamFilter> filter;
    std::unique_ptr<Tn_VerilogParser> parser;
    Tn_TransientLibraryManager libraries;
    std::unique_ptr<Tn_VerilogXLDesignUnitLocator> locator;
};

}  // namespace

TEST_F(XLSearch, ExtensionsAreTriedInOrderAndTheBareNameOnlyWithoutThem) {
    const std::string top = dir.write("top.v", "module top; endmodule\n");
    dir.write("lib/m.vh", "module m; endmodule\n");
    dir.write("lib/m", "module m; endmodule\n");
    dir.write("lib/n", "module n; endmodule\n");
    start({"-y", dir / "lib", "+libext+.v+.vh", top});
    EXPECT_EQ(fileOf("m"), dir / "lib/m.vh");
    EXPECT_EQ(fileOf("n"), "");  // lib/n is not tried when extensions are given
    dir.write("lib/m.v", "module m; endmodule\n");
    EXPECT_EQ(fileOf("m"), dir / "lib/m.vh");  // parsed once: the answer stays
    EXPECT_TRUE(sink.errors().empty());
}

TEST_F(XLSearch, WithoutExtensionsOnlyTheBareNameIsTried) {
    const std::string top = dir.write("top.v", "module top; endmodule\n");
    dir.write("lib/m.v", "module m; endmodule\n");
    dir.write("lib/n", "module n; endmodule\n");
    start({"-y", dir / "lib", top});
    EXPECT_EQ(fileOf("m"), "");
    EXPECT_EQ(fileOf("n"), dir / "lib/n");
}

TEST_F(XLSearch, CommandLineOrderDecidesAndSourcesAreNeverSearched) {
    const std::string top = dir.write("top.v", "module top; endmodule\nmodule s; endmodule\n");
    const std::string cells = dir.write("cells.v", "module m; endmodule\nmodule other; endmodule\n");
    dir.write("lib/m.v", "module m; endmodule\n");
    dir.write("lib/s.v", "module s; endmodule\n");
    start({"-v", cells, "-y", dir / "lib", "+libext+.v", top});
    EXPECT_EQ(fileOf("m"), cells);
    EXPECT_EQ(fileOf("s"), top);
    EXPECT_EQ(readings(dir / "lib/s.v"), 0);
    EXPECT_EQ(readings(dir / "lib/m.v"), 0);
    // The -v file was read once and every module in it is available.
    EXPECT_EQ(fileOf("other"), cells);
    EXPECT_EQ(readings(cells), 1);
}

TEST_F(XLSearch, AFileIsParsedOncePerNameAndEveryModuleInItBecomesAvailable) {
    const std::string top = dir.write("top.v", "module top; endmodule\n");
    dir.write("lib/a.v", "module a; endmodule\nmodule b; endmodule\n");
    start({"-y", dir / "lib", "+libext+.v", top});
    EXPECT_EQ(fileOf("a"), dir / "lib/a.v");
    EXPECT_EQ(fileOf("a"), dir / "lib/a.v");
    EXPECT_EQ(readings(dir / "lib/a.v"), 1);
    EXPECT_EQ(fileOf("b"), dir / "lib/a.v");  // defined by a.v, found in its library
    EXPECT_EQ(fileOf("missing"), "");
    // A missing name is looked for again once its file exists.
    dir.write("lib/missing.v", "module missing; endmodule\n");
    EXPECT_EQ(fileOf("missing"), dir / "lib/missing.v");
}
