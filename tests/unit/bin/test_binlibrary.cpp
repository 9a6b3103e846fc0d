// Binary libraries: placements, keys, the registry, search order, VHDL
// units and the parse, elaborate and lib commands.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include "library/tn_designunitlocator.h"
#include "ludb/ludlibmap.h"
#include "port/port_file.h"
#include "tests/support/capturesink.h"
#include "tests/support/testfiles.h"
#include "verilog/bin/tn_binlibrary.h"
#include "verilog/driver/tn_verilogcompiler.h"
#include "verilog/model/tn_verilogdesign.h"
#include "verilog/model/tn_verilogdesignunit.h"
#include "verilog/model/tn_verilognodes.h"
#include "verilog/model/tn_vhdlnodes.h"

namespace {

std::unique_ptr<Tn_VerilogDesignUnit> moduleUnit(const char* name, const char* file = "m.v") {
    std::unique_ptr<Tn_VerilogDesignUnit> u(new Tn_VerilogDesignUnit("work", name, Tn_VerilogOptions()));
    Tn_VerilogRoot* root = u->factory().createRoot();
    u->setRoot(root);
    Tn_VerilogModule* m = u->factory().createModule(Tn_Location(file, 1));
    m->Name = name;
    m->Parent = root;
    u->setNode(m);
    return u;
}

std::string q(const std::string& s) { return "'" + s + "'"; }

}  // namespace

TEST(BinLibrary, HashDirectoryOfUnitNames) {
    // 'a' is 97 = 0x61; "ab": 97*5+98 = 583, 583 & 127 = 71 = 0x47.
    EXPECT_EQ(Tn_BinLibrary::hashDirectory("a").str(), "vlg61");
    EXPECT_EQ(Tn_BinLibrary::hashDirectory("ab").str(), "vlg47");
    EXPECT_EQ(Tn_BinLibrary::hashDirectory("").str(), "vlg00");
    // Characters are signed: 0xFF counts as -1, so h = -1 and h & 127 = 127.
    EXPECT_EQ(Tn_BinLibrary::hashDirectory("\xFF").str(), "vlg7F");
}

// A unit goes to work/<hashDirectory(name)>/<name>.bin under the root, so "a" lands in vlg61, and
// the registry keeps that path relative to the library directory as the unit's key. The false
// argument selects one file per unit; true, as in the next test, puts every unit in one shared
// file.
TEST(BinLibrary, OneFilePerUnitPlacementAndRegistration) {
    TempDir dir;
    Tn_BinLibraryManager m("", dir.path().c_str(), false, Tn_VerilogOptions());
    Tn_BinLibrary* work = m.openBinary("work");
    ASSERT_TRUE(work->add(moduleUnit("a", "src/a.v")));
    // These four bytes are the magic number that opens every unit file, as the format tests check.
    EXPECT_EQ(readFile(dir / "work/vlg61/a.bin").substr(0, 4), "\xD3\xF5\x75\xCF");
    std::unique_ptr<LudLibUnit> entry = m.map().findLibUnit("work", "a", "");
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->keyToParsedData().str(), "vlg61/a.bin");
    EXPECT_EQ(entry->unitType(), 11);
    EXPECT_EQ(entry->sourceFile().str(), "src/a.v");
    // No temporary file is left beside the unit.
    EXPECT_EQ(runCommand("ls -A " + q(dir / "work/vlg61")).out, "a.bin\n");
    // A second manager (another run) loads it from disk.
    Tn_BinLibraryManager other("", dir.path().c_str(), false, Tn_VerilogOptions());
    // The second manager starts with no units in memory, so find must read the registry and then
    // the unit's file from disk; an unknown name gives nullptr rather than an error.
    Tn_LibraryUnit* back = other.open("work")->find("a");
    ASSERT_TRUE(back);
    EXPECT_EQ(back->unitKind(), 0);
    EXPECT_EQ(other.open("work")->find("b"), nullptr);
}

// In shared mode every unit of work is appended to work/vlg.bin at the file's current size, and
// the key is "vlg.bin:<offset>". The 1000 filler bytes make a start at 1000, not 0, so the offset
// is shown to be the file size; b starts where a ended.
TEST(BinLibrary, SharedFileAppendsAtItsSize) {
    TempDir dir;
    dir.write("work/vlg.bin", std::string(1000, 'x'));
    Tn_BinLibraryManager m("", dir.path().c_str(), true, Tn_VerilogOptions());
    ASSERT_TRUE(m.open("work")->add(moduleUnit("a")));
    const size_t first = readFile(dir / "work/vlg.bin").size();
    ASSERT_TRUE(m.open("work")->add(moduleUnit("b")));
    EXPECT_EQ(m.map().findLibUnit("work", "a", "")->keyToParsedData().str(), "vlg.bin:1000");
    EXPECT_EQ(m.map().findLibUnit("work", "b", "")->keyToParsedData().str(), "vlg.bin:" + std::to_string(first));
    Tn_BinLibraryManager other("", dir.path().c_str(), true, Tn_VerilogOptions());
    Tn_LibraryUnit* a = other.open("work")->find("a");
    Tn_LibraryUnit* b = other.open("work")->find("b");
    ASSERT_TRUE(a && b);
    EXPECT_EQ(static_cast<Tn_VerilogDesignUnit*>(b)->node()->Name.str(), "b");
}

// The same name added twice leaves one registry entry and one unit, and a reload finds the later
// unit, told apart by its source file name.
TEST(BinLibrary, AddingAUnitTwiceKeepsTheSecond) {
    TempDir dir;
    Tn_BinLibraryManager m("", dir.path().c_str(), false, Tn_VerilogOptions());
    m.open("work")->add(moduleUnit("m", "first.v"));
    m.open("work")->add(moduleUnit("m", "second.v"));
    EXPECT_EQ(m.open("work")->units().size(), 1u);
    Tn_BinLibraryManager other("", dir.path().c_str(), false, Tn_VerilogOptions());
    Tn_LibraryUnit* u = other.open("work")->find("m");
    EXPECT_EQ(static_cast<Tn_VerilogDesignUnit*>(u)->node()->location().file().str(), "second.v");
    EXPECT_EQ(other.open("work")->units().size(), 1u);
}

// The low-level store refuses the VHDL unit by returning false. add turns that refusal into the
// error message and also returns false.
TEST(BinLibrary, StoreRefusesVHDLUnitsAndUnreadableLibrariesThrow) {
    TempDir dir;
    Tn_BinLibraryManager m("", dir.path().c_str(), false, Tn_VerilogOptions());
    Tn_BinLibrary* work = m.openBinary("work");
    std::unique_ptr<Tn_VHDLDesignUnit> v(new Tn_VHDLDesignUnit("work", "e", ""));
    EXPECT_FALSE(Tn_BinLibrary::store(m.map(), "work", work->path(), *v, false));
    {
        CaptureSink sink;
        EXPECT_FALSE(work->add(std::move(v)));
        EXPECT_EQ(sink.errors(), std::vector<std::string>{"Unit 'e' could not be stored in library 'work'\n"});
    }
    // A library never written has no registry to read.
    CaptureSink sink;
    Tn_VerilogCompiler c;
    // The root directory does not exist, so opening the work library fails and elaborate returns 1
    // with that single error.
    EXPECT_EQ(c.elaborate({"tarn", "-root", (dir / "none").c_str(), "-work", "lib", "-top", "t"}), 1);
    EXPECT_EQ(sink.errors(), std::vector<std::string>{"Open of logical library 'lib' failed\n"});
}

TEST(BinLibrary, SearchAllGoesThroughTheMapOrderThenLThenWork) {
    TempDir dir;
    dir.write("lib.ini", "# map\nzeta = z\nalpha = a\n");
    Tn_BinLibraryManager m((dir / "lib.ini").c_str(), (dir / "root").c_str(), false, Tn_VerilogOptions());
    m.open("alpha")->add(moduleUnit("m", "alpha.v"));
    m.open("zeta")->add(moduleUnit("m", "zeta.v"));
    m.open("work")->add(moduleUnit("m", "work.v"));
    m.open("other")->add(moduleUnit("only", "other.v"));
    // Mapped libraries in the file's order, then those found under the root, by name.
    EXPECT_EQ(m.libraryNames(), (std::vector<Port_String>{"zeta", "alpha", "other", "work"}));
    EXPECT_TRUE(Port::File::isdir((dir / "z").c_str()));
    auto fileOf = [](Tn_LibraryUnit* u) {
        return u ? static_cast<Tn_VerilogDesignUnit*>(u)->node()->location().file().str() : std::string("none");
    };
    Tn_BinLibraryManager fresh((dir / "lib.ini").c_str(), (dir / "root").c_str(), false, Tn_VerilogOptions());
    // With the final flag true, every library is searched in libraryNames order, so zeta's m wins
    // over the m in alpha and in work.
    Tn_LibraryDesignUnitLocator all(fresh, "work", {}, true);
    EXPECT_EQ(fileOf(all.findVerilogUnit("m")), "zeta.v");
    // With the flag false, libraries outside work and the given list are not searched, so "only",
    // which lives in other, is not found. m comes from work even though alpha, which is in the
    // list, also holds one.
    Tn_LibraryDesignUnitLocator workOnly(fresh, "work", {"alpha"}, false);
    EXPECT_EQ(fileOf(workOnly.findVerilogUnit("m")), "work.v");
    EXPECT_EQ(fileOf(workOnly.findVerilogUnit("only")), "none");
}

// A line without '=' makes setUserLudbIniFile return false and report the file and line number.
// The good line before it is still mapped, to g relative to the map file's directory.
TEST(BinLibrary, MapFileLinesMustBeMappings) {
    TempDir dir;
    dir.write("bad.ini", "good = g\nno equals sign\n");
    CaptureSink sink;
    LudLibMap map;
    EXPECT_FALSE(map.setUserLudbIniFile((dir / "bad.ini").c_str()));
    EXPECT_EQ(sink.errors(), std::vector<std::string>{"\"" + (dir / "bad.ini") + "\" line 2: expected 'name = directory'\n"});
    EXPECT_EQ(map.physicalPathNameOfLib("good").str(), dir / "g");
}

namespace {

// Looks two levels down: the top instances, then the instances inside their modules. The module of
// the first instance with that name is returned, or nullptr if none has it.
Tn_VerilogModule* moduleOf(Tn_VerilogDesign& d, const char* instance) {
    for (Tn_VerilogModuleInstance* top : d.root()->ModuleInstance)
        for (Tn_VerilogModuleInstance* i : top->Module->ModuleInstance)
            if (i->Name.str() == instance) return i->Module;
    return nullptr;
}

// Builds "name=value;" for each attribute in order. Every attribute expression must be a vector
// constant, since it is cast without a check.
std::string attributesOf(Tn_VerilogModule* m) {
    std::string s;
    for (Tn_VerilogAttribute* a : m->Attributes()->Attribute)
        s += a->Name.str().str() + "=" +
             static_cast<Tn_VerilogVectorConst*>(a->Expr.get())->Value.toCharText().str() + ";";
    return s;
}

}  // namespace

// The lib add-vhdl commands register entity e with architecture rtl, entity plain, and
// configuration c. top.v instantiates all three, and elaboration replaces each with a portless
// module shell carrying only the attributes its unit has.
TEST(BinLibrary, VHDLUnitsBecomeAttributedModuleShells) {
    TempDir dir;
    const std::string root = q(dir / "root");
    ASSERT_EQ(runTarn("-q lib add-vhdl -root " + root + " e:rtl").status, 0);
    ASSERT_EQ(runTarn("-q lib add-vhdl -root " + root + " plain").status, 0);
    ASSERT_EQ(runTarn("-q lib add-vhdl -root " + root + " -config c").status, 0);
    const std::string v = dir.write("top.v", "module top; wire a; e u1 (a); plain u2 (); c u3 (); endmodule\n");
    ASSERT_EQ(runTarn("-q parse -root " + root + " " + q(v)).status, 0);
    Tn_VerilogCompiler c;
    ASSERT_EQ(c.elaborate({"tarn", "-root", (dir / "root").c_str(), "-top", "top"}), 0);
    std::unique_ptr<Tn_VerilogDesign> d = c.takeResult();
    ASSERT_TRUE(d);
    Tn_VerilogModule* e = moduleOf(*d, "u1");
    ASSERT_TRUE(e);
    EXPECT_EQ(e->Name.str(), "e");
    EXPECT_EQ(e->DefSecondaryName.str(), "rtl");
    EXPECT_TRUE(e->Port.empty());
    EXPECT_EQ(attributesOf(e), "TARN_VHDL_ENTITY=e;TARN_VHDL_ARCHITECTURE=rtl;");
    EXPECT_EQ(attributesOf(moduleOf(*d, "u2")), "TARN_VHDL_ENTITY=plain;");
    Tn_VerilogModule* conf = moduleOf(*d, "u3");
    EXPECT_EQ(attributesOf(conf), "TARN_VHDL_CONFIGURATION=c;");
    EXPECT_EQ(conf->DefSecondaryName.str(), "");
    // The Verilog search never answers with a VHDL unit.
    Tn_BinLibraryManager m("", (dir / "root").c_str(), false, Tn_VerilogOptions());
    Tn_LibraryDesignUnitLocator locator(m, "work", {}, false);
    EXPECT_EQ(locator.findVerilogUnit("e"), nullptr);
    ASSERT_TRUE(locator.findVHDLUnit("e", ""));
    // A VHDL configuration unit reports kind 3, where the Verilog module units earlier report 0.
    EXPECT_EQ(locator.findVHDLUnit("e", "")->unitKind(), 3);
    EXPECT_EQ(runTarn("lib show -root " + root + " c").out,
              "Configuration:Tn_VHDLConfiguration = 0 {\n  Location = :0\n  Name:Port_String = \"c\"\n}\n");
}

// The library tree must equal the tree elaborated straight from the sources, including the
// overridden parameter W=4.
TEST(BinLibrary, ParseElaborateListCheckAndRemove) {
    TempDir dir;
    const std::string root = q(dir / "root");
    const std::string v = dir.write("d.v",
                                    "module leaf #(parameter W = 2) (input [W-1:0] a); endmodule\n"
                                    "module top; wire [3:0] a; leaf #(4) l (a); endmodule\n");
    CommandResult r = runTarn("-q parse -root " + root + " " + q(v));
    ASSERT_EQ(r.status, 0) << r.err;
    r = runTarn("-q tree -elaborate -root " + root + " -top top");
    EXPECT_EQ(r.out, runTarn("-q tree " + q(v)).out);
    EXPECT_EQ(r.out, "top (top)\n  l (leaf) W=4\n");
    // No -top: the units no other instantiates.
    EXPECT_EQ(runTarn("-q tree -elaborate -root " + root).out, r.out);
    r = runTarn("-q lib list -root " + root);
    std::vector<std::string> lines = split(r.out, '\n');
    ASSERT_EQ(lines.size(), 2u);
    // Each list line is tab-separated: library, unit, unit type, then the key. top's directory is
    // vlg6F because 116*5+111 = 691, 691*5+112 = 3567, and 3567 & 127 = 111 = 0x6F.
    EXPECT_EQ(lines[0].substr(0, 17), "work\tleaf\tmodule\t");
    EXPECT_NE(lines[1].find("\tvlg6F/top.bin"), std::string::npos);
    r = runTarn("-q lib check -root " + root + " -work work");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "2 units checked in library work, 0 failed to load\n");
    // A damaged unit fails the check with its message.
    dir.write("root/work/vlg6F/top.bin", "junk");
    r = runTarn("-q lib check -root " + root + " -work work");
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("Format of library file"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("Unit 'top' of library 'work' failed to load"), std::string::npos) << r.err;
    // Removing top drops it from the registry, so the next check passes and a second remove of the
    // same name fails with status 1.
    EXPECT_EQ(runTarn("-q lib remove -root " + root + " top").status, 0);
    EXPECT_EQ(runTarn("-q lib check -root " + root).status, 0);
    EXPECT_EQ(runTarn("-q lib remove -root " + root + " top").status, 1);
    // Elaborate with nothing to elaborate.
    r = runTarn("-q elaborate -root " + q(dir / "empty") + " -work w");
    EXPECT_EQ(r.status, 1);
}
