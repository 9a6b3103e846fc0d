/*
 * Compiles source written to t.v in a temporary directory with the full compiler, keeps the design
 * it hands over, and reads the captured sink messages back as texts or identifiers; tree and
 * counts are empty without a design.
 */
#include "tests/support/elab.h"

#include "verilog/driver/tn_verilogcompiler.h"
#include "verilog/elab/tn_veriloghierarchyreport.h"

namespace {

std::vector<std::string> withoutNewlines(std::vector<std::string> texts) {
    for (std::string& t : texts)
        if (!t.empty() && t.back() == '\n') t.pop_back();
    return texts;
}

}  // namespace

int ElabTest::compile(const std::string& source, const std::vector<std::string>& args) {
    const std::string file = dir.write("t.v", source);
    Tn_StringList list{Port_String("tarn"), Port_String(file.c_str())};
    for (const std::string& a : args) list.push_back(Port_String(a.c_str()));
    // Cleared before each compile, so the messages read afterwards are those of the latest compile
    // only.
    sink.clear();
    Tn_VerilogCompiler compiler;
    const int errors = compiler.compile(list);
    // The design passes to the fixture before the local compiler is destroyed.
    design = compiler.takeResult();
    return errors;
}

std::string ElabTest::tree() const { return design ? Tn_VerilogHierarchyReport::tree(*design) : std::string(); }

std::string ElabTest::counts() const {
    return design ? Tn_VerilogHierarchyReport::countText(*design) : std::string();
}

std::string ElabTest::clean(const std::string& source, const std::vector<std::string>& args) {
    // These expectations are not fatal, so the tree is still returned when they fail.
    EXPECT_EQ(compile(source, args), 0);
    EXPECT_EQ(errors(), Texts{});
    EXPECT_EQ(warnings(), Texts{});
    return tree();
}

ElabTest::Texts ElabTest::errors() const { return withoutNewlines(sink.errors()); }

ElabTest::Texts ElabTest::warnings() const { return withoutNewlines(sink.warnings()); }

ElabTest::Texts ElabTest::problems() const {
    Texts r;
    for (const CaptureSink::Message& m : sink.messages)
        if (m.level == PORT_MSG_ERROR || m.level == PORT_MSG_WARNING) r.push_back(m.identifier);
    return r;
}
