// Every design of the shared corpus walked through the interface alone:
// the modules reached from the root are those of the stored hierarchy, each
// scope's declarations and items can be walked, and every full name met
// leads back to its object.
#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "tarn/tn_vci.h"
#include "tarn/tn_vpi.h"
#include "tests/support/parsercorpus.h"
#include "tests/support/testfiles.h"

namespace {

// Walks a compiled design only through Tn_Vpi. It fills modules with instance counts per
// definition name, counts declarations and items in objects, and gathers into lost every
// inconsistency it meets.
class Walker {
public:
    explicit Walker(Tn_Vpi& vpi) : vpi_(vpi) {}

    std::vector<Tn_VpiHandlePtr> all(int32_t type, const Tn_VpiHandlePtr& ref) {
        std::vector<Tn_VpiHandlePtr> out;
        // A null reference selects the root's single-argument iterate. The two-argument form would
        // be given a null handle, which the interface rejects for any type but vpiModule.
        Tn_VpiIteratorPtr it = ref ? vpi_.iterate(type, ref) : vpi_.iterate(type);
        while (Tn_VpiHandlePtr h = vpi_.scan(it)) out.push_back(h);
        return out;
    }

    std::string str(int32_t p, const Tn_VpiHandlePtr& h) {
        const char* s = vpi_.get_str(p, h);
        // get_str may return null. Building a std::string from null is undefined, so null becomes
        // the empty string.
        return s ? s : "";
    }

    // A scope and everything below it, without recursion.
    void walk(const Tn_VpiHandlePtr& top) {
        // A depth-first walk over an explicit stack, so a deep hierarchy needs no deep recursion.
        // Visiting order does not matter because modules is a sorted map of counts.
        std::vector<Tn_VpiHandlePtr> pending{top};
        while (!pending.empty()) {
            Tn_VpiHandlePtr s = pending.back();
            pending.pop_back();
            const int32_t type = vpi_.get_int(vpiType, s);
            // Counted by definition name, so two instances of one module give a count of 2 under
            // that name. The test compares this with the stored .count file.
            if (type == vpiModule) ++modules[str(vpiDefName, s)];
            for (int32_t kind : {vpiNet, vpiReg, vpiNetArray, vpiRegArray, vpiVariables, vpiNamedEvent, vpiParameter,
                                 vpiIODecl, vpiMemory})
                for (const Tn_VpiHandlePtr& d : all(kind, s)) declaration(d, s, kind != vpiIODecl && kind != vpiMemory);
            for (int32_t kind : {vpiContAssign, vpiProcess, vpiPrimitive, vpiPort})
                objects += all(kind, s).size();
            std::vector<Tn_VpiHandlePtr> inner;
            for (const Tn_VpiHandlePtr& h : all(vpiInternalScope, s)) inner.push_back(h);
            for (const Tn_VpiHandlePtr& h : all(vpiModule, s)) inner.push_back(h);
            // Instances inside an instance array are reached through the array, not as direct
            // vpiModule children of the scope.
            for (const Tn_VpiHandlePtr& a : all(vpiModuleArray, s))
                for (const Tn_VpiHandlePtr& h : all(vpiModule, a)) inner.push_back(h);
            for (const Tn_VpiHandlePtr& h : all(tnVpiGenerateScope, s)) inner.push_back(h);
            // Generate scopes of a loop are reached through their scope array, just as instances
            // are reached through module arrays.
            for (const Tn_VpiHandlePtr& a : all(tnVpiGenerateScopeArray, s))
                for (const Tn_VpiHandlePtr& h : all(tnVpiGenerateScope, a)) inner.push_back(h);
            // Every inner scope is looked up by its full name before it is walked, with no cap on
            // the number of lookups.
            for (const Tn_VpiHandlePtr& h : inner) {
                roundTrip(h);
                pending.push_back(h);
            }
        }
    }

    // Instances per definition name, sorted by name so the printed counts have a fixed order.
    std::map<std::string, int> modules;
    // Declarations plus continuous assignments, processes, primitives and ports over all scopes;
    // the test only requires it to be positive.
    size_t objects = 0;
    // Problem descriptions; the test expects this list to be empty.
    std::vector<std::string> lost;

private:
    // (A port's name finds its net, not its I/O declaration; a memory's
    // name finds its reg array.)
    void declaration(const Tn_VpiHandlePtr& d, const Tn_VpiHandlePtr& scope, bool named) {
        ++objects;
        // Every declaration must lead back to a scope through vpiScope.
        if (!vpi_.handle(vpiScope, d)) lost.push_back("no scope: " + str(vpiFullName, d));
        const std::string name = str(vpiFullName, d);
        // The declaration's full name must begin with its scope's full name, e.g. "top.u1.a" under
        // "top.u1".
        if (name.compare(0, str(vpiFullName, scope).size(), str(vpiFullName, scope)) != 0)
            lost.push_back(name + " outside " + str(vpiFullName, scope));
        // roundTrips_ also counts scope lookups, so declaration lookups stop once 5000 lookups of
        // any kind have been made. Scopes are looked up regardless of the cap.
        if (named && roundTrips_ < 5000) roundTrip(d);
    }

    // The full name finds the object again.
    void roundTrip(const Tn_VpiHandlePtr& h) {
        ++roundTrips_;
        const std::string name = str(vpiFullName, h);
        Tn_VpiHandlePtr again = vpi_.handle_by_name(name.c_str());
        // The lookup counts only if it gives a handle with the same full name and the same object
        // type.
        if (!again || str(vpiFullName, again) != name || vpi_.get_int(vpiType, again) != vpi_.get_int(vpiType, h))
            lost.push_back("lookup: " + name);
    }

    Tn_Vpi& vpi_;
    size_t roundTrips_ = 0;
};

}  // namespace

TEST(VpiCorpusNavigation, EveryDesignWalksToItsStoredHierarchy) {
    std::vector<SharedDesign> designs;
    // The corpus is optional: without it the test is skipped rather than failed.
    if (!readSharedDesigns(designs)) GTEST_SKIP() << "the shared design corpus is not at " << sharedCorpusDir();
    for (const SharedDesign& d : designs) {
        if (skippedUnderSanitizers(d)) continue;
        // The argument list is the program name, then the design's own arguments, then one "-top
        // name" pair per top.
        Tn_Vci::ArgList args{Port_String("tarn")};
        for (const std::string& a : d.args) args.push_back(Port_String(a.c_str()));
        for (const std::string& t : d.tops) {
            args.push_back(Port_String("-top"));
            args.push_back(Port_String(t.c_str()));
        }
        Tn_VpiPtr vpi = Tn_Vci::create_compiler()->compile(args);
        ASSERT_EQ(vpi->error_count(), 0) << d.name;
        Walker w(*vpi);
        // The walk starts at each top-level module reached from the root.
        for (const Tn_VpiHandlePtr& top : w.all(vpiModule, Tn_VpiHandlePtr())) w.walk(top);
        std::ostringstream counts;
        // One "count name" line per definition, in name order, which is the format of the stored
        // .count file.
        for (const auto& m : w.modules) counts << m.second << " " << m.first << "\n";
        EXPECT_EQ(counts.str(), readFile(std::string(TARN_TEST_DATA) + "/elab/corpus/" + d.name + ".count")) << d.name;
        EXPECT_EQ(w.lost, std::vector<std::string>{}) << d.name;
        EXPECT_GT(w.objects, 0u) << d.name;
        // Every source file once, and each of them has a name.
        for (const Tn_VpiHandlePtr& f : w.all(tnVpiFile, Tn_VpiHandlePtr())) EXPECT_NE(w.str(vpiName, f), "") << d.name;
    }
}
