/*
 * Implements node lists, node maps and the generic operations of Tn_VerilogNode. A node list keeps
 * its size, capacity and items in one block from kor_realloc. A map scans its entries while small
 * and looks keys up through a Tn_SymbolIndex from kIndexFrom entries on. Dump, copy, remap and
 * traversal are each a field visitor driven by visitFields, which every class extends through
 * TN_NODE_BODY; clone() runs copy() and then remap() over the result.
 */
#include "verilog/model/tn_verilognode.h"

#include <memory>
#include <new>
#include <stdexcept>

#include "port/kor_memory.h"

#include "util/tn_ostream.h"
#include "verilog/model/tn_verilognodefactory.h"
#include "verilog/model/tn_verilognodemap.h"
#include "verilog/numeric/tn_verilogvector.h"
#include "verilog/model/tn_verilogvisitor.h"

Tn_VerilogFieldVisitor::~Tn_VerilogFieldVisitor() {}

// ---------------------------------------------------------------- node lists

Tn_RawNodeList::Tn_RawNodeList(const Tn_RawNodeList& o) {
    if (o.empty()) return;
    // An element names the same node in any list: copied as it is, without
    // unpacking and packing it again (a lookup for a far node).
    reserve(o.size());
    // The target is raw storage from reserve(), so items are constructed in place rather than
    // assigned.
    std::uninitialized_copy(o.begin(), o.end(), items());
    b_->size = static_cast<uint32_t>(o.size());
}

Tn_RawNodeList& Tn_RawNodeList::operator=(const Tn_RawNodeList& o) {
    if (this != &o) {
        // Copy then swap: if the copy throws (length_error or bad_alloc) this list stays as it
        // was, and the old block is freed when copy is destroyed.
        Tn_RawNodeList copy(o);
        swap(copy);
    }
    return *this;
}

Tn_RawNodeList& Tn_RawNodeList::operator=(Tn_RawNodeList&& o) noexcept {
    if (this != &o) {
        // This list's block is freed first; after the swap o holds no block and is empty.
        clear();
        swap(o);
    }
    return *this;
}

Tn_RawNodeList::~Tn_RawNodeList() { clear(); }

void Tn_RawNodeList::reserve(size_t n) {
    // Size and capacity are stored as uint32_t.
    if (n > UINT32_MAX) throw std::length_error("node list too long");
    const uint32_t size = b_ ? b_->size : 0;
    // Never shrinks: a request no larger than the size or the current capacity changes nothing.
    if (n <= size || (b_ && n <= b_->capacity)) return;
    void* p = kor_realloc(b_, sizeof(Block) + n * sizeof(Item));
    if (!p) throw std::bad_alloc();
    b_ = static_cast<Block*>(p);
    // Both header fields are written, since a newly obtained block has none set.
    b_->size = size;
    b_->capacity = static_cast<uint32_t>(n);
}

void Tn_RawNodeList::push_back(Tn_VerilogNode* n) {
    const uint32_t size = b_ ? b_->size : 0;
    // Capacity doubles when full and starts at 2: 2, 4, 8, ...
    if (!b_ || size == b_->capacity) reserve(size ? 2 * size_t(size) : 2);
    new (&items()[size]) Item(n);
    b_->size = size + 1;
}

void Tn_RawNodeList::clear() {
    kor_free(b_);
    b_ = nullptr;
}

void Tn_VerilogChildVisitor::childList(const Tn_FieldInfo& f, Tn_RawNodeList& l) {
    // Each element is passed by reference, so a visitor such as ChildCopier can replace it in the
    // list.
    l.edit([&](Tn_VerilogNode*& c) { eachChild(f, c); });
}

void Tn_VerilogChildVisitor::childMap(const Tn_FieldInfo& f, Tn_NodeMapBase& m) {
    m.edit([&](Tn_VerilogNode*& c) { eachChild(f, c); });
}

void Tn_VerilogChildVisitor::indexMap(const Tn_FieldInfo& f, Tn_RawNodeIndexMap& m) {
    // Only the values are visited; keys stay as they are.
    for (auto& e : m) eachChild(f, e.second);
}

void Tn_NodeMapBase::insert(const Tn_Symbol& key, Tn_VerilogNode* node) {
    // While small, a repeated key overwrites its entry; once large, entries are appended and
    // duplicates are folded later by indexAll().
    if (entries_.size() < kIndexFrom)
        for (Entry& e : entries_)
            if (e.key == key) {
                e.node = node;
                return;
            }
    entries_.push_back(Entry{key, node});
}

// Indexes the waiting insertions; a key inserted again gives its node to
// the first entry with the key, as insert would have.
void Tn_NodeMapBase::indexAll() const {
    const auto keyAt = [this](size_t p) -> const Tn_Symbol& { return entries_[p].key; };
    // Entries are compacted in place: kept is the next slot to write. Example: indexed_ 2, entries
    // a b | c a: c goes to slot 2 (kept 3), the second a updates slot 0, and the map ends with 3
    // entries.
    size_t kept = indexed_;
    for (size_t k = indexed_; k < entries_.size(); ++k) {
        const Entry e = entries_[k];
        const size_t at = index_.findOrAdd(e.key, kept, keyAt);
        if (at < kept)
            entries_[at].node = e.node;
        else
            entries_[kept++] = e;
    }
    entries_.resize(kept);
    indexed_ = kept;
}

Tn_VerilogNode* Tn_NodeMapBase::findRaw(const Tn_Symbol& key) const {
    // Small maps hold each key once (insert overwrote), so the first match is the only one.
    if (entries_.size() < kIndexFrom) {
        for (const Entry& e : entries_)
            if (e.key == key) return e.node;
        return nullptr;
    }
    settle();
    const size_t at = index_.find(key, [this](size_t p) -> const Tn_Symbol& { return entries_[p].key; });
    return at == Tn_SymbolIndex::npos ? nullptr : entries_[at].node;
}

void Tn_NodeMapBase::clear() {
    // All three are reset together, so the next indexAll() starts from an empty index.
    entries_.clear();
    index_.clear();
    indexed_ = 0;
}

namespace {

// Prints fields in the dump format: one line per field at indent + 1, owned
// children as nested dumps, references by id.
class Dumper : public Tn_VerilogFieldVisitor {
public:
    Dumper(Tn_OStream& out, int indent) : out_(out), indent_(indent) {}

    void location(const Tn_FieldInfo& f, Tn_Location& l) override {
        line(Port_String::doFormat("%s = %s:%d", f.label, l.file().c_str(), l.line()));
    }
    // Owned children are dumped in full, one level deeper.
    void child(const Tn_FieldInfo& f, Tn_VerilogNode*& c) override {
        if (c)
            c->dump(out_, f.label, indent_ + 1);
        else
            nil(f);
    }
    // References print only class and id and are not followed, so shared or cyclic references
    // cannot recurse.
    void reference(const Tn_FieldInfo& f, Tn_VerilogNode*& r) override {
        if (r)
            line(Port_String::doFormat("%s:%s = %u", f.label, r->typeName(), r->id()));
        else
            nil(f);
    }
    void childList(const Tn_FieldInfo& f, Tn_RawNodeList& l) override {
        l.edit([&](Tn_VerilogNode*& c) { child(f, c); });
    }
    void refList(const Tn_FieldInfo& f, Tn_RawNodeList& l) override {
        l.edit([&](Tn_VerilogNode*& r) { reference(f, r); });
    }
    void childMap(const Tn_FieldInfo& f, Tn_NodeMapBase& m) override {
        m.edit([&](Tn_VerilogNode*& c) { child(f, c); });
    }
    void indexMap(const Tn_FieldInfo& f, Tn_RawNodeIndexMap& m) override {
        for (auto& e : m) child(f, e.second);
    }
    void string(const Tn_FieldInfo& f, Tn_Symbol& s) override {
        line(Port_String::doFormat("%s:Port_String = \"%s\"", f.label, s.c_str()));
    }
    void boolean(const Tn_FieldInfo& f, bool& b) override {
        line(Port_String::doFormat("%s:bool = %s", f.label, b ? "true" : "false"));
    }
    void int32(const Tn_FieldInfo& f, int32_t& v) override {
        line(Port_String::doFormat("%s:Port::INT32 = %d", f.label, static_cast<int>(v)));
    }
    void uint32(const Tn_FieldInfo& f, uint32_t& v) override {
        line(Port_String::doFormat("%s:Port::UINT32 = %u", f.label, static_cast<unsigned>(v)));
    }
    void int64(const Tn_FieldInfo& f, int64_t& v) override {
        line(Port_String::doFormat("%s:Port::INT64 = %lld", f.label, static_cast<long long>(v)));
    }
    void uint64(const Tn_FieldInfo& f, uint64_t& v) override {
        line(Port_String::doFormat("%s:Port::UINT64 = %llu", f.label, static_cast<unsigned long long>(v)));
    }
    void float64(const Tn_FieldInfo& f, double& v) override {
        line(Port_String::doFormat("%s:Port::FLOAT64 = %.17g", f.label, v));
    }
    void enumeration(const Tn_FieldInfo& f, const Tn_EnumInfo& info, int32_t& v) override {
        line(Port_String::doFormat("%s:%s = %s", f.label, info.qualifiedName, info.name(v)));
    }
    void vector(const Tn_FieldInfo& f, Tn_VerilogVector& v) override {
        line(Port_String::doFormat("%s:VerilogVector = %s", f.label, v.toBaseText().c_str()));
    }

private:
    // A null field prints the class its field declares.
    void nil(const Tn_FieldInfo& f) {
        line(Port_String::doFormat("%s:%s = nil", f.label, Tn_Verilog::nodeClassName(f.nodeType)));
    }
    void line(const Port_String& text) {
        // indent_ + 1 levels: fields sit one level inside the header that dump() writes at
        // indent_.
        for (int i = 0; i <= indent_; ++i) out_.write("  ");
        out_.write(text.c_str());
        out_.write('\n');
    }
    Tn_OStream& out_;
    int indent_;
};

// Replaces the (still shared) children of a fresh member-wise copy by copies.
class ChildCopier : public Tn_VerilogChildVisitor {
public:
    ChildCopier(Tn_VerilogNodeFactory& f, Tn_VerilogNodeMap& m) : factory_(f), map_(m) {}
    void eachChild(const Tn_FieldInfo&, Tn_VerilogNode*& c) override {
        // The same map is passed down, so a child reached twice gets a single copy.
        if (c) c = c->copy(factory_, map_);
    }

private:
    Tn_VerilogNodeFactory& factory_;
    Tn_VerilogNodeMap& map_;
};

class Remapper : public Tn_VerilogChildVisitor {
public:
    explicit Remapper(const Tn_VerilogNodeMap& m) : map_(m) {}
    void eachChild(const Tn_FieldInfo&, Tn_VerilogNode*& c) override {
        // Owned children are remapped recursively; their references are redirected there.
        if (c) c->remap(map_);
    }
    void reference(const Tn_FieldInfo&, Tn_VerilogNode*& r) override { redirect(r); }
    void refList(const Tn_FieldInfo&, Tn_RawNodeList& l) override {
        l.edit([&](Tn_VerilogNode*& r) { redirect(r); });
    }

private:
    void redirect(Tn_VerilogNode*& r) {
        // A reference the map does not know points out of the copied subtree and is kept.
        if (Tn_VerilogNode* n = map_.find(r)) r = n;
    }
    const Tn_VerilogNodeMap& map_;
};

class Traverser : public Tn_VerilogChildVisitor {
public:
    explicit Traverser(Tn_VerilogVisitor& v) : visitor_(v) {}
    void eachChild(const Tn_FieldInfo&, Tn_VerilogNode*& c) override {
        if (c) c->accept(visitor_);
    }

private:
    Tn_VerilogVisitor& visitor_;
};

}  // namespace

void Tn_VerilogNode::visitFields(Tn_VerilogFieldVisitor& v) {
    // The base class contributes only the location, with node type -1 in its field info.
    withLocation([&](Tn_Location& l) { v.location(Tn_FieldInfo{"Location", -1, true}, l); });
}

void Tn_VerilogNode::dump(Tn_OStream& out, const char* label, int indent) const {
    for (int i = 0; i < indent; ++i) out.write("  ");
    out.write(Port_String::doFormat("%s:%s = %u {\n", label, typeName(), id()).c_str());
    Dumper d(out, indent);
    // visitFields takes a non-const node; Dumper only reads the fields.
    const_cast<Tn_VerilogNode*>(this)->visitFields(d);
    for (int i = 0; i < indent; ++i) out.write("  ");
    out.write("}\n");
}

Tn_VerilogNode* Tn_VerilogNode::newCopy(Tn_VerilogNodeFactory& factory) const { return factory.copyOf(*this); }

Tn_VerilogNode* Tn_VerilogNode::copy(Tn_VerilogNodeFactory& factory, Tn_VerilogNodeMap& map) const {
    if (Tn_VerilogNode* done = map.find(this)) return done;  // a shared child is copied once
    Tn_VerilogNode* n = newCopy(factory);
    // Recorded before the children are copied, so a later path to this node returns this copy.
    map.add(this, n);
    ChildCopier copier(factory, map);
    // At this point n's children are still the originals shared by the member-wise copy; the
    // copier replaces each with its copy.
    n->visitFields(copier);
    return n;
}

void Tn_VerilogNode::remap(const Tn_VerilogNodeMap& map) {
    Remapper r(map);
    visitFields(r);
}

Tn_VerilogNode* Tn_VerilogNode::clone(Tn_VerilogNodeFactory& factory) const {
    Tn_VerilogNodeMap map;
    Tn_VerilogNode* c = copy(factory, map);
    // Remapping waits until the whole subtree is copied: a reference to a node copied later is in
    // the map only by then.
    c->remap(map);
    return c;
}

void Tn_VerilogNode::accept(Tn_VerilogVisitor& v) { v.visitNode(this); }

// Only owned children are visited, each through accept(); references are not followed.
void Tn_VerilogNode::traverse(Tn_VerilogVisitor& v) {
    Traverser t(v);
    visitFields(t);
}
