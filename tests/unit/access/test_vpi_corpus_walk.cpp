// Every design of the shared corpus walked through the design-access
// interface alone (tests/support/vpiwalk): the walk reaches every node of
// the elaborated design that the interface presents as an object, reaches
// nothing outside the design, and counts as many objects of each type as
// the design holds. Asking every object everything, it finds no answer that
// the walk by object types (bench/bench_access) would not ask for.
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
    // An unnamed generate region is no scope: what it holds is its parent's.
    return !(n.isA(Tn_Verilog::Generate) && static_cast<const Tn_VerilogGenerate&>(n).isUnnamed());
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
    if (n.isA(Tn_Verilog::Generate)) return tnVpiGenerateScope;
    return 0;
}

// The field of its owner each node is held in ("UserTaskCall.Name").
class Owners : public Tn_VerilogChildVisitor {
public:
    explicit Owners(Tn_VerilogDesign& d) {
        for (Tn_Node* n : d.nodes())
            if (n) {
                owner_ = static_cast<Tn_VerilogNode*>(n);
                owner_->visitFields(*this);
            }
    }
    void eachChild(const Tn_FieldInfo& f, Tn_VerilogNode*& c) override {
        if (c) field[c] = Field{owner_, std::string(Tn_Verilog::nodeTypeName(owner_->nodeType())) + "." + f.label};
    }
    struct Field {
        const Tn_VerilogNode* owner;
        std::string name;
    };
    std::unordered_map<const Tn_VerilogNode*, Field> field;

private:
    Tn_VerilogNode* owner_ = nullptr;
};

// Parts of an object rather than objects by where they are held: the name a
// call or disable uses for its callee (reached as vpiTask, vpiFunction), the
// prefixes of hierarchical names, and a parameter's own value where an
// override is in force (vpiExpr is the override).
bool heldAsPart(const Owners& owners, const Tn_VerilogNode& n) {
    auto it = owners.field.find(&n);
    if (it == owners.field.end()) return false;
    const std::string& f = it->second.name;
    if (f == "UserTaskCall.Name" || f == "UserFunctionCall.Name" || f == "SelectedName.Prefix" ||
        f == "IndexedName.Prefix" || f == "GenerateFor.Index")
        return true;
    // The loop variable copy of an unnamed region (no object of its own).
    if (f == "Generate.GenVar") return static_cast<const Tn_VerilogGenerate*>(it->second.owner)->isUnnamed();
    if (f == "Parameter.Expr") return static_cast<const Tn_VerilogParameter*>(it->second.owner)->OverrideExpr != nullptr;
    return false;
}

// Nodes that are no objects with everything below them: what generate
// constructs keep as templates of the scopes they make (their blocks, a
// loop's array: the scopes made from them are the objects), and the parts
// heldAsPart names.
std::unordered_set<const Tn_VerilogNode*> notObjectTrees(Tn_VerilogDesign& d, const Owners& owners) {
    class Collect : public Tn_VerilogChildVisitor {
    public:
        void eachChild(const Tn_FieldInfo&, Tn_VerilogNode*& c) override {
            if (c) stack.push_back(c);
        }
        std::vector<Tn_VerilogNode*> stack;
    } collect;
    for (Tn_Node* node : d.nodes()) {
        Tn_VerilogNode* n = static_cast<Tn_VerilogNode*>(node);
        if (const Tn_VerilogGenerateBlock* b = n ? Tn_VerilogNode::cast<Tn_VerilogGenerateBlock>(n) : nullptr)
            if (b->Generate) collect.stack.push_back(b->Generate.get());
        if (const Tn_VerilogGenerateFor* f = n ? Tn_VerilogNode::cast<Tn_VerilogGenerateFor>(n) : nullptr)
            if (f->GenerateArray) collect.stack.push_back(f->GenerateArray.get());
        if (n && heldAsPart(owners, *n)) collect.stack.push_back(n);
    }
    std::unordered_set<const Tn_VerilogNode*> found;
    while (!collect.stack.empty()) {
        Tn_VerilogNode* n = collect.stack.back();
        collect.stack.pop_back();
        if (found.insert(n).second) n->visitFields(collect);
    }
    return found;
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
        if (skippedUnderSanitizers(d)) continue;
        CaptureSink sink;
        Tn_VpiPtr vpi = compile(d);
        ASSERT_TRUE(vpi) << d.name;
        ASSERT_EQ(vpi->error_count(), 0) << d.name;
        Tn_VerilogDesign* design = dynamic_cast<Tn_VpiBase&>(*vpi).design();
        ASSERT_TRUE(design) << d.name;
        std::unordered_set<const Tn_Node*> owned(design->nodes().begin(), design->nodes().end());

        std::unordered_map<const Tn_VerilogNode*, int32_t> reached;
        size_t outside = 0, transient = 0;
        VpiWalkAnswers answers;
        VpiWalk(*vpi, VpiWalk::Everything).run([&](const Tn_VpiHandlePtr& h, int32_t type) {
            const Tn_VpiNodeHandle* nh = dynamic_cast<const Tn_VpiNodeHandle*>(h.get());
            if (!nh) return true;
            if (dynamic_cast<const Tn_VpiOwnedNodeHandle*>(nh)) {
                ++transient;
                return true;
            }
            const Tn_VerilogNode* n = nh->node();
            if (!owned.count(n)) ++outside;
            return reached.emplace(n, type).second;
        }, &answers);
        EXPECT_EQ(outside, 0u) << d.name;
        // What an object answered, a walk by object types asks.
        EXPECT_EQ(VpiWalk::beyondTyped(answers), std::vector<std::string>{}) << d.name;

        const Owners owners(*design);
        const std::unordered_set<const Tn_VerilogNode*> parts = notObjectTrees(*design, owners);
        std::map<std::string, size_t> missing;
        std::map<int32_t, size_t> expected, found;
        for (const Tn_Node* node : design->nodes()) {
            if (!node) continue;
            const Tn_VerilogNode& n = static_cast<const Tn_VerilogNode&>(*node);
            if (!presented(n) || parts.count(&n)) continue;
            auto it = reached.find(&n);
            if (it == reached.end()) {
                ++missing[n.typeName()];
            } else if (const int32_t t = internalType(n)) {
                ++expected[t];
                ++found[it->second];
            }
        }
        EXPECT_EQ(missing, (std::map<std::string, size_t>{})) << d.name;
        EXPECT_EQ(found, expected) << d.name;
        EXPECT_GT(reached.size(), 0u) << d.name;
    }
}
