// Every design of the shared corpus walked through the design-access
// interface alone (tests/support/vpiwalk): the walk reaches every node of
// the elaborated design that the interface presents as an object, reaches
// nothing outside the design, and counts as many objects of each type as
// the design holds.
#include <gtest/gtest.h>

#include <map>
#include <unordered_map>
#include <unordered_set>

#include "access/tn_vpibase.h"
#include "access/tn_vpinodehandle.h"
#include "tarn/tn_vci.h"
#include "tests/support/capturesink.h"
#include "tests/support/parsercorpus.h"
#include "tests/support/vpiwalk.h"
#include "verilog/model/tn_verilogdesign.h"
#include "verilog/model/tn_verilognodes.h"

namespace {

// Nodes that are parts of an object rather than objects: their properties
// are their owner's (types of variables, drive strengths, attribute lists,
// ranges of declarations, whose bounds are vpiLeftRange/vpiRightRange), or
// sources the elaborated design keeps beside what it presents.
bool presented(const Tn_VerilogNode& n) {
    static const int32_t notObjects[] = {
        Tn_Verilog::Root,          Tn_Verilog::Module,  // a module is presented by its instance
        Tn_Verilog::TypeDef,       Tn_Verilog::DriveStrength, Tn_Verilog::Attributes, Tn_Verilog::Range,
        Tn_Verilog::UselibRef,
    };
    for (int32_t t : notObjects)
        if (n.isA(t)) return false;
    return true;
}

// The object type of the main classes, from the node alone (for counts
// independent of the interface's table); 0 for the others.
int32_t internalType(const Tn_VerilogNode& n) {
    if (n.isA(Tn_Verilog::ModuleInstance)) return vpiModule;
    if (n.isA(Tn_Verilog::ScalarVar)) {
        const Tn_VerilogTypeDef* t = static_cast<const Tn_VerilogScalarVar&>(n).TypeDef.get();
        if (!t) return 0;
        if (t->isA(Tn_Verilog::Net)) return vpiNet;
        if (t->isA(Tn_Verilog::Reg)) return vpiReg;
        if (t->isA(Tn_Verilog::IntegerVar)) return vpiIntegerVar;
        return 0;
    }
    if (n.isA(Tn_Verilog::Parameter)) return vpiParameter;
    if (n.isA(Tn_Verilog::Port)) return vpiPort;
    if (n.isA(Tn_Verilog::ContAssign)) return vpiContAssign;
    if (n.isA(Tn_Verilog::Initial)) return vpiInitial;
    if (n.isA(Tn_Verilog::Always)) return vpiAlways;
    if (n.isA(Tn_Verilog::Case)) return vpiCase;
    if (n.isA(Tn_Verilog::Generate) && !static_cast<const Tn_VerilogGenerate&>(n).isUnnamed()) return tnVpiGenerateScope;
    return 0;
}

Tn_VpiPtr compile(const SharedDesign& d) {
    Tn_Vci::ArgList args{Port_String("tarn")};
    for (const std::string& a : d.args) args.push_back(Port_String(a.c_str()));
    for (const std::string& t : d.tops) {
        args.push_back(Port_String("-top"));
        args.push_back(Port_String(t.c_str()));
    }
    return Tn_Vci::create_compiler()->compile(args);
}

}  // namespace

TEST(VpiCorpusWalk, ReachesEveryObjectOfEveryDesignAndNothingElse) {
    std::vector<SharedDesign> designs;
    if (!readSharedDesigns(designs)) GTEST_SKIP() << "the shared design corpus is not at " << sharedCorpusDir();
    for (const SharedDesign& d : designs) {
        CaptureSink sink;
        Tn_VpiPtr vpi = compile(d);
        ASSERT_TRUE(vpi) << d.name;
        ASSERT_EQ(vpi->error_count(), 0) << d.name;
        Tn_VerilogDesign* design = dynamic_cast<Tn_VpiBase&>(*vpi).design();
        ASSERT_TRUE(design) << d.name;
        std::unordered_set<const Tn_Node*> owned(design->nodes().nodes().begin(), design->nodes().nodes().end());

        std::unordered_map<const Tn_VerilogNode*, int32_t> reached;
        size_t outside = 0, transient = 0;
        VpiWalk(*vpi, false).run([&](const Tn_VpiHandlePtr& h, int32_t type) {
            const Tn_VpiNodeHandle* nh = dynamic_cast<const Tn_VpiNodeHandle*>(h.get());
            if (!nh) return true;
            if (dynamic_cast<const Tn_VpiOwnedNodeHandle*>(nh)) {
                ++transient;
                return true;
            }
            const Tn_VerilogNode* n = nh->node();
            if (!owned.count(n)) ++outside;
            return reached.emplace(n, type).second;
        });
        EXPECT_EQ(outside, 0u) << d.name;

        std::map<std::string, size_t> missing;
        std::map<int32_t, size_t> expected, found;
        for (const Tn_Node* node : design->nodes().nodes()) {
            if (!node) continue;
            const Tn_VerilogNode& n = static_cast<const Tn_VerilogNode&>(*node);
            if (!presented(n)) continue;
            auto it = reached.find(&n);
            if (it == reached.end())
                ++missing[n.typeName()];
            if (const int32_t t = internalType(n)) ++expected[t];
        }
        for (const auto& r : reached)
            if (expected.count(r.second)) ++found[r.second];
        EXPECT_EQ(missing, (std::map<std::string, size_t>{})) << d.name;
        EXPECT_EQ(found, expected) << d.name;
        EXPECT_GT(reached.size(), 0u) << d.name;
    }
}
