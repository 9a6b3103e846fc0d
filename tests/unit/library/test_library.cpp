// In-memory libraries and the choice of top-level units.
#include <gtest/gtest.h>

#include "library/tn_transientlibrary.h"
#include "verilog/driver/tn_verilogcompiler.h"
#include "verilog/model/tn_verilogdesignunit.h"
#include "verilog/model/tn_verilognodes.h"

namespace {

typedef std::vector<std::string> Strings;

// Builds parsed units by hand: a module per unit, with instances.
class Work {
public:
    // Declared before lib so that it is built first; lib is initialised by calling open on it, and
    // the manager owns the library, so lib must not outlive this object.
    Tn_TransientLibraryManager manager;
    Tn_Library* lib = manager.open("work");
    Tn_VerilogOptions options;

    // Makes a design unit in library "work" whose root and module both come from that unit's own
    // factory, so they land in that unit's node table. Name and DefName are both set to name, and
    // the module is parented to the root. The returned module stays owned by the unit inside lib,
    // and adding another unit under the same name replaces that unit.
    Tn_VerilogModule* module(const char* name) {
        std::unique_ptr<Tn_VerilogDesignUnit> u(new Tn_VerilogDesignUnit("work", name, options));
        Tn_VerilogNodeFactory& f = u->factory();
        u->setRoot(f.createRoot());
        Tn_VerilogModule* m = f.createModule();
        m->Name = name;
        m->DefName = name;
        m->Parent = u->root();
        u->setNode(m);
        // After the move u is empty, but m stays reachable because the library now owns the unit.
        lib->add(std::move(u));
        return m;
    }
    // Finds the factory of the unit whose node is m by scanning every unit in the library. The
    // static_cast relies on module() being the only thing that adds units here. Throws if m
    // belongs to no unit, so an instance is never made in a stray table.
    static Tn_VerilogNodeFactory& factoryOf(Tn_VerilogModule* m, Work& w) {
        for (Tn_LibraryUnit* u : w.lib->units())
            if (static_cast<Tn_VerilogDesignUnit*>(u)->node() == m) return static_cast<Tn_VerilogDesignUnit*>(u)->factory();
        throw std::runtime_error("no unit");
    }
    // The instance is created by the owner's factory, so it lives in the owner's unit. It is
    // appended to in, which may be the module itself or a generate region inside it.
    void instance(Tn_VerilogConcurrentRegion* in, Tn_VerilogModule* owner, const char* def) {
        Tn_VerilogModuleInstance* i = factoryOf(owner, *this).createModuleInstance();
        i->DefName = def;
        in->ModuleInstance.push_back(i);
    }
    // Turns the Port_String names from findTopUnits into std::string for comparison. Judging by
    // the tests, recursive = true drops every unit that another unit instantiates, while false
    // returns every unit in the library.
    Strings tops(bool recursive = true) {
        Strings r;
        for (const Port_String& s : Tn_VerilogCompiler::findTopUnits(*lib, recursive)) r.push_back(s.str());
        return r;
    }
};

}  // namespace

// open gives the same library for the same name and a new one for another name. Adding a second
// unit under key "m" leaves one unit, which is the second. A lookup with a secondary name the unit
// lacks finds nothing, and adding a null unit reports false.
TEST(Library, AddReplacesAndFindsByKey) {
    Tn_TransientLibraryManager manager;
    Tn_Library* lib = manager.open("work");
    EXPECT_EQ(manager.open("work"), lib);
    EXPECT_NE(manager.open("other"), lib);
    EXPECT_EQ(lib->name().str(), "work");
    Tn_VerilogOptions options;
    Tn_VerilogDesignUnit* first = new Tn_VerilogDesignUnit("work", "m", options);
    EXPECT_TRUE(lib->add(std::unique_ptr<Tn_LibraryUnit>(first)));
    EXPECT_EQ(lib->find("m"), first);
    Tn_VerilogDesignUnit* second = new Tn_VerilogDesignUnit("work", "m", options);
    EXPECT_TRUE(lib->add(std::unique_ptr<Tn_LibraryUnit>(second)));  // deletes the first
    EXPECT_EQ(lib->find("m"), second);
    EXPECT_EQ(lib->units().size(), 1u);
    EXPECT_EQ(lib->find("m", "arch"), nullptr);
    EXPECT_EQ(lib->find("nothing"), nullptr);
    EXPECT_FALSE(lib->add(nullptr));
}

// The order is byte order, so upper case sorts before lower case and a prefix sorts before its
// extensions: "A" < "B" < "a" < "ab" < "top". mid and leaf drop out because they are instantiated;
// "missing" names no unit.
TEST(TopUnits, UnitsNothingInstantiatesInByteOrder) {
    Work w;
    Tn_VerilogModule* top = w.module("top");
    Tn_VerilogModule* mid = w.module("mid");
    w.module("leaf");
    w.module("B");
    w.module("a");
    w.module("ab");
    w.module("A");
    w.instance(top, top, "mid");
    w.instance(mid, mid, "leaf");
    w.instance(mid, mid, "missing");  // unknown definitions change nothing
    EXPECT_EQ(w.tops(), (Strings{"A", "B", "a", "ab", "top"}));
    EXPECT_EQ(w.tops(false), (Strings{"A", "B", "a", "ab", "leaf", "mid", "top"}));
}

// Instances inside a generate region, inside an element of a generate array and inside a module
// array all count as instantiations; only the one inside a generate-for body does not.
TEST(TopUnits, GenerateRegionsCountButGenerateStatementsDoNot) {
    Work w;
    Tn_VerilogModule* top = w.module("top");
    w.module("inRegion");
    w.module("inArray");
    w.module("inArrayInstance");
    w.module("inLoop");
    // Every node below is made through top's unit so that it belongs to the same node table as
    // top.
    Tn_VerilogNodeFactory& f = Work::factoryOf(top, w);
    Tn_VerilogGenerate* region = f.createGenerate();
    top->Generate.push_back(region);
    w.instance(region, top, "inRegion");
    Tn_VerilogGenerateArray* arr = f.createGenerateArray();
    Tn_VerilogGenerate* element = f.createGenerate();
    // The element is stored under index 0 of the array's index map.
    arr->Generate.insert(0, element);
    top->GenerateArray.push_back(arr);
    w.instance(element, top, "inArray");
    // Built by hand rather than with instance(), because the instance goes into a module array's
    // list, not into a region.
    Tn_VerilogModuleArray* marr = f.createModuleArray();
    Tn_VerilogModuleInstance* mi = f.createModuleInstance();
    mi->DefName = "inArrayInstance";
    marr->ModuleInstance.push_back(mi);
    top->ModuleArray.push_back(marr);
    // A module instantiated only inside a generate for stays a candidate.
    Tn_VerilogGenerateFor* loop = f.createGenerateFor();
    top->GenerateStatement.push_back(loop);
    Tn_VerilogGenerateArray* body = f.createGenerateArray();
    loop->GenerateArray = body;
    Tn_VerilogGenerate* bodyScope = f.createGenerate();
    body->Generate.insert(0, bodyScope);
    w.instance(bodyScope, top, "inLoop");
    // inRegion, inArray and inArrayInstance are gone because they are instantiated; inLoop stays
    // because its only instance is in the loop.
    EXPECT_EQ(w.tops(), (Strings{"inLoop", "top"}));
}

// With a instantiating b and b instantiating a, every unit is instantiated, so recursive mode
// finds no top, while non-recursive mode still lists both.
TEST(TopUnits, MutualInstantiationLeavesNoTop) {
    Work w;
    Tn_VerilogModule* a = w.module("a");
    Tn_VerilogModule* b = w.module("b");
    w.instance(a, a, "b");
    w.instance(b, b, "a");
    EXPECT_TRUE(w.tops().empty());
    EXPECT_EQ(w.tops(false), (Strings{"a", "b"}));
}
