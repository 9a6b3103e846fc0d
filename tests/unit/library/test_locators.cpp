// Searching libraries for a definition: order, kinds and the -L libraries.
#include <gtest/gtest.h>

#include "library/tn_designunitlocator.h"
#include "library/tn_transientlibrary.h"

namespace {

// A unit of a given kind, as any library stores it.
class FakeUnit : public Tn_LibraryUnit {
public:
    // Stores kind so that unitKind() reports whatever kind the test asks for; library, name and
    // secondary go to the base class that libraries key on.
    FakeUnit(const char* library, const char* name, int32_t kind, const char* secondary = "")
        : Tn_LibraryUnit(library, name, secondary), kind_(kind) {}
    int32_t unitKind() const override { return kind_; }
    // These overrides do nothing: the locator tests only need a unit's keys and kind.
    void print(Tn_OStream&) const override {}
    void accept(Tn_LibraryUnitVisitor&) override {}
    void memoryReport() const override {}
    void mark() override {}
    void sweep() override {}

private:
    int32_t kind_;
};

// Opens library (creating it if it is new) and adds a FakeUnit to it. The raw pointer is taken
// before the move, because u is empty afterwards; it stays owned by the library.
Tn_LibraryUnit* put(Tn_LibraryManager& m, const char* library, const char* name, int32_t kind,
                    const char* secondary = "") {
    std::unique_ptr<Tn_LibraryUnit> u(new FakeUnit(library, name, kind, secondary));
    Tn_LibraryUnit* raw = u.get();
    m.open(library)->add(std::move(u));
    return raw;
}

}  // namespace

// With the search-all flag false, only the work library is searched and the -L list ("cells") is
// ignored, so nand2 in cells is not found.
TEST(LibraryLocator, WorkOnlyUnlessAllLibrariesAreSearched) {
    Tn_TransientLibraryManager m;
    Tn_LibraryUnit* inWork = put(m, "work", "top", Tn_LibraryUnit::VERILOG_DESIGN_UNIT);
    Tn_LibraryUnit* inLib = put(m, "cells", "nand2", Tn_LibraryUnit::VERILOG_DESIGN_UNIT);
    // The arguments are the manager, the work library's name, the -L libraries and whether to
    // search all libraries.
    Tn_LibraryDesignUnitLocator plain(m, "work", {"cells"}, false);
    EXPECT_EQ(plain.findVerilogUnit("top"), inWork);
    EXPECT_EQ(plain.findVerilogUnit("nand2"), nullptr);
    EXPECT_EQ(plain.searchOrder(), std::vector<Port_String>{"work"});
    Tn_LibraryDesignUnitLocator all(m, "work", {"cells"}, true);
    EXPECT_EQ(all.findVerilogUnit("nand2"), inLib);
    EXPECT_EQ(all.findVerilogUnit("none"), nullptr);
}

// With all libraries searched, the order is every library the manager knows in the order it was
// opened, then the -L list, then work again. Duplicates are kept, so lib2 and work each appear
// twice.
TEST(LibraryLocator, FirstLibraryInOrderWinsAndWorkComesLast) {
    Tn_TransientLibraryManager m;
    put(m, "work", "m", Tn_LibraryUnit::VERILOG_DESIGN_UNIT);
    // This unit's kind differs from the others, yet the second manager's case shows that
    // findVerilogUnit accepts it.
    Tn_LibraryUnit* first = put(m, "lib1", "m", Tn_LibraryUnit::VERILOG_DESIGN_UNIT_2);
    put(m, "lib2", "m", Tn_LibraryUnit::VERILOG_DESIGN_UNIT);
    Tn_LibraryDesignUnitLocator all(m, "work", {"lib2"}, true);
    // Libraries in the manager's order, then -L, then work.
    EXPECT_EQ(all.searchOrder(), (std::vector<Port_String>{"work", "lib1", "lib2", "lib2", "work"}));
    // work was opened first, so it comes first among the known libraries.
    EXPECT_EQ(all.findVerilogUnit("m")->libraryName(), "work");
    // A fresh manager opens lib1 before work, so lib1 comes first and its unit wins, even though
    // its kind is VERILOG_DESIGN_UNIT_2.
    Tn_TransientLibraryManager m2;
    first = put(m2, "lib1", "m", Tn_LibraryUnit::VERILOG_DESIGN_UNIT_2);
    put(m2, "work", "m", Tn_LibraryUnit::VERILOG_DESIGN_UNIT);
    Tn_LibraryDesignUnitLocator all2(m2, "work", {}, true);
    EXPECT_EQ(all2.findVerilogUnit("m"), first);
}

// A VHDL unit is never returned by the Verilog search, and the VHDL search must match the
// secondary name: "rtl" is found, "other" is not.
TEST(LibraryLocator, KindsAreKeptApart) {
    Tn_TransientLibraryManager m;
    put(m, "work", "e", Tn_LibraryUnit::VHDL_DESIGN_UNIT, "rtl");
    put(m, "work", "d", Tn_LibraryUnit::VERILOG_DESIGN, "");
    Tn_LibraryDesignUnitLocator l(m, "work", {}, false);
    EXPECT_EQ(l.findVerilogUnit("e"), nullptr);
    EXPECT_EQ(l.findVerilogUnit("d"), nullptr);  // an elaborated design is no definition
    ASSERT_NE(l.findVHDLUnit("e", "rtl"), nullptr);
    EXPECT_EQ(l.findVHDLUnit("e", "other"), nullptr);
}

// A second unit with the same key in the same library replaces the first: the count stays 1 and
// find returns the newer one.
TEST(LibraryLocator, AddingTheSameNameTwiceKeepsTheSecondUnit) {
    Tn_TransientLibraryManager m;
    put(m, "work", "m", Tn_LibraryUnit::VERILOG_DESIGN_UNIT);
    Tn_LibraryUnit* second = put(m, "work", "m", Tn_LibraryUnit::VERILOG_DESIGN_UNIT_2);
    EXPECT_EQ(m.open("work")->units().size(), 1u);
    EXPECT_EQ(m.open("work")->find("m"), second);
}
