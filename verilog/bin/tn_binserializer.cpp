/*
 * Turns a Verilog library unit into the bytes Tn_BinDeserializer reads, and builds the one-node
 * record of a VHDL unit. Output collects big-endian integers and strings in a std::string and
 * numbers each distinct string, so a repeated string costs four bytes. write emits a header, the
 * node count and each node's type in table order, then has RecordWriter visit each node's fields
 * in that same order. The reader must take fields in exactly this sequence.
 */
#include "verilog/bin/tn_binserializer.h"

#include <cstring>
#include <unordered_map>

#include "verilog/model/tn_verilogdesignunit.h"
#include "verilog/model/tn_verilogfields.h"
#include "verilog/model/tn_verilogscopes.h"
#include "verilog/numeric/tn_verilogvector.h"

namespace {

class Output {
public:
    std::string bytes;

    void u8(uint8_t v) { bytes.push_back(static_cast<char>(v)); }
    // Big-endian: 0x01020304 is stored as the bytes 01 02 03 04.
    void u32(uint32_t v) {
        char b[4] = {char(v >> 24), char(v >> 16), char(v >> 8), char(v)};
        bytes.append(b, 4);
    }
    void u64(uint64_t v) {
        u32(static_cast<uint32_t>(v >> 32));
        u32(static_cast<uint32_t>(v));
    }
    // A first occurrence writes its length and bytes and takes the next number, starting at 1. A
    // repeat writes the negated number instead. Example: the second occurrence of string number 1
    // is written as 0xFFFFFFFF.
    void string(const char* text, size_t length) {
        auto it = numbers_.find(std::string(text, length));
        if (it != numbers_.end()) {
            u32(static_cast<uint32_t>(-it->second));
            return;
        }
        const int32_t number = static_cast<int32_t>(numbers_.size()) + 1;
        numbers_.emplace(std::string(text, length), number);
        u32(static_cast<uint32_t>(length));
        bytes.append(text, length);
    }
    void string(const Port_String& s) { string(s.c_str(), static_cast<size_t>(s.GetLength())); }

private:
    std::unordered_map<std::string, int32_t> numbers_;
};

// The record of one node: its persistent fields, root class first.
class RecordWriter : public Tn_VerilogFieldVisitor {
public:
    RecordWriter(Output& out, const Tn_NodeTable& table) : out_(out), table_(table) {}

    // Every method skips non-persistent fields without writing anything, so the reader has to skip
    // the same fields.
    void location(const Tn_FieldInfo& f, Tn_Location& l) override {
        if (!f.persistent) return;
        out_.string(l.file().str());
        out_.u32(static_cast<uint32_t>(l.line()));
    }
    void child(const Tn_FieldInfo& f, Tn_VerilogNode*& n) override { ref(f, n); }
    void reference(const Tn_FieldInfo& f, Tn_VerilogNode*& n) override { ref(f, n); }
    void childList(const Tn_FieldInfo& f, Tn_RawNodeList& l) override { list(f, l); }
    void refList(const Tn_FieldInfo& f, Tn_RawNodeList& l) override { list(f, l); }
    // The entry count comes first, then each entry's key string followed by its node id.
    void childMap(const Tn_FieldInfo& f, Tn_NodeMapBase& m) override {
        if (!f.persistent) return;
        out_.u32(static_cast<uint32_t>(m.size()));
        for (auto& e : m.entries()) {
            out_.string(e.key.str());
            id(e.node);
        }
    }
    // The entry count comes first, then each entry's index as u32 followed by its node id.
    void indexMap(const Tn_FieldInfo& f, Tn_RawNodeIndexMap& m) override {
        if (!f.persistent) return;
        out_.u32(static_cast<uint32_t>(m.size()));
        for (auto& e : m) {
            out_.u32(static_cast<uint32_t>(e.first));
            id(e.second);
        }
    }
    void string(const Tn_FieldInfo& f, Tn_Symbol& s) override {
        if (f.persistent) out_.string(s.str());
    }
    void boolean(const Tn_FieldInfo& f, bool& b) override {
        if (f.persistent) out_.u8(b ? 1 : 0);
    }
    void int32(const Tn_FieldInfo& f, int32_t& v) override {
        if (f.persistent) out_.u32(static_cast<uint32_t>(v));
    }
    void uint32(const Tn_FieldInfo& f, uint32_t& v) override {
        if (f.persistent) out_.u32(v);
    }
    void int64(const Tn_FieldInfo& f, int64_t& v) override {
        if (f.persistent) out_.u64(static_cast<uint64_t>(v));
    }
    void uint64(const Tn_FieldInfo& f, uint64_t& v) override {
        if (f.persistent) out_.u64(v);
    }
    // The double's bit pattern is copied as is and written as u64, so NaN payloads and negative
    // zero come back unchanged.
    void float64(const Tn_FieldInfo& f, double& v) override {
        if (!f.persistent) return;
        uint64_t bits;
        std::memcpy(&bits, &v, sizeof bits);
        out_.u64(bits);
    }
    void enumeration(const Tn_FieldInfo& f, const Tn_EnumInfo&, int32_t& v) override {
        if (f.persistent) out_.u32(static_cast<uint32_t>(v));
    }
    void vector(const Tn_FieldInfo& f, Tn_VerilogVector& v) override {
        if (!f.persistent) return;
        out_.u32(static_cast<uint32_t>(v.base()));
        out_.u8(v.isSigned() ? 1 : 0);
        // An unsized vector is written with width 0. Its value travels as text in its own base.
        out_.u32(v.isUnsized() ? 0 : v.width());
        out_.string(v.toBaseText());
    }

private:
    void ref(const Tn_FieldInfo& f, Tn_VerilogNode* n) {
        if (f.persistent) id(n);
    }
    void list(const Tn_FieldInfo& f, Tn_RawNodeList& l) {
        if (!f.persistent) return;
        out_.u32(static_cast<uint32_t>(l.size()));
        for (Tn_VerilogNode* n : l) id(n);
    }
    // A node of another unit has no id here: such a reference is dropped
    // (parsed units refer only to their own nodes).
    void id(const Tn_VerilogNode* n) {
        // A null pointer, or a node whose id does not lead back to it in this table, is written as
        // 0xFFFFFFFF.
        out_.u32(n && table_.at(n->id()) == n ? n->id() : 0xFFFFFFFFu);
    }

    Output& out_;
    const Tn_NodeTable& table_;
};

// The header is magic, version, unit kind, source file and line. The source file is the first
// string numbered.
void header(Output& out, int32_t kind, const Port_String& file, int32_t line) {
    out.u32(Tn_BinSerializer::kMagic);
    out.u32(Tn_BinSerializer::kVersion);
    out.u32(static_cast<uint32_t>(kind));
    out.string(file);
    out.u32(static_cast<uint32_t>(line));
}

}  // namespace

std::string Tn_BinSerializer::write(Tn_VerilogLibraryUnit& unit) {
    Tn_NodeTable& table = unit.nodes();
    // The table is compacted before anything is written, so the count, the type list and the
    // records all walk the same table.
    table.compact();
    Output out;
    Tn_Location where;
    if (unit.unitKind() != Tn_LibraryUnit::VERILOG_DESIGN) {
        if (Tn_VerilogNode* n = static_cast<Tn_VerilogDesignUnit&>(unit).node()) where = n->location();
    } else if (unit.root()) {
        where = unit.root()->location();
    }
    header(out, unit.unitKind(), where.file().str(), where.line());
    // 48 bytes per node is only a guess to save reallocations; it sets no limit.
    out.bytes.reserve(out.bytes.size() + table.size() * 48);
    out.u32(static_cast<uint32_t>(table.size()));
    for (const Tn_Node* n : table) out.u32(static_cast<uint32_t>(n->nodeType()));
    RecordWriter writer(out, table);
    // The records follow the type list in the same table order, so a record's position is its
    // node's position.
    for (Tn_Node* n : table) static_cast<Tn_VerilogNode*>(n)->visitFields(writer);
    return std::move(out.bytes);
}

std::string Tn_BinSerializer::writeVHDL(const char* name, const char* architecture, bool configuration, const char* file,
                                        int32_t line) {
    Output out;
    header(out, Tn_LibraryUnit::VHDL_DESIGN_UNIT, file, line);
    // A VHDL unit is a single node, with one type for a configuration and another for the rest.
    out.u32(1);
    out.u32(configuration ? 4 : 3);
    // This repeats the header's file, so Output writes it as a back-reference to string number 1.
    out.string(file);
    out.u32(static_cast<uint32_t>(line));
    out.string(name, std::strlen(name));
    // A configuration carries no architecture name.
    if (!configuration) out.string(architecture, std::strlen(architecture));
    return std::move(out.bytes);
}
