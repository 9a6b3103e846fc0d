// The node classes of the design model: class tree, fields, visitor, factory,
// dump, copy and remap, and the library units that own nodes.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>

#include "tests/support/capturesink.h"
#include "tests/support/nodeunit.h"
#include "tests/support/parse.h"
#include "util/tn_ostream.h"
#include "verilog/model/tn_verilogdesign.h"
#include "verilog/model/tn_verilogdesignunit.h"
#include "verilog/model/tn_verilognodemap.h"
#include "verilog/model/tn_verilognodes.h"

namespace {

// One row per node class, read from the included table: its type number, its name without the
// Tn_Verilog prefix, and the name of its base class.
struct TreeRow {
    int type;
    const char* name;
    const char* base;
};
// The persistent fields a class adds on its own, as space-separated label:encoding words in visit
// order.
struct RecordRow {
    int type;
    const char* fields;
};
#include "tests/unit/model/nodetable_data.inc"

// Type numbers the factory cannot create. create returns null for them and isConcreteNodeType is
// false; the tests below skip them wherever a node is needed.
const std::set<int> kAbstract = {0,  1,  2,  3,  4,  5,  9,  15, 16, 21, 25, 28, 33, 34, 37,  38,  39, 43,
                                 45, 53, 56, 66, 70, 71, 72, 73, 84, 85, 93, 98, 109, 119, 120, 123};

using namespace Tn_Verilog;

// Linear search of the class tree by name. It returns -1 when no row has the name, and that is the
// value nodeBaseType is compared against.
int typeNamed(const std::string& name) {
    for (const TreeRow& r : kTree)
        if (name == r.name) return r.type;
    return -1;
}

// NodeUnit supplies a unit and its factory f; every node made through u.f belongs to u.unit's node
// table.
typedef NodeUnit Unit;


}  // namespace

// Each row must agree with the generated metadata: short name, full class name with the Tn_Verilog
// prefix, base type and concreteness. The count must be 132, and both one past the end and -1
// answer "NoNodeType".
TEST(NodeTypes, NumbersNamesAndBasesFollowTheClassTree) {
    ASSERT_EQ(NodeTypeCount, 132);
    for (const TreeRow& r : kTree) {
        SCOPED_TRACE(r.name);
        EXPECT_STREQ(nodeTypeName(r.type), r.name);
        EXPECT_EQ(std::string(nodeClassName(r.type)), std::string("Tn_Verilog") + r.name);
        EXPECT_EQ(nodeBaseType(r.type), typeNamed(r.base));
        EXPECT_EQ(isConcreteNodeType(r.type), kAbstract.count(r.type) == 0);
    }
    EXPECT_STREQ(nodeTypeName(132), "NoNodeType");
    EXPECT_STREQ(nodeTypeName(-1), "NoNodeType");
}

// For each concrete class, isA must be true exactly for the class itself and each ancestor up to
// type 0, and false for the out-of-range values -1 and 132.
TEST(NodeTypes, IsAHoldsExactlyForTheClassAndItsAncestors) {
    Unit u;
    for (const TreeRow& r : kTree) {
        Tn_VerilogNode* n = u.f.create(r.type);
        if (kAbstract.count(r.type)) {
            EXPECT_EQ(n, nullptr) << r.name;
            continue;
        }
        ASSERT_NE(n, nullptr) << r.name;
        EXPECT_EQ(n->nodeType(), r.type);
        std::set<int> ancestors;
        // Indexing kTree by type only works because the rows are in type order. The walk stops at
        // type 0 before asking for that row's base.
        for (int t = r.type;; t = typeNamed(kTree[t].base)) {
            ancestors.insert(t);
            if (t == 0) break;
        }
        for (int t = -1; t <= 132; ++t) EXPECT_EQ(n->isA(t), ancestors.count(t) == 1) << r.name << " isA " << t;
        EXPECT_GT(n->objectSize(), 0u);
    }
    Tn_VerilogNode* c = u.f.createIntegerConst();
    std::vector<int> yes;
    for (int t = 0; t < NodeTypeCount; ++t)
        if (c->isA(t)) yes.push_back(t);
    // The seven numbers are IntegerConst and its six ancestors, and nothing else among the 132
    // types.
    EXPECT_EQ(yes, (std::vector<int>{0, 1, 33, 37, 38, 39, 40}));
}

namespace {

// The persistent fields of a node as label:encoding, in visit order.
class RecordLister : public Tn_VerilogFieldVisitor {
public:
    // Labels with their encodings, persistent fields only, in the order visitFields reports them.
    std::vector<std::string> fields;
    // Child and reference slots both encode as "node". Every 32-bit kind and every enum encodes as
    // "word"; every 64-bit kind and double encode as "double".
    void location(const Tn_FieldInfo& f, Tn_Location&) override { add(f, "location"); }
    void child(const Tn_FieldInfo& f, Tn_VerilogNode*&) override { add(f, "node"); }
    void reference(const Tn_FieldInfo& f, Tn_VerilogNode*&) override { add(f, "node"); }
    void childList(const Tn_FieldInfo& f, Tn_RawNodeList&) override { add(f, "list"); }
    void refList(const Tn_FieldInfo& f, Tn_RawNodeList&) override { add(f, "list"); }
    void childMap(const Tn_FieldInfo& f, Tn_NodeMapBase&) override { add(f, "namedmap"); }
    void indexMap(const Tn_FieldInfo& f, Tn_RawNodeIndexMap&) override { add(f, "indexmap"); }
    void string(const Tn_FieldInfo& f, Tn_Symbol&) override { add(f, "string"); }
    void boolean(const Tn_FieldInfo& f, bool&) override { add(f, "bool"); }
    void int32(const Tn_FieldInfo& f, int32_t&) override { add(f, "word"); }
    void uint32(const Tn_FieldInfo& f, uint32_t&) override { add(f, "word"); }
    void int64(const Tn_FieldInfo& f, int64_t&) override { add(f, "double"); }
    void uint64(const Tn_FieldInfo& f, uint64_t&) override { add(f, "double"); }
    void float64(const Tn_FieldInfo& f, double&) override { add(f, "double"); }
    void enumeration(const Tn_FieldInfo& f, const Tn_EnumInfo&, int32_t&) override { add(f, "word"); }
    void vector(const Tn_FieldInfo& f, Tn_VerilogVector&) override { add(f, "vector"); }

private:
    // Transient fields are still visited but are dropped here, so the list matches what a record
    // would store.
    void add(const Tn_FieldInfo& f, const char* enc) {
        if (f.persistent) fields.push_back(std::string(f.label) + ":" + enc);
    }
};

// Splits text on whitespace, so the table's field strings may be spaced freely.
std::vector<std::string> words(const char* text) {
    std::istringstream in(text);
    std::vector<std::string> r;
    for (std::string w; in >> w;) r.push_back(w);
    return r;
}

}  // namespace

// The expected fields of a class are the own fields of each class on its chain, from type 0 down
// to the class, which makes base-class fields come first in the visit.
TEST(NodeFields, PersistentFieldsMatchTheRecordTableClassByClass) {
    std::map<int, const char*> own;
    for (const RecordRow& r : kRecords) own[r.type] = r.fields;
    Unit u;
    for (const TreeRow& r : kTree) {
        if (kAbstract.count(r.type)) continue;
        SCOPED_TRACE(r.name);
        std::vector<int> chain;
        for (int t = r.type;; t = typeNamed(kTree[t].base)) {
            // Inserting at the front makes the chain run root first.
            chain.insert(chain.begin(), t);
            if (t == 0) break;
        }
        std::vector<std::string> expected;
        // Classes without a row add no fields of their own.
        for (int t : chain)
            if (own.count(t))
                for (const std::string& w : words(own[t])) expected.push_back(w);
        RecordLister lister;
        u.f.create(r.type)->visitFields(lister);
        // Checked first so that the indexed comparisons below stay in range.
        ASSERT_EQ(lister.fields.size(), expected.size());
        for (size_t i = 0; i < expected.size(); ++i) {
            // The second location of modules and UDPs may carry any label.
            if (expected[i] == "(second-location):location")
                EXPECT_EQ(lister.fields[i].substr(lister.fields[i].find(':')), ":location");
            else
                EXPECT_EQ(lister.fields[i], expected[i]) << "field " << i;
        }
    }
}

// CmdLineParamAssignmentFlag is set, yet it does not appear: it is a transient field, so only the
// four persistent fields are listed.
TEST(NodeFields, TransientFieldsStayOutOfTheRecord) {
    Unit u;
    RecordLister lister;
    Tn_VerilogParamAssignment* p = u.f.createParamAssignment();
    p->CmdLineParamAssignmentFlag = true;
    p->visitFields(lister);
    EXPECT_EQ(lister.fields, (std::vector<std::string>{"Location:location", "Name:string", "Value:node",
                                                       "NamedParamAssignmentFlag:bool"}));
}

namespace {

// Overrides only visitExpression, so every node whose accept dispatches up to the Expression hook
// records its type once.
class ExpressionCounter : public Tn_VerilogVisitor {
public:
    std::vector<int> seen;
    void visitExpression(Tn_VerilogExpression* n) override { seen.push_back(n->nodeType()); }
};

// Overrides nothing, so every visit ends in the default hooks.
class Silent : public Tn_VerilogVisitor {};

}  // namespace

// The test assumes the Expression subtree covers type numbers 37 to 64. Each concrete one of them
// must land in visitExpression, and in type order because the nodes are made in type order.
TEST(Visitor, OverridingExpressionReceivesEveryExpressionClass) {
    Unit u;
    ExpressionCounter v;
    for (int t = 0; t < NodeTypeCount; ++t)
        if (Tn_VerilogNode* n = u.f.create(t)) n->accept(v);
    std::vector<int> expected;
    for (int t = 37; t <= 64; ++t)
        if (!kAbstract.count(t)) expected.push_back(t);
    EXPECT_EQ(v.seen, expected);
    // The abstract classes' defaults lead there too.
    v.seen.clear();
    Tn_VerilogBinaryOp* b = u.f.createBinaryOp();
    // Calling the intermediate hooks directly must still reach visitExpression; the
    // event-expression and statement hooks must not, giving exactly BinaryOp then SimpleName.
    v.visitOperation(b);
    v.visitOperand(u.f.createSimpleName());
    v.visitEventExpression(b);  // above Expression: not seen
    v.visitStatement(u.f.createNullStatement());
    EXPECT_EQ(v.seen, (std::vector<int>{BinaryOp, SimpleName}));
}

// Silent's pass over every concrete class checks that the default hooks accept each of them.
// traverse must visit only b's direct children, attributes first, and never b itself.
TEST(Visitor, OverridingNothingVisitsNothingAndTraverseVisitsChildrenOnly) {
    Unit u;
    Silent silent;
    for (int t = 0; t < NodeTypeCount; ++t)
        if (Tn_VerilogNode* n = u.f.create(t)) n->accept(silent);

    // visitNode is the most general hook, so every child reaches it whatever its class.
    struct Recorder : Tn_VerilogVisitor {
        std::vector<Tn_VerilogNode*> seen;
        void visitNode(Tn_VerilogNode* n) override { seen.push_back(n); }
    } rec;
    Tn_VerilogBinaryOp* b = u.f.createBinaryOp();
    b->setAttributes(u.f.createAttributes());
    b->LOperand = u.f.createIntegerConst();
    b->ROperand = u.f.createRealConst();
    b->traverse(rec);
    EXPECT_EQ(rec.seen, (std::vector<Tn_VerilogNode*>{b->Attributes(), b->LOperand, b->ROperand}));
}

// The trailing numbers are creation order, which the dump prints as each node's id after "=".
TEST(NodeDump, SmallTreePrintsInTheDumpFormat) {
    Unit u;
    const Tn_Location at(Tn_Symbol("a.v"), 3);
    Tn_VerilogModule* m = u.f.createModule(at);              // 0
    Tn_VerilogContAssign* ca = u.f.createContAssign(at);     // 1
    Tn_VerilogSimpleName* y = u.f.createSimpleName(at);      // 2
    Tn_VerilogBinaryOp* add = u.f.createBinaryOp(at);        // 3
    Tn_VerilogIntegerConst* one = u.f.createIntegerConst();  // 4
    Tn_VerilogUnaryOp* neg = u.f.createUnaryOp(Tn_Location(Tn_Symbol("b.v"), 0));  // 5
    Tn_VerilogRealConst* half = u.f.createRealConst();       // 6
    Tn_VerilogAttributes* attrs = u.f.createAttributes();    // 7
    Tn_VerilogAttribute* keep = u.f.createAttribute();       // 8
    m->Name = "top";
    ca->Target = y;
    ca->Source = add;
    ca->setAttributes(attrs);
    attrs->Attribute.push_back(keep);
    keep->Name = "keep";
    keep->OnDefinitionFlag = true;
    y->Name = "y";
    y->Scope = m;
    add->OpType = Addition;
    add->LOperand = one;
    add->ROperand = neg;
    one->Value = -7;
    // 42 is not a named UnaryOpType value, and the dump prints it as NoUnaryOpType.
    neg->OpType = static_cast<UnaryOpType>(42);
    neg->Operand = half;
    half->Value = 0.5;
    // Children print as nested blocks and null ones as nil. Scope is printed only as the
    // referenced node's id ("= 0"), with no block, so a reference is never expanded twice.
    EXPECT_EQ(dumpOf(ca, "ContAssign"),
              "ContAssign:Tn_VerilogContAssign = 1 {\n"
              "  Location = a.v:3\n"
              "  Attributes:Tn_VerilogAttributes = 7 {\n"
              "    Location = :0\n"
              "    Attribute:Tn_VerilogAttribute = 8 {\n"
              "      Location = :0\n"
              "      OnDefinitionFlag:bool = true\n"
              "      Name:Port_String = \"keep\"\n"
              "      Expr:Tn_VerilogExpression = nil\n"
              "    }\n"
              "  }\n"
              "  DriveStrength:Tn_VerilogDriveStrength = nil\n"
              "  Delay:Tn_VerilogDelay = nil\n"
              "  Target:Tn_VerilogSimpleName = 2 {\n"
              "    Location = a.v:3\n"
              "    Attributes:Tn_VerilogAttributes = nil\n"
              "    Name:Port_String = \"y\"\n"
              "    Scope:Tn_VerilogModule = 0\n"
              "  }\n"
              "  Source:Tn_VerilogBinaryOp = 3 {\n"
              "    Location = a.v:3\n"
              "    Attributes:Tn_VerilogAttributes = nil\n"
              "    OpType:Tn_Verilog::BinaryOpType = Addition\n"
              "    LOperand:Tn_VerilogIntegerConst = 4 {\n"
              "      Location = :0\n"
              "      Attributes:Tn_VerilogAttributes = nil\n"
              "      Value:Port::INT32 = -7\n"
              "    }\n"
              "    ROperand:Tn_VerilogUnaryOp = 5 {\n"
              "      Location = b.v:0\n"
              "      Attributes:Tn_VerilogAttributes = nil\n"
              "      OpType:Tn_Verilog::UnaryOpType = NoUnaryOpType\n"
              "      Operand:Tn_VerilogRealConst = 6 {\n"
              "        Location = :0\n"
              "        Attributes:Tn_VerilogAttributes = nil\n"
              "        Value:Port::FLOAT64 = 0.5\n"
              "      }\n"
              "    }\n"
              "  }\n"
              "}\n");
}

// Keys 5 and -1 go into the index map in that order. The generates get ids 2 and 3 (p is 0, ga is
// 1), and the dump must list 3 (key -1) before 2 (key 5), that is, in key order rather than
// insertion order.
TEST(NodeDump, ListsMapsAndReferencesPrintPerEntry) {
    Unit u;
    Tn_VerilogPort* p = u.f.createPort();
    p->Name = "a";
    p->Index = 2;
    p->Direction = OutputPort;
    p->NamedPortConnectionFlag = true;
    Tn_VerilogGenerateArray* ga = u.f.createGenerateArray();
    ga->Generate.insert(5, u.f.createGenerate());
    ga->Generate.insert(-1, u.f.createGenerate());
    const std::string port = dumpOf(p, "Port");
    EXPECT_NE(port.find("\n  Index:Port::INT32 = 2\n  Direction:Tn_Verilog::PortDirectionType = OutputPort\n"
                        "  HiConn:Tn_VerilogExpression = nil\n  LoConn:Tn_VerilogExpression = nil\n"
                        "  NamedPortConnectionFlag:bool = true\n}\n"),
              std::string::npos)
        << port;
    const std::string arr = dumpOf(ga, "GenerateArray");
    // Elements in index order, each under the map's label.
    EXPECT_NE(arr.find("  Generate:Tn_VerilogGenerate = 3 {"), std::string::npos);
    EXPECT_LT(arr.find("Generate:Tn_VerilogGenerate = 3"), arr.find("Generate:Tn_VerilogGenerate = 2"));
}

// A line of 0 leaves out the line, an empty file name leaves out the file, a default location
// gives empty text, and so does a node made without a location.
TEST(Location, TextFormsAndEmptyLocation) {
    EXPECT_EQ(Tn_Location(Tn_Symbol("a.v"), 12).text().str(), "\"a.v\" line 12 ");
    EXPECT_EQ(Tn_Location(Tn_Symbol("a.v"), 0).text().str(), "\"a.v\" ");
    EXPECT_EQ(Tn_Location(Tn_Symbol(""), 4).text().str(), "line 4 ");
    EXPECT_EQ(Tn_Location().text().str(), "");
    Unit u;
    EXPECT_EQ(u.f.createNullOp()->locationText().str(), "");
}

// Cloning m into dst copies m's subtree. References to nodes inside the subtree must point at
// their copies, while references to nodes outside it, like outside, stay as they are.
TEST(NodeCopy, CloneRemapsInternalReferencesAndKeepsExternalOnes) {
    Unit src, dst;
    Tn_VerilogModule* outside = src.f.createModule();
    Tn_VerilogModule* m = src.f.createModule();
    Tn_VerilogFunction* fn = src.f.createFunction();
    fn->Name = "f";
    fn->Parent = m;
    m->Function.push_back(fn);
    // One Reg reached through two TypeDef references; the copy must also have a single shared one.
    Tn_VerilogReg* shared = src.f.createReg();  // one type definition for two objects
    Tn_VerilogScalarVar* a = src.f.createScalarVar();
    Tn_VerilogScalarVar* b = src.f.createScalarVar();
    a->Name = "a";
    b->Name = "b";
    a->TypeDef = shared;
    b->TypeDef = shared;
    m->Variable.insert(a->Name, a);
    m->Variable.insert(b->Name, b);
    Tn_VerilogSimpleName* inside = src.f.createSimpleName();
    inside->Scope = m;
    Tn_VerilogSimpleName* out = src.f.createSimpleName();
    out->Scope = outside;
    Tn_VerilogContAssign* ca = src.f.createContAssign();
    ca->Target = inside;
    ca->Source = out;
    m->ContAssign.push_back(ca);
    // Counts all of src's nodes, outside included, which is why dst is expected to hold one fewer.
    const size_t before = src.unit.nodes().size();

    Tn_VerilogModule* copy = static_cast<Tn_VerilogModule*>(m->clone(dst.f));
    EXPECT_EQ(src.unit.nodes().size(), before);  // the source unit is untouched
    ASSERT_NE(copy, m);
    ASSERT_EQ(copy->Function.size(), 1u);
    EXPECT_NE(copy->Function[0], fn);
    EXPECT_EQ(copy->Function[0]->Parent.get(), copy);  // internal reference follows the copy
    Tn_VerilogContAssign* cca = copy->ContAssign[0];
    EXPECT_EQ(static_cast<Tn_VerilogSimpleName*>(cca->Target.get())->Scope.get(), copy);
    EXPECT_EQ(static_cast<Tn_VerilogSimpleName*>(cca->Source.get())->Scope.get(), outside);  // external kept
    Tn_VerilogVariable* ca2 = copy->Variable.find(Tn_Symbol("a"));
    Tn_VerilogVariable* cb2 = copy->Variable.find(Tn_Symbol("b"));
    ASSERT_TRUE(ca2 && cb2);
    EXPECT_NE(ca2->TypeDef.get(), shared);
    EXPECT_EQ(ca2->TypeDef.get(), cb2->TypeDef.get());  // sharing survives the copy
    // Every copied node belongs to the target unit, ids dense.
    EXPECT_EQ(dst.unit.nodes().size(), before - 1);  // all but the outside module
    // Copies are numbered 0 to n-1 in the target's table, with no gaps.
    for (size_t i = 0; i < dst.unit.nodes().size(); ++i) EXPECT_EQ(dst.unit.nodes().at(i)->id(), i);
    // The static clone accepts null and returns null without touching the factory.
    EXPECT_EQ(Tn_VerilogNode::clone(nullptr, dst.f), nullptr);
}

// Cloning within the same unit copies string, enum and location values as they are.
TEST(NodeCopy, ValuesAreCopiedMemberwise) {
    Unit u;
    Tn_VerilogTableEntry* t = u.f.createTableEntry(Tn_Location(Tn_Symbol("u.v"), 9));
    t->TableRow = "0 1 : 1";
    t->RowType = LevelRow;
    Tn_VerilogTableEntry* c = static_cast<Tn_VerilogTableEntry*>(t->clone(u.f));
    EXPECT_EQ(c->TableRow.str().str(), "0 1 : 1");
    EXPECT_EQ(static_cast<TableRowType>(c->RowType), LevelRow);
    EXPECT_EQ(c->location().line(), 9);
    // Everything after the first line must match; the first line carries the node id, which
    // differs between original and clone.
    EXPECT_EQ(dumpOf(c, "X").substr(dumpOf(c, "X").find('\n')), dumpOf(t, "X").substr(dumpOf(t, "X").find('\n')));
}

// Lists and named maps of nodes: a member-wise copy of a node owns copies
// of its lists and maps, which change independently of the original.
TEST(NodeFields, ListsAndMapsCopyDeeplyAndStaySmallWhileEmpty) {
    // An empty list takes one pointer's worth of space, which is why lists stay small while empty.
    Unit u;
    EXPECT_EQ(sizeof(Tn_RawNodeList), sizeof(void*));
    Tn_VerilogModule* m = u.f.createModule();
    std::vector<Tn_VerilogNode*> made;
    for (int i = 0; i < 100; ++i) {
        Tn_VerilogScalarVar* v = u.f.createScalarVar();
        v->Name = Tn_Symbol(("v" + std::to_string(i)).c_str());
        m->Variable.insert(v->Name, v);
        Tn_VerilogContAssign* a = u.f.createContAssign();
        m->ContAssign.push_back(a);
        made.push_back(a);
    }
    // copyOf is a member-wise copy: the copy's list and map hold the same nodes as m (compare
    // made[i]), but they are separate containers, so growing m's list and map afterwards leaves c
    // at 100 entries each.
    Tn_VerilogModule* c = static_cast<Tn_VerilogModule*>(u.f.copyOf(*m));
    m->ContAssign.push_back(u.f.createContAssign());
    m->Variable.insert(Tn_Symbol("extra"), u.f.createScalarVar());
    ASSERT_EQ(c->ContAssign.size(), 100u);
    EXPECT_EQ(m->ContAssign.size(), 101u);
    for (size_t i = 0; i < 100; ++i) EXPECT_EQ(c->ContAssign[i], made[i]);
    EXPECT_EQ(c->Variable.size(), 100u);
    EXPECT_NE(c->Variable.find(Tn_Symbol("v42")), nullptr);
    EXPECT_EQ(c->Variable.find(Tn_Symbol("extra")), nullptr);
    EXPECT_NE(m->Variable.find(Tn_Symbol("extra")), nullptr);
    Tn_RawNodeList other;
    // swap moves the whole list out through raw(), leaving c's list empty; clear then leaves begin
    // equal to end.
    other.swap(c->ContAssign.raw());
    EXPECT_TRUE(c->ContAssign.empty());
    EXPECT_EQ(other.size(), 100u);
    other.clear();
    EXPECT_EQ(other.begin(), other.end());
}

// A name map keeps entries in first-insertion order. Inserting a key again replaces its node in
// place and keeps the size.
TEST(NodeFields, NameMapsKeepInsertionOrderAndReplaceInPlaceAtAnySize) {
    Unit u;
    Tn_VerilogModule* m = u.f.createModule();
    // Sizes on both sides of the linear search and of each index growth.
    const int kNames = 20000;
    std::vector<Tn_VerilogVariable*> first;
    for (int i = 0; i < kNames; ++i) {
        first.push_back(u.f.createScalarVar());
        m->Variable.insert(Tn_Symbol(("n" + std::to_string(i)).c_str()), first.back());
        // The replacement is tried at several sizes, so it is checked with whatever lookup
        // structure the map uses at each size.
        if (i == 5 || i == 7 || i == 8 || i == 100 || i == kNames - 1) {
            // Replacing keeps the size and the position.
            Tn_VerilogScalarVar* again = u.f.createScalarVar();
            // "n3" was inserted at i = 3, so the size stays i + 1 and entry 3 now holds again.
            m->Variable.insert(Tn_Symbol("n3"), again);
            EXPECT_EQ(m->Variable.size(), static_cast<size_t>(i + 1));
            EXPECT_EQ(m->Variable.entries()[3].node, again);
            first[3] = again;
        }
    }
    ASSERT_EQ(m->Variable.size(), static_cast<size_t>(kNames));
    for (int i = 0; i < kNames; ++i) {
        EXPECT_EQ(m->Variable.entries()[i].key, Tn_Symbol(("n" + std::to_string(i)).c_str()));
        ASSERT_EQ(m->Variable.find(Tn_Symbol(("n" + std::to_string(i)).c_str())), first[i]);
    }
    // Keys run n0 to n19999, so n20000 was never added; an empty symbol is not a key either.
    EXPECT_EQ(m->Variable.find(Tn_Symbol("n20000")), nullptr);
    EXPECT_EQ(m->Variable.find(Tn_Symbol()), nullptr);
    // Insertions in a row with no read between them (a new key twice, old
    // keys again): each key keeps its first position and its last node.
    Tn_VerilogScalarVar* n10 = u.f.createScalarVar();
    Tn_VerilogScalarVar* fresh1 = u.f.createScalarVar();
    Tn_VerilogScalarVar* fresh2 = u.f.createScalarVar();
    Tn_VerilogScalarVar* n5 = u.f.createScalarVar();
    // Of these five insertions only "fresh" is a new key, so the size grows by one. Later
    // insertions of a key win: n10 ends as n10, fresh as fresh2, and fresh sits at the end.
    m->Variable.insert(Tn_Symbol("n10"), u.f.createScalarVar());
    m->Variable.insert(Tn_Symbol("fresh"), fresh1);
    m->Variable.insert(Tn_Symbol("n10"), n10);
    m->Variable.insert(Tn_Symbol("fresh"), fresh2);
    m->Variable.insert(Tn_Symbol("n5"), n5);
    EXPECT_EQ(m->Variable.find(Tn_Symbol("fresh")), fresh2);
    ASSERT_EQ(m->Variable.size(), static_cast<size_t>(kNames + 1));
    EXPECT_EQ(m->Variable.entries()[10].node, n10);
    EXPECT_EQ(m->Variable.entries()[5].node, n5);
    EXPECT_EQ(m->Variable.entries().back().key, Tn_Symbol("fresh"));
    EXPECT_EQ(m->Variable.entries().back().node, fresh2);
    first[5] = n5;
    first[10] = n10;
    // Checked only through entries(), which must already show the new key without any find in
    // between.
    m->Variable.insert(Tn_Symbol("last"), fresh1);  // read through entries() only
    EXPECT_EQ(m->Variable.entries().size(), static_cast<size_t>(kNames + 2));
    // A copy answers alone; clearing forgets every name.
    Tn_NodeMap<Tn_VerilogVariable> copy = m->Variable;
    m->Variable.clear();
    EXPECT_EQ(m->Variable.find(Tn_Symbol("n42")), nullptr);
    EXPECT_EQ(copy.find(Tn_Symbol("n42")), first[42]);
    // After clear, names insert from scratch: n0 to n9 are found again and n10 is gone.
    for (int i = 0; i < 10; ++i) m->Variable.insert(Tn_Symbol(("n" + std::to_string(i)).c_str()), first[i]);
    EXPECT_EQ(m->Variable.size(), 10u);
    EXPECT_EQ(m->Variable.find(Tn_Symbol("n9")), first[9]);
    EXPECT_EQ(m->Variable.find(Tn_Symbol("n10")), nullptr);
}

// Lookups in declaration lists: short ones are scanned, long ones indexed;
// both give the first element of a name, and an index follows its list as
// it grows after the first lookup.
TEST(ScopeLookup, LongAndShortListsFindTheFirstOfEachNameAsTheyGrow) {
    // Sizes range from a handful to thousands, so the lookup runs on both the scanned and the
    // indexed path.
    for (int count : {5, 16, 17, 3000}) {
        Unit u;
        Tn_VerilogModule* m = u.f.createModule();
        std::vector<Tn_VerilogInput*> ports;
        std::vector<Tn_VerilogModuleInstance*> instances;
        for (int i = 0; i < count; ++i) {
            ports.push_back(u.f.createInput());
            ports.back()->Name = Tn_Symbol(("p" + std::to_string(i)).c_str());
            m->IODeclaration.push_back(ports.back());
            instances.push_back(u.f.createModuleInstance());
            instances.back()->Name = Tn_Symbol(("u" + std::to_string(i)).c_str());
            m->ModuleInstance.push_back(instances.back());
        }
        // The null element is skipped by lookups rather than read.
        m->IODeclaration.push_back(nullptr);  // a hole is skipped
        Tn_VerilogInput* twin = u.f.createInput();
        twin->Name = Tn_Symbol("p0");
        // A second p0 added last must not shadow the first: findDeclaration returns ports[0].
        m->IODeclaration.push_back(twin);
        const std::string at = std::to_string(count) + " ports";
        EXPECT_EQ(m->findDeclaration(Tn_Symbol("p0")), ports[0]) << at;
        EXPECT_EQ(m->findDeclaration(Tn_Symbol(("p" + std::to_string(count - 1)).c_str())), ports.back()) << at;
        // findDeclaration also searches the module-instance list, not only the port declarations.
        EXPECT_EQ(m->findDeclaration(Tn_Symbol(("u" + std::to_string(count / 2)).c_str())), instances[count / 2]) << at;
        // findScope returns instances but not ports, so "p0" gives null.
        EXPECT_EQ(m->findScope(Tn_Symbol("u0")), instances[0]) << at;
        EXPECT_EQ(m->findScope(Tn_Symbol("p0")), nullptr) << at;
        EXPECT_EQ(m->findDeclaration(Tn_Symbol("q")), nullptr) << at;
        EXPECT_EQ(m->findDeclaration(Tn_Symbol("")), nullptr) << at;
        // Declarations added after the first lookups are found too.
        for (int i = count; i < count + 40; ++i) {
            Tn_VerilogInput* p = u.f.createInput();
            p->Name = Tn_Symbol(("p" + std::to_string(i)).c_str());
            m->IODeclaration.push_back(p);
            // Each port pushed after earlier lookups must be found at once, so any index built
            // earlier has to follow the list.
            EXPECT_EQ(m->findDeclaration(p->Name), p) << at << ", added " << i;
        }
        EXPECT_EQ(m->findDeclaration(Tn_Symbol("p0")), ports[0]) << at;
    }
}

// Starts with 100 buckets and grows as 500 pairs go in, so there are at least as many buckets as
// entries. The nodes of a and b share ids, so the map must tell keys apart by node, not by id.
TEST(NodeMap, GrowsAndComparesNodesNotIds) {
    Unit a, b;
    Tn_VerilogNodeMap map;
    EXPECT_EQ(map.bucketCount(), 100u);
    std::vector<Tn_VerilogNode*> olds, news;
    for (int i = 0; i < 250; ++i) {
        olds.push_back(a.f.createNullOp());
        olds.push_back(b.f.createNullOp());  // same ids as a's nodes
        news.push_back(a.f.createNullStatement());
        news.push_back(b.f.createNullStatement());
    }
    for (size_t i = 0; i < olds.size(); ++i) map.add(olds[i], news[i]);
    EXPECT_GE(map.bucketCount(), map.size());
    for (size_t i = 0; i < olds.size(); ++i) EXPECT_EQ(map.find(olds[i]), news[i]);
    // A node that is only a value is not a key, and null finds nothing.
    EXPECT_EQ(map.find(news[0]), nullptr);
    EXPECT_EQ(map.find(nullptr), nullptr);
}

// Destroying ids 1 and 4 leaves null entries and id 99 is out of range and ignored. Compaction
// keeps survivors in order and renumbers them: old ids 0, 2, 3, 5 become 0 to 3.
TEST(NodeTable, CompactionRenumbersDensely) {
    Unit u;
    std::vector<Tn_VerilogNode*> n;
    for (int i = 0; i < 6; ++i) n.push_back(u.f.createNullOp());
    u.unit.nodes().destroy(1);
    u.unit.nodes().destroy(4);
    u.unit.nodes().destroy(99);  // out of range: nothing
    EXPECT_EQ(u.unit.nodes().at(1), nullptr);
    u.unit.nodes().compact();
    ASSERT_EQ(u.unit.nodes().size(), 4u);
    const std::vector<Tn_VerilogNode*> kept{n[0], n[2], n[3], n[5]};
    for (uint32_t i = 0; i < 4; ++i) {
        EXPECT_EQ(u.unit.nodes().at(i), kept[i]);
        EXPECT_EQ(kept[i]->id(), i);
    }
}

namespace {

// The table holds exactly these nodes (null for destroyed ones), each at
// its id, by at() and in iteration.
void expectTable(const Tn_NodeTable& t, const std::vector<Tn_VerilogNode*>& nodes) {
    // Besides at(), iteration must yield the same sequence, nulls for destroyed entries included.
    ASSERT_EQ(t.size(), nodes.size());
    for (uint32_t i = 0; i < nodes.size(); ++i) {
        ASSERT_EQ(t.at(i), nodes[i]) << i;
        if (nodes[i]) {
            ASSERT_EQ(nodes[i]->id(), i);
        }
    }
    EXPECT_EQ(std::vector<Tn_Node*>(t.begin(), t.end()), std::vector<Tn_Node*>(nodes.begin(), nodes.end()));
}

}  // namespace

// Ids index blocks of 64 entries; every way a table grows or shrinks must
// keep each node at its id across block boundaries.
TEST(NodeTable, EntriesStayAtTheirIdsAcrossSegments) {
    // The entry one past the last must read as null.
    auto expectDense = [](const Tn_NodeTable& t, const std::vector<Tn_VerilogNode*>& nodes) {
        for (Tn_VerilogNode* n : nodes) ASSERT_NE(n, nullptr);
        expectTable(t, nodes);
        EXPECT_EQ(t.at(static_cast<uint32_t>(nodes.size())), nullptr);
    };
    // Growing one by one, through block ends.
    Unit grown;
    std::vector<Tn_VerilogNode*> a;
    // 5000 nodes fill 78 whole blocks of 64 and part of a 79th.
    for (int i = 0; i < 5000; ++i) a.push_back(grown.f.createNullOp());
    expectDense(grown.unit.nodes(), a);
    // Trimmed, then grown again: the cut block grows back.
    grown.unit.nodes().trim();
    expectDense(grown.unit.nodes(), a);
    for (int i = 0; i < 3000; ++i) a.push_back(grown.f.createNullOp());
    expectDense(grown.unit.nodes(), a);
    // Swept to fewer blocks, then grown past where it was.
    std::vector<Tn_VerilogNode*> kept;
    for (size_t i = 0; i < a.size(); ++i)
        if (i % 7 == 0) kept.push_back(a[i]);
    // Of the 8000 nodes, those with id divisible by 7 survive (0, 7, …, 7994), which is 1143
    // nodes, renumbered 0 to 1142 in order.
    grown.unit.nodes().sweep([&](const Tn_Node* n) { return n->id() % 7 == 0; });
    expectDense(grown.unit.nodes(), kept);
    for (int i = 0; i < 9000; ++i) kept.push_back(grown.f.createNullOp());
    expectDense(grown.unit.nodes(), kept);
    // Reserved exactly (as a reader does), at and around block ends.
    for (size_t n : {size_t(1), size_t(63), size_t(64), size_t(65), size_t(128), size_t(1000)}) {
        Unit r;
        r.unit.nodes().reserve(n);
        std::vector<Tn_VerilogNode*> b;
        for (size_t i = 0; i < n + 40; ++i) b.push_back(r.f.createNullOp());
        expectDense(r.unit.nodes(), b);
    }
    // Everything swept: the table starts again from nothing.
    grown.unit.nodes().sweep([](const Tn_Node*) { return false; });
    EXPECT_EQ(grown.unit.nodes().size(), 0u);
    EXPECT_EQ(grown.unit.nodes().begin(), grown.unit.nodes().end());
    std::vector<Tn_VerilogNode*> c{grown.f.createNullOp()};
    expectDense(grown.unit.nodes(), c);
}

// A node outside the pool's range (as once the range is full) turns its
// block to pointers, which keeps every node at its id through every way the
// table changes afterwards.
// While one lives, nodes are made outside the pool's range.
struct Far {
    // The destructor always switches the flag off, even when an assertion returns from the test
    // early, so later tests get ordinary nodes.
    explicit Far(bool on) { Tn_Node::makeFarNodesForTest(on); }
    ~Far() { Tn_Node::makeFarNodesForTest(false); }
};

TEST(NodeTable, NodesOutsideThePoolKeepTheirIds) {
    Unit u;
    std::vector<Tn_VerilogNode*> all;
    for (int round = 0; round < 6; ++round) {
        // Odd rounds make far nodes, so ids 0–49 are near, 50–99 far, and so on, alternating every
        // 50.
        Far far(round % 2 == 1);
        for (int i = 0; i < 50; ++i) all.push_back(u.f.createNullOp());
    }
#if TARN_NODE_POOL
    // A near node packs to a number that unpacks back to it; a far node packs to kFar.
    EXPECT_NE(Tn_Node::pack(all[0]), Tn_Node::kFar);
    EXPECT_EQ(Tn_Node::unpack(Tn_Node::pack(all[0])), all[0]);
    EXPECT_EQ(Tn_Node::pack(all[50]), Tn_Node::kFar);
#endif
    // Null always packs to 0.
    EXPECT_EQ(Tn_Node::pack(nullptr), 0u);
    auto expect = [&](const std::vector<Tn_VerilogNode*>& nodes) { expectTable(u.unit.nodes(), nodes); };
    expect(all);
    // Destroyed near and far nodes leave null entries.
    u.unit.nodes().destroy(10);
    // Id 10 is a near node and id 60 a far one.
    u.unit.nodes().destroy(60);
    all[10] = all[60] = nullptr;
    expect(all);
    // Swept: far nodes move to lower ids, across near ones.
    std::vector<Tn_VerilogNode*> kept;
    for (size_t i = 0; i < all.size(); ++i)
        if (all[i] && i % 3 != 0) kept.push_back(all[i]);
    // The predicate sees the ids from before the sweep, which still equal the indexes into all.
    u.unit.nodes().sweep([](const Tn_Node* n) { return n->id() % 3 != 0; });
    expect(kept);
    {
        // Far nodes made after a sweep, then a near one, must still land at the next ids.
        Far far(true);
        for (int i = 0; i < 20; ++i) kept.push_back(u.f.createNullOp());
    }
    kept.push_back(u.f.createNullOp());
    expect(kept);
    u.unit.nodes().sweep([](const Tn_Node*) { return false; });
    expect({});
}

// A block keeps nodes made near its first one as small steps. A node from
// far away (here a slot freed more than 256 KB off, which the pool hands out
// next) turns the block into pointers; the blocks before and after keep
// their steps, and every node stays at its id through destroy and sweep.
TEST(NodeTable, AFarNodeTurnsOnlyItsBlockIntoPointers) {
    // The nodes of other are made only to move the pool to a state where u's nodes lie next to
    // each other.
    Unit u, other;
    std::vector<Tn_VerilogNode*> all;
#if TARN_NODE_POOL
    // Slots other tests freed first: then nodes follow one another.
    for (int run = 0; run < 64;) {
        // Pairs are made until 64 in a row sit back to back, with the second number one node size
        // (in 8-byte units) past the first; the pool is then handing out fresh adjacent slots.
        const uint32_t a = Tn_Node::pack(other.f.createNullOp()), b = Tn_Node::pack(other.f.createNullOp());
        run = b == a + sizeof(Tn_VerilogNullOp) / 8 ? run + 1 : 0;
    }
#endif
    // 70 nodes: block 0 is full with ids 0–63 and block 1 holds ids 64–69.
    for (int i = 0; i < 70; ++i) all.push_back(u.f.createNullOp());
#if TARN_NODE_POOL
    EXPECT_EQ(u.unit.nodes().pointerBlocksForTest(), 0u);
    EXPECT_EQ(u.unit.nodes().stepBlocksForTest(), 2u);
    // A node of the other unit far past the second block's first node.
    const uint32_t first = Tn_Node::pack(all[64]);
    Tn_VerilogNode* far = nullptr;
    // The loop looks for a near node of other more than 40000 units past first; at 8 bytes a unit
    // that is over 320000 bytes, beyond the 256 KB the comment above gives.
    while (!far) {
        Tn_VerilogNode* n = other.f.createNullOp();
        const uint32_t p = Tn_Node::pack(n);
        if (p != Tn_Node::kFar && p > first && p - first > 40000) far = n;
    }
    // Freeing that slot makes it the next one the pool hands out, so u's next node, id 70, lands
    // there.
    other.unit.nodes().destroy(far->id());
    all.push_back(u.f.createNullOp());
    EXPECT_EQ(Tn_Node::pack(all.back()) - first > 40000, true);
    // Only block 1 turns to pointers; block 0 keeps its steps.
    EXPECT_EQ(u.unit.nodes().pointerBlocksForTest(), 1u);
    EXPECT_EQ(u.unit.nodes().stepBlocksForTest(), 1u);
#endif
    // Ids 71–170 fill block 1 up to 127 and start block 2 at 128, which begins again from steps.
    // Without the pool all three blocks hold pointers.
    for (int i = 0; i < 100; ++i) all.push_back(u.f.createNullOp());
#if TARN_NODE_POOL
    EXPECT_EQ(u.unit.nodes().pointerBlocksForTest(), 1u);
    EXPECT_EQ(u.unit.nodes().stepBlocksForTest(), 2u);
#else
    EXPECT_EQ(u.unit.nodes().pointerBlocksForTest(), 3u);
#endif
    auto expect = [&](const std::vector<Tn_VerilogNode*>& nodes) { expectTable(u.unit.nodes(), nodes); };
    expect(all);
    // These ids are both ends of block 0, the first of block 1, the far node (70) and one in block
    // 2.
    for (uint32_t id : {0u, 63u, 64u, 70u, 169u}) {
        u.unit.nodes().destroy(id);
        all[id] = nullptr;
    }
    expect(all);
    // Trimmed and swept: nodes move down into other blocks, in both kinds.
    u.unit.nodes().trim();
    std::vector<Tn_VerilogNode*> kept;
    for (size_t i = 0; i < all.size(); ++i)
        if (all[i] && i % 2 == 1) kept.push_back(all[i]);
    u.unit.nodes().sweep([](const Tn_Node* n) { return n->id() % 2 == 1; });
    expect(kept);
    for (int i = 0; i < 10; ++i) kept.push_back(u.f.createNullOp());
    expect(kept);
}

// A node field names its node in 32 bits wherever the node lies: near and
// far nodes in near and far holders read back and survive a deep copy; a
// destroyed far node's number goes to the next far node that needs one.
TEST(NodeFields, HoldNodesInsideAndOutsideThePool) {
    // Node fields that mix holders and targets inside and outside the pool.
    Unit u;
    Tn_VerilogBinaryOp* nearOp = u.f.createBinaryOp();
    Tn_VerilogIntegerConst* nearConst = u.f.createIntegerConst();
    Tn_VerilogBinaryOp* farOp;
    Tn_VerilogSimpleName* farName;
    Tn_VerilogModule* farModule;
    {
        Far far(true);
        farOp = u.f.createBinaryOp();
        farName = u.f.createSimpleName();
        farModule = u.f.createModule();
    }
    nearOp->LOperand = farName;
    nearOp->ROperand = farOp;
    farOp->LOperand = nearConst;
    farName->Scope = farModule;
    farName->Name = "w";
    nearConst->Value = 7;
#if TARN_NODE_POOL
    // Far nodes are named with kFarBit set and near nodes without it, and deref turns a number
    // back into its node.
    EXPECT_NE(Tn_Node::ref(farName) & Tn_Node::kFarBit, 0u);
    EXPECT_EQ(Tn_Node::ref(nearConst) & Tn_Node::kFarBit, 0u);
    EXPECT_EQ(Tn_Node::deref(Tn_Node::ref(farName)), farName);
    EXPECT_EQ(Tn_Node::ref(farName), Tn_Node::ref(farName));  // one number per node
    EXPECT_EQ(Tn_Node::deref(0), nullptr);
#endif
    EXPECT_EQ(nearOp->LOperand.get(), farName);
    EXPECT_EQ(nearOp->ROperand.get(), farOp);
    EXPECT_EQ(farOp->LOperand.get(), nearConst);
    EXPECT_EQ(farOp->ROperand.get(), nullptr);
    EXPECT_EQ(farName->Scope.get(), farModule);

    // A deep copy (made near) reads the same; the reference out of the
    // subtree is kept.
    Unit other;
    // Made outside any Far scope, so the copies are near nodes even where the originals were far.
    Tn_VerilogBinaryOp* copy = Tn_VerilogNode::cast<Tn_VerilogBinaryOp>(nearOp->clone(other.f));
    ASSERT_NE(copy, nullptr);
    Tn_VerilogSimpleName* name = Tn_VerilogNode::cast<Tn_VerilogSimpleName>(copy->LOperand);
    ASSERT_NE(name, nullptr);
    EXPECT_NE(name, farName);
    EXPECT_EQ(name->Name.str(), "w");
    // farModule lies outside the cloned subtree, so the copy still refers to the original.
    EXPECT_EQ(name->Scope.get(), farModule);
    Tn_VerilogBinaryOp* inner = Tn_VerilogNode::cast<Tn_VerilogBinaryOp>(copy->ROperand);
    ASSERT_NE(inner, nullptr);
    Tn_VerilogIntegerConst* value = Tn_VerilogNode::cast<Tn_VerilogIntegerConst>(inner->LOperand);
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->Value, 7);
    EXPECT_EQ(inner->ROperand.get(), nullptr);

    // Lists hold near and far nodes alike: a copy owns copies of both, and
    // a walk that replaces elements writes them back.
    Tn_VerilogConcatOp* cat = u.f.createConcatOp();
    Tn_VerilogExpression* nearElement = u.f.createIntegerConst();
    Tn_VerilogExpression* farElement;
    {
        Far far(true);
        farElement = u.f.createIntegerConst();
    }
    cat->Operand.push_back(nearElement);
    cat->Operand.push_back(farElement);
    Tn_VerilogConcatOp* catCopy = Tn_VerilogNode::cast<Tn_VerilogConcatOp>(cat->clone(other.f));
    ASSERT_NE(catCopy, nullptr);
    ASSERT_EQ(catCopy->Operand.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_NE(catCopy->Operand[i], cat->Operand[i]);
        EXPECT_NE(Tn_VerilogNode::cast<Tn_VerilogIntegerConst>(catCopy->Operand[i]), nullptr);
    }
    size_t at = 0;
    // edit hands each element over by reference: the first call sees at == 0 and writes
    // farElement, the second writes nearElement, so the two swap places in the list.
    cat->Operand.raw().edit([&](Tn_VerilogNode*& n) { n = at++ ? nearElement : farElement; });
    EXPECT_EQ(cat->Operand[0], farElement);
    EXPECT_EQ(cat->Operand[1], nearElement);

#if TARN_NODE_POOL
    // Once the far name is unreferenced and destroyed, the next far node must reuse its number.
    const uint32_t number = Tn_Node::ref(farName);
    nearOp->LOperand = nullptr;
    u.unit.nodes().destroy(farName->id());
    // Stays on until the end of the test, where its destructor switches it off.
    Far far(true);
    Tn_VerilogSimpleName* again = u.f.createSimpleName();
    nearOp->LOperand = again;
    EXPECT_EQ(Tn_Node::ref(again), number);
    EXPECT_EQ(nearOp->LOperand.get(), again);
    EXPECT_EQ(Tn_Node::deref(number), again);
#endif
}

// A node whose place has no compact form (the table of lines full) keeps
// it beside itself: it reads back, is copied, dumped and replaced.
TEST(NodeLocations, PlacesWithoutACompactFormAreKeptBesideTheNode) {
    Unit u;
    const Tn_Symbol f("wide.v");
    Tn_VerilogBinaryOp* op = u.f.createBinaryOp(Tn_Location(f, 3, 4));
    Tn_VerilogIntegerConst* wide;
    Tn_VerilogIntegerConst* narrow;
    {
        struct Full {
            Full() { Tn_Location::fillCompactLinesForTest(true); }
            ~Full() { Tn_Location::fillCompactLinesForTest(false); }
        } full;
        wide = u.f.createIntegerConst(Tn_Location(f, 123456, 7));
        narrow = u.f.createIntegerConst(Tn_Location(f, 3, 9));  // a line the table holds
    }
    op->LOperand = wide;
    op->ROperand = narrow;
    EXPECT_TRUE(wide->location() == Tn_Location(f, 123456, 7));
    EXPECT_TRUE(narrow->location() == Tn_Location(f, 3, 9));
    EXPECT_TRUE(op->location() == Tn_Location(f, 3, 4));

    Unit other;
    Tn_VerilogBinaryOp* copy = Tn_VerilogNode::cast<Tn_VerilogBinaryOp>(op->clone(other.f));
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(copy->LOperand->location() == Tn_Location(f, 123456, 7));
    EXPECT_TRUE(copy->ROperand->location() == Tn_Location(f, 3, 9));
    Tn_OStringStream out;
    copy->LOperand->dump(out, "L", 0);
    EXPECT_NE(out.str().str().find("Location = wide.v:123456"), std::string::npos) << out.str().str();

    // Setting a new place on the original leaves the copy with its own kept place.
    wide->setLocation(Tn_Location(f, 5, 1));
    EXPECT_TRUE(wide->location() == Tn_Location(f, 5, 1));
    EXPECT_TRUE(copy->LOperand->location() == Tn_Location(f, 123456, 7));
}

// Originally root is 0, orphan1 1, m 2, orphan2 3, inst 4, referencedOnly 5 and port 6. After the
// sweep the two orphans and referencedOnly are gone, and the survivors are renumbered 0 to 3 in
// their old order.
TEST(NodeTable, MarkAndSweepDestroyExactlyTheUnreachable) {
    Unit u;
    Tn_VerilogRoot* root = u.f.createRoot();
    Tn_VerilogNullOp* orphan1 = u.f.createNullOp();
    Tn_VerilogModule* m = u.f.createModule();
    Tn_VerilogNullOp* orphan2 = u.f.createNullOp();
    Tn_VerilogModuleInstance* inst = u.f.createModuleInstance();
    Tn_VerilogSimpleName* referencedOnly = u.f.createSimpleName();  // reached by reference only
    Tn_VerilogPort* port = u.f.createPort();
    root->ModuleInstance.push_back(inst);
    inst->Module = m;
    m->Instance = inst;
    m->Port.push_back(port);
    port->HiConn = referencedOnly;
    u.unit.setRoot(root);
    (void)orphan1;
    (void)orphan2;
    u.unit.mark();
    u.unit.sweep();
    const std::vector<Tn_Node*> expected{root, m, inst, port};
    EXPECT_EQ(std::vector<Tn_Node*>(u.unit.nodes().begin(), u.unit.nodes().end()), expected);
    for (uint32_t i = 0; i < expected.size(); ++i) EXPECT_EQ(expected[i]->id(), i);
    // A second run keeps everything.
    u.unit.mark();
    u.unit.sweep();
    EXPECT_EQ(std::vector<Tn_Node*>(u.unit.nodes().begin(), u.unit.nodes().end()), expected);
}

// Attributes are kept beside their node: copies get their own, a node
// destroyed forgets its own (its storage is reused by the next node of its
// size), and the sweep keeps them only with a reachable owner.
TEST(NodeFields, AttributesBesideTheNodeFollowCopiesAndDieWithTheirNode) {
    // Attributes set through setAttributes, kept beside the node.
    Unit u;
    Tn_VerilogSimpleName* a = u.f.createSimpleName();
    Tn_VerilogAttributes* attrs = u.f.createAttributes();
    Tn_VerilogAttribute* one = u.f.createAttribute();
    one->Name = Tn_Symbol("keep");
    attrs->Attribute.push_back(one);
    a->setAttributes(attrs);
    EXPECT_EQ(a->Attributes(), attrs);
    Tn_VerilogSimpleName* plain = u.f.createSimpleName();
    EXPECT_EQ(plain->Attributes(), nullptr);

    Tn_VerilogNode* copy = a->clone(u.f);
    Tn_VerilogAttributes* copied = static_cast<Tn_VerilogSimpleName*>(copy)->Attributes();
    ASSERT_NE(copied, nullptr);
    EXPECT_NE(copied, attrs);
    ASSERT_EQ(copied->Attribute.size(), 1u);
    EXPECT_EQ(copied->Attribute[0]->Name, Tn_Symbol("keep"));
    EXPECT_EQ(a->Attributes(), attrs);  // the source keeps its own
    EXPECT_EQ(static_cast<Tn_VerilogSimpleName*>(plain->clone(u.f))->Attributes(), nullptr);

    a->setAttributes(nullptr);
    EXPECT_EQ(a->Attributes(), nullptr);
    a->setAttributes(attrs);
    u.unit.nodes().destroy(a->id());
    // One of these new names may take the destroyed node's storage; none may report its
    // attributes.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(u.f.createSimpleName()->Attributes(), nullptr);

    // Reached only as a side child: kept by the sweep with its owner.
    Tn_VerilogRoot* root = u.f.createRoot();
    Tn_VerilogContAssign* ca = u.f.createContAssign();
    root->ContAssign.push_back(ca);
    ca->setAttributes(copied);
    u.unit.setRoot(root);
    u.unit.mark();
    // copied hangs off ca, which the root reaches, so it and its attribute are marked. attrs'
    // owner was destroyed, so attrs is not.
    EXPECT_TRUE(u.unit.isMarked(copied));
    EXPECT_TRUE(u.unit.isMarked(copied->Attribute[0]));
    EXPECT_FALSE(u.unit.isMarked(attrs));
    u.unit.sweep();
    EXPECT_EQ(u.unit.nodes().size(), 4u);  // root, assignment, attributes, attribute
    EXPECT_EQ(ca->Attributes(), copied);
}

// A child owned across units (a unit's node under another unit's node)
// keeps what it owns in its own unit: marking walks through foreign nodes.
TEST(NodeTable, MarkingWalksThroughNodesOfOtherUnits) {
    // mine is reached only through foreign, a node of other. Marking in u must walk through it
    // without marking it, and the sweep must leave other's table at its one node.
    Unit u, other;
    Tn_VerilogRoot* root = u.f.createRoot();
    Tn_VerilogContAssign* foreign = other.f.createContAssign();
    Tn_VerilogSimpleName* mine = u.f.createSimpleName();
    u.f.createNullOp();  // unreachable
    root->ContAssign.push_back(foreign);
    foreign->Target = mine;
    u.unit.setRoot(root);
    u.unit.mark();
    EXPECT_TRUE(u.unit.isMarked(mine));
    EXPECT_FALSE(u.unit.isMarked(foreign));
    u.unit.sweep();
    EXPECT_EQ(std::vector<Tn_Node*>(u.unit.nodes().begin(), u.unit.nodes().end()), (std::vector<Tn_Node*>{root, mine}));
    EXPECT_EQ(other.unit.nodes().size(), 1u);
}

// Node sizes on 64-bit hosts, so that a field added to a common class or a
// layout that wastes padding shows here. Node fields take 4 bytes with the
// node pool, a pointer's 8 without it.
TEST(NodeLayout, CommonNodesStaySmall) {
    // The numbers below assume 8-byte pointers.
    static_assert(sizeof(void*) == 8, "64-bit layout");
    // With the node pool a node field is a 4-byte number; without it, a pointer.
    const size_t field = TARN_NODE_POOL ? 4 : 8;
    EXPECT_EQ(sizeof(Tn_NodePtr<Tn_VerilogExpression>), field);
    // A 4-byte name plus the node field; with an 8-byte field, 4 bytes of padding bring the entry
    // to 16.
    EXPECT_EQ(sizeof(Tn_NodeMapBase::Entry), 4 + field + (field == 8 ? 4 : 0));  // name, node
    EXPECT_EQ(sizeof(Tn_Node), 16u);  // vtable pointer, compact location, id
    EXPECT_EQ(sizeof(Tn_VerilogNullOp), 16u);
    EXPECT_EQ(sizeof(Tn_VerilogIntegerConst), 24u);
    EXPECT_EQ(sizeof(Tn_VerilogSimpleName), TARN_NODE_POOL ? 24u : 32u);  // name, scope
    EXPECT_EQ(sizeof(Tn_VerilogBinaryOp), TARN_NODE_POOL ? 32u : 40u);  // operator, two operands
    EXPECT_EQ(sizeof(Tn_VerilogRange), TARN_NODE_POOL ? 24u : 32u);
    EXPECT_EQ(sizeof(Tn_VerilogPortConnection), TARN_NODE_POOL ? 32u : 40u);
    EXPECT_EQ(sizeof(Tn_VerilogScalarVar), TARN_NODE_POOL ? 32u : 48u);
}

// A chain of 200000 nested unary operators. Kept are the root, the assignment, the constant and
// every operator, 200003 nodes, while the unreachable NullOp is dropped.
TEST(NodeTable, MarkingHandlesDeepTrees) {
    Unit u;
    Tn_VerilogRoot* root = u.f.createRoot();
    Tn_VerilogContAssign* ca = u.f.createContAssign();
    root->ContAssign.push_back(ca);
    Tn_VerilogExpression* e = u.f.createIntegerConst();
    for (int i = 0; i < 200000; ++i) {
        Tn_VerilogUnaryOp* op = u.f.createUnaryOp();
        op->Operand = e;
        e = op;
    }
    ca->Source = e;
    u.f.createNullOp();  // unreachable
    u.unit.setRoot(root);
    u.unit.mark();
    u.unit.sweep();
    EXPECT_EQ(u.unit.nodes().size(), 200003u);
}

// print frames the dump with a line of 39 dots: the first 41 characters are the dots and two
// newlines, and the last 43 are "}\n\n" (3), the dots (39) and a newline (1).
TEST(LibraryUnits, DesignPrintsBetweenDottedLines) {
    Tn_VerilogOptions options;
    Tn_VerilogDesign d("work", "DESIGN", options);
    EXPECT_EQ(d.unitKind(), 2);
    EXPECT_EQ(d.name().str(), "DESIGN");
    EXPECT_EQ(d.libraryName().str(), "work");
    d.setRoot(d.factory().createRoot());
    d.root()->Name = "";
    Tn_OStringStream out;
    d.print(out);
    const std::string dots(39, '.');
    const std::string text = out.str().str();
    EXPECT_EQ(text.substr(0, 41), dots + "\n\n");
    EXPECT_EQ(text.substr(41, 31), "Root:Tn_VerilogRoot = 0 {\n  Loc");
    EXPECT_EQ(text.substr(text.size() - 43), "}\n\n" + dots + "\n");
}

// The report goes to the status sink as nine lines: a blank line, the title, a blank line, the
// header, a rule, one row per node type present, another rule and the totals.
TEST(LibraryUnits, MemoryReportCountsNodesPerType) {
    CaptureSink sink;
    Tn_VerilogOptions options;
    Tn_VerilogDesignUnit unit("work", "alu", options);
    unit.factory().createModule();
    unit.factory().createNullOp();
    unit.factory().createNullOp();
    unit.memoryReport();
    const std::vector<std::string> lines = sink.statuses();
    ASSERT_EQ(lines.size(), 9u);
    EXPECT_EQ(lines[0], "\n");
    EXPECT_EQ(lines[1], "Unit:alu Memory Report\n");
    EXPECT_EQ(lines[2], "\n");
    EXPECT_EQ(lines[3], "NodeType                             Size     Number     Memory\n");
    EXPECT_EQ(lines[4], std::string(63, '-') + "\n");
    // A second module made in the same table only to read a module's size, after the report has
    // already been captured.
    const unsigned msize = Tn_VerilogNodeFactory(unit.nodes()).createModule()->objectSize();
    char row[128];
    std::snprintf(row, sizeof row, "%-30s %10u %10u %10u\n", "Module", msize, 1u, msize);
    EXPECT_EQ(lines[5], row);
    EXPECT_EQ(lines[6].substr(0, 30), std::string("NullOp") + std::string(24, ' '));
    EXPECT_EQ(lines[7], std::string(63, '-') + "\n");
    // "Totals" is padded to 42 characters, leaving the size column blank; the next 10 characters
    // are the count column, with the total of 3 nodes (one module and two NullOps) right-aligned
    // in its last place.
    EXPECT_EQ(lines[8].substr(0, 52), "Totals" + std::string(36, ' ') + std::string(10, ' ').replace(9, 1, "3"));
}

// Out-of-range values read as the enum's "No…Type" name and "<Unknown…>" text. The net text falls
// back to "net" for 12, and the last value of a few enums is pinned down (Udp 28, Timeskew 11).
TEST(Enums, NamesTextsAndOutOfRange) {
    EXPECT_STREQ(BinaryOpTypeInfo.name(Exponentiation), "Exponentiation");
    EXPECT_STREQ(BinaryOpTypeInfo.text(Exponentiation), "**");
    EXPECT_STREQ(BinaryOpTypeInfo.name(24), "NoBinaryOpType");
    EXPECT_STREQ(BinaryOpTypeInfo.text(-1), "<UnknownBinaryOp>");
    EXPECT_STREQ(UnaryOpTypeInfo.text(ReductionNor), "~|");
    EXPECT_STREQ(UnaryEventOpTypeInfo.text(NegedgeOp), "negedge");
    EXPECT_STREQ(UnaryEventOpTypeInfo.text(2), "<UnknownUnaryEventOp>");
    EXPECT_STREQ(PrimitiveTypeInfo.name(Udp), "Udp");
    EXPECT_EQ(static_cast<int>(Udp), 28);
    EXPECT_STREQ(PrimitiveTypeInfo.text(Rtranif1), "rtranif1 primitive");
    EXPECT_STREQ(PrimitiveTypeInfo.text(Seq), "primitive");
    EXPECT_STREQ(PrimitiveTypeInfo.name(29), "NoPrimitiveType");
    EXPECT_STREQ(TchkTypeInfo.name(Timeskew), "$Timeskew");
    EXPECT_EQ(static_cast<int>(Timeskew), 11);
    EXPECT_STREQ(TchkTypeInfo.name(12), "NoTchkType");
    EXPECT_STREQ(NetTypeInfo.text(Trireg), "trireg");
    EXPECT_STREQ(NetTypeInfo.text(Uwire), "uwire");
    EXPECT_STREQ(NetTypeInfo.text(12), "net");
    EXPECT_STREQ(ParamDeclTypeInfo.name(TimeParam), "TimeParam");
    EXPECT_STREQ(PortDirectionTypeInfo.name(4), "NoPortDirectionType");
    EXPECT_STREQ(DriveStrengthTypeInfo.name(Weak), "Weak");
    EXPECT_STREQ(ChargeStrengthTypeInfo.name(3), "NoChargeStrengthType");
    EXPECT_STREQ(GroupingTypeInfo.name(Scalared), "Scalared");
    EXPECT_STREQ(PulseControlTypeInfo.name(NoShowCancelled), "NoShowCancelled");
    EXPECT_STREQ(Tn_EnumInfoOf<BinaryOpType>::get().qualifiedName, "Tn_Verilog::BinaryOpType");
}
