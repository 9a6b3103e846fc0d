// The unit file format: every node class and field kind through write and
// read, the byte layout, the placements and the refusals.
#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include "tests/support/capturesink.h"
#include "tests/support/testfiles.h"
#include "util/tn_ostream.h"
#include "verilog/bin/tn_bindeserializer.h"
#include "verilog/bin/tn_binexception.h"
#include "verilog/bin/tn_binlibrary.h"
#include "verilog/bin/tn_binserializer.h"
#include "verilog/model/tn_verilogdesignunit.h"
#include "verilog/model/tn_verilognodes.h"
#include "verilog/model/tn_vhdlnodes.h"

namespace {

std::string dumpOf(const Tn_LibraryUnit& u) {
    Tn_OStringStream out;
    u.print(out);
    return out.str().str();
}

std::string writeFile(const TempDir& dir, const std::string& name, const std::string& bytes) {
    return dir.write(name, bytes);
}

std::unique_ptr<Tn_LibraryUnit> readBack(const std::string& path, int32_t kind = 0, const char* name = "m",
                                         const Tn_VerilogOptions& options = Tn_VerilogOptions()) {
    return Tn_BinDeserializer::read(path, 0, kind, "work", name, "", options);
}

// A unit holding a root and module m in it (at the given place).
std::unique_ptr<Tn_VerilogDesignUnit> moduleUnit(const Tn_Location& at = Tn_Location()) {
    std::unique_ptr<Tn_VerilogDesignUnit> u(new Tn_VerilogDesignUnit("work", "m", Tn_VerilogOptions()));
    Tn_VerilogRoot* root = u->factory().createRoot();
    u->setRoot(root);
    Tn_VerilogModule* m = u->factory().createModule(at);
    m->Name = "m";
    m->Parent = root;
    u->setNode(m);
    return u;
}

Tn_VerilogModule* moduleOf(Tn_VerilogDesignUnit& u) { return static_cast<Tn_VerilogModule*>(u.node()); }

// Gives every persistent field of a node a value of its own: strings and
// numbers from a counter, node fields pointing at nodes of their declared
// class. Children point only at leaves (nodes left unfilled), so owned
// children form no cycle; references may point anywhere.
class Filler : public Tn_VerilogFieldVisitor {
public:
    Filler(const std::vector<Tn_VerilogNode*>& all, const std::vector<Tn_VerilogNode*>& leaves)
        : all_(all), leaves_(leaves) {}
    std::set<std::string> kinds;

    void location(const Tn_FieldInfo&, Tn_Location& l) override {
        l = Tn_Location(Tn_Symbol(text()), static_cast<int32_t>(++n_));
        kinds.insert("location");
    }
    void child(const Tn_FieldInfo& f, Tn_VerilogNode*& c) override { c = pick(leaves_, f, "child"); }
    void reference(const Tn_FieldInfo& f, Tn_VerilogNode*& r) override { r = pick(all_, f, "reference"); }
    void childList(const Tn_FieldInfo& f, Tn_RawNodeList& l) override { fill(l, leaves_, f, "childList"); }
    void refList(const Tn_FieldInfo& f, Tn_RawNodeList& l) override { fill(l, all_, f, "refList"); }
    void childMap(const Tn_FieldInfo& f, Tn_NodeMapBase& m) override {
        for (int i = 0; i < 2; ++i) m.insert(Tn_Symbol(text()), pick(leaves_, f, "childMap", i));
    }
    void indexMap(const Tn_FieldInfo& f, Tn_RawNodeIndexMap& m) override {
        m[-3] = pick(leaves_, f, "indexMap");
        m[7] = pick(leaves_, f, "indexMap", 1);
    }
    void string(const Tn_FieldInfo&, Tn_Symbol& s) override {
        // Every other string repeats the last one: back-references.
        s = Tn_Symbol(++n_ % 2 ? text() : last_);
        kinds.insert("string");
    }
    void boolean(const Tn_FieldInfo&, bool& b) override {
        b = ++n_ % 2;
        kinds.insert("bool");
    }
    void int32(const Tn_FieldInfo&, int32_t& v) override {
        v = -static_cast<int32_t>(++n_ * 1000003);
        kinds.insert("int32");
    }
    void uint32(const Tn_FieldInfo&, uint32_t& v) override {
        v = 0xF0000000u + static_cast<uint32_t>(++n_);
        kinds.insert("uint32");
    }
    void int64(const Tn_FieldInfo&, int64_t& v) override {
        v = -(int64_t(1) << 40) - ++n_;
        kinds.insert("int64");
    }
    void uint64(const Tn_FieldInfo&, uint64_t& v) override {
        v = (uint64_t(1) << 63) + ++n_;
        kinds.insert("uint64");
    }
    void float64(const Tn_FieldInfo&, double& v) override {
        v = -1.0 / 3.0 * static_cast<double>(++n_);
        kinds.insert("double");
    }
    void enumeration(const Tn_FieldInfo&, const Tn_EnumInfo& info, int32_t& v) override {
        v = static_cast<int32_t>(++n_ % static_cast<unsigned>(info.count));
        kinds.insert("enum");
    }
    void vector(const Tn_FieldInfo&, Tn_VerilogVector& v) override {
        // Each base in turn, sized and signed or not, and one unsized.
        static const char* const digits[] = {"-12345", "10xz01", "7x5", "dEaDbEeF0123456789", "hi!"};
        const uint32_t base = static_cast<uint32_t>(++n_ % 5);
        const uint32_t width = n_ % 7 == 0 ? 0 : 72;
        v = Tn_VerilogVector(static_cast<Tn_Verilog::BaseType>(base), n_ % 2, width, digits[base]);
        kinds.insert("vector");
    }

private:
    const char* text() {
        last_ = "s" + std::to_string(++n_);
        return last_.c_str();
    }
    Tn_VerilogNode* pick(const std::vector<Tn_VerilogNode*>& from, const Tn_FieldInfo& f, const char* kind,
                         int skip = 0) {
        kinds.insert(kind);
        for (Tn_VerilogNode* n : from)
            if (f.nodeType < 0 || n->isA(f.nodeType))
                if (skip-- <= 0) return n;
        return nullptr;
    }
    void fill(Tn_RawNodeList& l, const std::vector<Tn_VerilogNode*>& from, const Tn_FieldInfo& f, const char* kind) {
        for (int i = 0; i < 3; ++i)
            if (Tn_VerilogNode* n = pick(from, f, kind, i)) l.push_back(n);
    }

    const std::vector<Tn_VerilogNode*>& all_;
    const std::vector<Tn_VerilogNode*>& leaves_;
    size_t n_ = 0;
    std::string last_ = "s";
};

// A unit holding two nodes of every concrete class (one filled, one leaf),
// with a root and the module of the unit's name.
std::unique_ptr<Tn_VerilogDesignUnit> everyClassUnit(std::set<std::string>* kinds = nullptr) {
    std::unique_ptr<Tn_VerilogDesignUnit> u = moduleUnit();
    Tn_VerilogNodeFactory& f = u->factory();
    std::vector<Tn_VerilogNode*> all, leaves, filled;
    for (int32_t t = 0; t < Tn_Verilog::NodeTypeCount; ++t) {
        if (!Tn_Verilog::isConcreteNodeType(t)) continue;
        filled.push_back(f.create(t));
        leaves.push_back(f.create(t));
    }
    all = filled;
    all.insert(all.end(), leaves.begin(), leaves.end());
    Filler filler(all, leaves);
    for (Tn_VerilogNode* n : filled) n->visitFields(filler);
    if (kinds) *kinds = filler.kinds;
    return u;
}

}  // namespace

TEST(BinFormat, EveryClassAndFieldKindSurvivesWriteAndRead) {
    std::set<std::string> kinds;
    std::unique_ptr<Tn_VerilogDesignUnit> u = everyClassUnit(&kinds);
    // Every kind the node list uses was filled (a new kind needs its filler).
    for (const char* k : {"location", "child", "reference", "childList", "childMap", "indexMap", "string", "bool",
                          "int32", "enum", "vector"})
        EXPECT_TRUE(kinds.count(k)) << k;
    TempDir dir;
    const std::string first = Tn_BinSerializer::write(*u);
    std::unique_ptr<Tn_LibraryUnit> back = readBack(writeFile(dir, "m.bin", first));
    ASSERT_TRUE(back);
    Tn_VerilogDesignUnit& b = static_cast<Tn_VerilogDesignUnit&>(*back);
    EXPECT_EQ(b.nodes().size(), u->nodes().size());
    for (size_t i = 0; i < u->nodes().size(); ++i) EXPECT_EQ(b.nodes().at(i)->nodeType(), u->nodes().at(i)->nodeType());
    EXPECT_EQ(dumpOf(b), dumpOf(*u));
    // Byte for byte the same when written again: no field lost or changed,
    // vectors keep base, sign and width.
    EXPECT_EQ(Tn_BinSerializer::write(b), first);
    EXPECT_EQ(b.node()->Name.str(), "m");
    EXPECT_EQ(b.root()->nodeType(), Tn_Verilog::Root);
}

TEST(BinFormat, HeaderIsBigEndianMagicVersionKindAndLocation) {
    std::unique_ptr<Tn_VerilogDesignUnit> u(new Tn_VerilogDesignUnit("work", "m", Tn_VerilogOptions(), 1));
    Tn_VerilogRoot* root = u->factory().createRoot();
    u->setRoot(root);
    Tn_VerilogModule* m = u->factory().createModule(Tn_Location("f.v", 258));
    m->Name = "m";
    m->Parent = root;
    u->setNode(m);
    const std::string b = Tn_BinSerializer::write(*u);
    const std::string expected("\xD3\xF5\x75\xCF\0\0\0\x0B\0\0\0\x01\0\0\0\x03" "f.v\0\0\x01\x02\0\0\0\x02", 27);
    EXPECT_EQ(b.substr(0, 27), expected);
    // Node types follow: Root, then Module.
    EXPECT_EQ(b.substr(27, 8), std::string("\0\0\0", 3) + char(Tn_Verilog::Root) + std::string("\0\0\0", 3) +
                                   char(Tn_Verilog::Module));
}

TEST(BinFormat, RepeatedStringIsWrittenOnceThenByNumber) {
    std::unique_ptr<Tn_VerilogDesignUnit> u = moduleUnit(Tn_Location("f.v", 1));
    Tn_VerilogModule* m = moduleOf(*u);
    m->DefName = "f.v";
    const std::string b = Tn_BinSerializer::write(*u);
    // "f.v" is string 1 (the unit's location); every later use is -1.
    size_t count = 0;
    for (size_t p = b.find("f.v"); p != std::string::npos; p = b.find("f.v", p + 1)) ++count;
    EXPECT_EQ(count, 1u);
    EXPECT_NE(b.find(std::string("\xFF\xFF\xFF\xFF", 4)), std::string::npos);
    TempDir dir;
    std::unique_ptr<Tn_LibraryUnit> back = readBack(writeFile(dir, "m.bin", b));
    Tn_VerilogModule* bm = static_cast<Tn_VerilogModule*>(static_cast<Tn_VerilogDesignUnit&>(*back).node());
    EXPECT_EQ(bm->DefName.str(), "f.v");
    EXPECT_EQ(bm->location().file().str(), "f.v");
}

TEST(BinFormat, UnsizedVectorIsWrittenWithWidthZeroAndReadsBackUnsized) {
    std::unique_ptr<Tn_VerilogDesignUnit> u = moduleUnit();
    Tn_VerilogVectorConst* c = u->factory().createVectorConst();
    c->Value = Tn_VerilogVector(Tn_Verilog::Hex, false, 0, "ff");
    const std::string b = Tn_BinSerializer::write(*u);
    // base 3, unsigned, width 0, then the digits
    EXPECT_NE(b.find(std::string("\0\0\0\x03\0\0\0\0\0", 9)), std::string::npos);
    TempDir dir;
    std::unique_ptr<Tn_LibraryUnit> back = readBack(writeFile(dir, "m.bin", b));
    Tn_VerilogDesignUnit& bu = static_cast<Tn_VerilogDesignUnit&>(*back);
    Tn_VerilogVectorConst* bc = static_cast<Tn_VerilogVectorConst*>(static_cast<Tn_VerilogNode*>(bu.nodes().at(2)));
    EXPECT_TRUE(bc->Value.isUnsized());
    EXPECT_EQ(bc->Value.width(), 32u);
    EXPECT_EQ(bc->Value.toInt(), 255);
}

namespace {

std::string errorOf(const std::string& path, int32_t kind = 0) {
    try {
        readBack(path, kind);
    } catch (const Tn_BinException& e) {
        CaptureSink sink;
        e.report();
        return sink.errors().empty() ? std::string() : sink.errors()[0];
    }
    return "no error";
}

std::string goodUnit() { return Tn_BinSerializer::write(*everyClassUnit()); }

void put32(std::string& b, size_t at, uint32_t v) {
    b[at] = char(v >> 24);
    b[at + 1] = char(v >> 16);
    b[at + 2] = char(v >> 8);
    b[at + 3] = char(v);
}

}  // namespace

TEST(BinFormat, MagicVersionAndKindAreChecked) {
    TempDir dir;
    std::string b = goodUnit();
    std::string bad = b;
    bad[0] = 0;
    std::string p = writeFile(dir, "magic.bin", bad);
    EXPECT_EQ(errorOf(p), "Format of library file '" + p + "' is invalid\n");
    bad = b;
    put32(bad, 4, 10);
    p = writeFile(dir, "version.bin", bad);
    EXPECT_EQ(errorOf(p), "Version of library file '" + p + "' is invalid\n");
    p = writeFile(dir, "kind.bin", b);
    EXPECT_EQ(errorOf(p, 1), "Format of library file '" + p + "' is invalid\n");
    EXPECT_EQ(errorOf(dir / "none.bin"), "Library file '" + (dir / "none.bin") + "' not found\n");
}

TEST(BinFormat, HostileCountsReferencesAndTypesAreRejected) {
    TempDir dir;
    const std::string b = goodUnit();
    const size_t countAt = 4 + 4 + 4 + 4 + 0 + 4;  // empty location file name, line
    // A node count of 2^31: more than the file holds, refused before any allocation.
    std::string bad = b;
    put32(bad, countAt, 0x80000000u);
    std::string p = writeFile(dir, "count.bin", bad);
    EXPECT_EQ(errorOf(p), "Read from library file '" + p + "' failed\n");
    // A node type that does not exist, and an abstract one.
    bad = b;
    put32(bad, countAt + 4, 9999);
    p = writeFile(dir, "type.bin", bad);
    EXPECT_EQ(errorOf(p), "Format of library file '" + p + "' is invalid\n");
    bad = b;
    put32(bad, countAt + 4, Tn_Verilog::Expression);
    p = writeFile(dir, "abstract.bin", bad);
    EXPECT_EQ(errorOf(p), "Format of library file '" + p + "' is invalid\n");
    // Truncated: every length gives a message, never a crash.
    for (size_t len : {size_t(0), size_t(3), size_t(27), b.size() / 2, b.size() - 1}) {
        p = writeFile(dir, "short" + std::to_string(len) + ".bin", b.substr(0, len));
        EXPECT_EQ(errorOf(p), "Read from library file '" + p + "' failed\n") << len;
    }
}

TEST(BinFormat, ReferenceOutOfRangeWrongClassAndChildCycleAreRejected) {
    // root, module m, binary op whose operands are references to nodes.
    auto unitWith = [](int32_t lref, int32_t rref) {
        std::unique_ptr<Tn_VerilogDesignUnit> u = moduleUnit();
        Tn_VerilogBinaryOp* op = u->factory().createBinaryOp();
        Tn_VerilogIntegerConst* c = u->factory().createIntegerConst();
        op->LOperand = c;
        op->ROperand = c;
        std::string b = Tn_BinSerializer::write(*u);
        // The operands: ids 3 and 3, the record's last 8 bytes.
        const size_t at = b.rfind(std::string("\0\0\0\x03\0\0\0\x03", 8));
        put32(b, at, static_cast<uint32_t>(lref));
        put32(b, at + 4, static_cast<uint32_t>(rref));
        return b;
    };
    TempDir dir;
    std::string p = writeFile(dir, "ok.bin", unitWith(3, 3));
    EXPECT_EQ(errorOf(p), "no error");
    p = writeFile(dir, "range.bin", unitWith(3, 4));
    EXPECT_EQ(errorOf(p), "Format of library file '" + p + "' is invalid\n");
    // The module is not an expression.
    p = writeFile(dir, "class.bin", unitWith(1, 3));
    EXPECT_EQ(errorOf(p), "Format of library file '" + p + "' is invalid\n");
    // The operation its own operand: a cycle of owned children.
    p = writeFile(dir, "cycle.bin", unitWith(2, 3));
    EXPECT_EQ(errorOf(p), "Format of library file '" + p + "' is invalid\n");
}

TEST(BinFormat, OwnedChildrenMayBeSharedButNeverReachTheirOwner) {
    // Two operations: the first owns the second; the second owns either a
    // constant the first also owns (shared, accepted) or the first (a cycle).
    auto unitWith = [](bool cycle) {
        std::unique_ptr<Tn_VerilogDesignUnit> u = moduleUnit();
        Tn_VerilogBinaryOp* first = u->factory().createBinaryOp();
        Tn_VerilogBinaryOp* second = u->factory().createBinaryOp();
        Tn_VerilogIntegerConst* c = u->factory().createIntegerConst();
        first->LOperand = second;
        first->ROperand = c;
        second->LOperand = cycle ? static_cast<Tn_VerilogExpression*>(first) : c;
        second->ROperand = c;
        return Tn_BinSerializer::write(*u);
    };
    TempDir dir;
    std::string p = writeFile(dir, "shared.bin", unitWith(false));
    EXPECT_EQ(errorOf(p), "no error");
    p = writeFile(dir, "cycle.bin", unitWith(true));
    EXPECT_EQ(errorOf(p), "Format of library file '" + p + "' is invalid\n");
    // Operands made before and after their operation: ids that neither all
    // rise nor all fall from owner to child, and still no cycle.
    std::unique_ptr<Tn_VerilogDesignUnit> u = moduleUnit();
    Tn_VerilogIntegerConst* before = u->factory().createIntegerConst();
    Tn_VerilogBinaryOp* op = u->factory().createBinaryOp();
    op->LOperand = before;
    op->ROperand = u->factory().createIntegerConst();
    p = writeFile(dir, "mixed.bin", Tn_BinSerializer::write(*u));
    EXPECT_EQ(errorOf(p), "no error");
}

TEST(BinFormat, CyclesThroughListsAndIndexMapsAndDeepChainsAreFound) {
    TempDir dir;
    // An operation in its own operand list.
    {
        std::unique_ptr<Tn_VerilogDesignUnit> u = moduleUnit();
        Tn_VerilogConcatOp* c = u->factory().createConcatOp();
        c->Operand.push_back(u->factory().createIntegerConst());
        c->Operand.push_back(c);
        const std::string p = writeFile(dir, "list.bin", Tn_BinSerializer::write(*u));
        EXPECT_EQ(errorOf(p), "Format of library file '" + p + "' is invalid\n");
    }
    // A generate scope owning an array that owns, by index, that scope or another.
    for (bool cycle : {false, true}) {
        std::unique_ptr<Tn_VerilogDesignUnit> u = moduleUnit();
        Tn_VerilogGenerate* g = u->factory().createGenerate();
        Tn_VerilogGenerateArray* a = u->factory().createGenerateArray();
        g->GenerateArray.push_back(a);
        a->Generate.insert(0, cycle ? g : u->factory().createGenerate());
        const std::string p = writeFile(dir, cycle ? "map-cycle.bin" : "map.bin", Tn_BinSerializer::write(*u));
        EXPECT_EQ(errorOf(p), cycle ? "Format of library file '" + p + "' is invalid\n" : "no error");
    }
    // A chain of 100,000 operations, each owning the one made after it; the
    // last owning the first closes a cycle the search must go 100,000 deep to find.
    for (bool cycle : {false, true}) {
        std::unique_ptr<Tn_VerilogDesignUnit> u = moduleUnit();
        Tn_VerilogUnaryOp* first = u->factory().createUnaryOp();
        Tn_VerilogUnaryOp* last = first;
        for (int i = 0; i < 100000; ++i) {
            Tn_VerilogUnaryOp* next = u->factory().createUnaryOp();
            last->Operand = next;
            last = next;
        }
        if (cycle) last->Operand = first;
        const std::string p = writeFile(dir, cycle ? "chain-cycle.bin" : "chain.bin", Tn_BinSerializer::write(*u));
        EXPECT_EQ(errorOf(p), cycle ? "Format of library file '" + p + "' is invalid\n" : "no error");
    }
}

TEST(BinFormat, LoadedSpecParamsTakeTheLoadingRunsDelaySelection) {
    std::unique_ptr<Tn_VerilogDesignUnit> u = moduleUnit();
    Tn_VerilogModule* m = moduleOf(*u);
    m->SpecParam.push_back(u->factory().createSpecParam());
    TempDir dir;
    const std::string p = writeFile(dir, "m.bin", Tn_BinSerializer::write(*u));
    for (const char* plus : {"+mindelays", "+typdelays", "+maxdelays"}) {
        Tn_VerilogOptions options;
        options.parse({"tarn", plus});
        std::unique_ptr<Tn_LibraryUnit> back = readBack(p, 0, "m", options);
        Tn_VerilogModule* bm = static_cast<Tn_VerilogModule*>(static_cast<Tn_VerilogDesignUnit&>(*back).node());
        EXPECT_EQ(bm->SpecParam.front()->delaySelection(), options.delaySelection()) << plus;
    }
}
