// Storage of node fields and the visitor that walks them. Each node class
// declares its fields once (tn_verilognodes.def); dump, copy, remap,
// traverse and the binary library format are field visitors.
#ifndef TARN_TN_VERILOGFIELDS_H
#define TARN_TN_VERILOGFIELDS_H

#include <cstdint>
#include <map>
#include <type_traits>
#include <vector>

#include "library/tn_node.h"
#include "util/tn_symbol.h"
#include "util/tn_symbolindex.h"
#include "verilog/model/tn_verilogenums.h"

class Tn_VerilogNode;
class Tn_VerilogVector;

// A node pointer field typed as T. Node fields are most of a design's
// memory, so with the node pool a field holds the node in 32 bits
// (Tn_Node::ref), half a pointer; without it (under AddressSanitizer) a
// plain pointer, so that a field left dangling is caught. Generic code
// reads and writes every such field as a plain node (node, setNode).
template <class T>
class Tn_NodePtr {
public:
    Tn_NodePtr() {}
    Tn_NodePtr(T* p) { setNode(p); }
    Tn_NodePtr& operator=(T* p) {
        setNode(p);
        return *this;
    }
    T* get() const { return static_cast<T*>(node()); }
    operator T*() const { return get(); }
    T* operator->() const { return get(); }
    // (Defined in tn_verilognode.h, where a Verilog node is a complete type.)
    Tn_VerilogNode* node() const;
    void setNode(Tn_VerilogNode* n);

private:
#if TARN_NODE_POOL
    uint32_t r_ = 0;
#else
    Tn_VerilogNode* p_ = nullptr;
#endif
};

// f(Tn_VerilogNode*&) on the node a field holds; a change is written back.
template <class T, class F>
void tnWithNode(Tn_NodePtr<T>& field, F&& f) {
    tnEditCopy(field.node(), [&field](Tn_VerilogNode* n) { field.setNode(n); }, f);
}

// An ordered list of nodes that takes one pointer's room while it is empty,
// as most lists of most scopes are (a module copy has 26 of them, and a big
// design millions of module copies). Elements are node fields (32 bits each
// with the node pool) in one block that grows by doubling.
class Tn_RawNodeList {
public:
    typedef Tn_NodePtr<Tn_VerilogNode> Item;
    typedef Item* iterator;
    typedef const Item* const_iterator;

    Tn_RawNodeList() {}
    Tn_RawNodeList(const Tn_RawNodeList& o);
    Tn_RawNodeList(Tn_RawNodeList&& o) noexcept : b_(o.b_) { o.b_ = nullptr; }
    Tn_RawNodeList& operator=(const Tn_RawNodeList& o);
    Tn_RawNodeList& operator=(Tn_RawNodeList&& o) noexcept;
    ~Tn_RawNodeList();

    size_t size() const { return b_ ? b_->size : 0; }
    bool empty() const { return size() == 0; }
    Item& operator[](size_t i) { return items()[i]; }
    Tn_VerilogNode* operator[](size_t i) const { return items()[i].node(); }
    Item& front() { return items()[0]; }
    Tn_VerilogNode* front() const { return items()[0].node(); }
    Item& back() { return items()[size() - 1]; }
    Tn_VerilogNode* back() const { return items()[size() - 1].node(); }
    void push_back(Tn_VerilogNode* n);
    // Room for n elements in all (a reader that knows the count allocates once).
    void reserve(size_t n);
    // Empties the list and gives its block back.
    void clear();
    void swap(Tn_RawNodeList& o) noexcept {
        Block* b = b_;
        b_ = o.b_;
        o.b_ = b;
    }
    iterator begin() { return items(); }
    iterator end() { return items() + size(); }
    const_iterator begin() const { return items(); }
    const_iterator end() const { return items() + size(); }
    // f(Tn_VerilogNode*&) on every element; a change is kept.
    template <class F>
    void edit(F&& f) {
        for (Item& i : *this) tnWithNode(i, f);
    }

private:
    struct Block {
        uint32_t size, capacity;
    };
    // The elements follow the block's header.
    Item* items() const { return b_ ? reinterpret_cast<Item*>(b_ + 1) : nullptr; }
    Block* b_ = nullptr;
};

// An ordered list of nodes of class T.
template <class T>
class Tn_NodeList {
public:
    class const_iterator {
    public:
        explicit const_iterator(Tn_RawNodeList::const_iterator it) : it_(it) {}
        T* operator*() const { return static_cast<T*>(it_->node()); }
        const_iterator& operator++() {
            ++it_;
            return *this;
        }
        bool operator!=(const const_iterator& o) const { return it_ != o.it_; }
        bool operator==(const const_iterator& o) const { return it_ == o.it_; }

    private:
        Tn_RawNodeList::const_iterator it_;
    };

    size_t size() const { return v_.size(); }
    bool empty() const { return v_.empty(); }
    T* operator[](size_t i) const { return static_cast<T*>(v_[i]); }
    T* front() const { return static_cast<T*>(v_.front()); }
    T* back() const { return static_cast<T*>(v_.back()); }
    void push_back(T* p) { v_.push_back(p); }
    void clear() { v_.clear(); }
    const_iterator begin() const { return const_iterator(v_.begin()); }
    const_iterator end() const { return const_iterator(v_.end()); }
    Tn_RawNodeList& raw() { return v_; }
    const Tn_RawNodeList& raw() const { return v_; }

private:
    Tn_RawNodeList v_;
};

// Nodes by name, in insertion order (the order dumps and binary libraries use).
class Tn_NodeMapBase {
public:
    struct Entry {
        Tn_Symbol key;
        Tn_NodePtr<Tn_VerilogNode> node;
    };
    Tn_NodeMapBase() {}
    // Adds key or replaces the node it had (keeping its position).
    void insert(const Tn_Symbol& key, Tn_VerilogNode* node);
    Tn_VerilogNode* findRaw(const Tn_Symbol& key) const;
    size_t size() const { return entries().size(); }
    bool empty() const { return entries_.empty(); }
    void clear();
    // f(Tn_VerilogNode*&) on every entry's node; a change is kept.
    template <class F>
    void edit(F&& f) {
        for (Entry& e : entries()) tnWithNode(e.node, f);
    }
    std::vector<Entry>& entries() {
        settle();
        return entries_;
    }
    const std::vector<Entry>& entries() const {
        settle();
        return entries_;
    }

private:
    // Small maps are searched linearly. A larger one keeps an index, and
    // its insertions wait at the end, unindexed, until the map is next read
    // (a parser fills large maps and seldom reads them before the end; the
    // index lookups then come together, which the processor overlaps,
    // instead of one cache miss at each insertion).
    static const size_t kIndexFrom = 8;
    void settle() const {
        if (indexed_ < entries_.size() && entries_.size() >= kIndexFrom) indexAll();
    }
    void indexAll() const;
    mutable std::vector<Entry> entries_;
    mutable Tn_SymbolIndex index_;
    mutable size_t indexed_ = 0;  // the entries the index holds, all distinct
};

template <class T>
class Tn_NodeMap : public Tn_NodeMapBase {
public:
    void insert(const Tn_Symbol& key, T* node) { Tn_NodeMapBase::insert(key, node); }
    T* find(const Tn_Symbol& key) const { return static_cast<T*>(findRaw(key)); }
};

typedef std::map<int32_t, Tn_VerilogNode*> Tn_RawNodeIndexMap;

// Nodes by 32-bit index, in index order.
template <class T>
class Tn_NodeIndexMap {
public:
    void insert(int32_t key, T* node) { m_[key] = node; }
    T* find(int32_t key) const {
        auto it = m_.find(key);
        return it == m_.end() ? nullptr : static_cast<T*>(it->second);
    }
    size_t size() const { return m_.size(); }
    Tn_RawNodeIndexMap& raw() { return m_; }
    const Tn_RawNodeIndexMap& raw() const { return m_; }

private:
    Tn_RawNodeIndexMap m_;
};

// An enumeration field: kept as its 32-bit number, so values read from a
// library file that are out of range survive (and print as such).
template <class E>
class Tn_EnumField {
public:
    Tn_EnumField() {}
    Tn_EnumField(E e) : v_(e) {}
    Tn_EnumField& operator=(E e) {
        v_ = e;
        return *this;
    }
    operator E() const { return static_cast<E>(v_); }
    int32_t& raw() { return v_; }

private:
    int32_t v_ = 0;
};

// What a field visitor learns of a field besides its storage.
struct Tn_FieldInfo {
    const char* label;
    int32_t nodeType;  // declared node type for node fields, else -1
    bool persistent;
};

// One operation per field kind. The defaults do nothing, so a visitor
// overrides only the kinds it cares about.
class Tn_VerilogFieldVisitor {
public:
    virtual ~Tn_VerilogFieldVisitor();
    virtual void location(const Tn_FieldInfo&, Tn_Location&) {}
    virtual void child(const Tn_FieldInfo&, Tn_VerilogNode*&) {}
    virtual void reference(const Tn_FieldInfo&, Tn_VerilogNode*&) {}
    virtual void childList(const Tn_FieldInfo&, Tn_RawNodeList&) {}
    virtual void refList(const Tn_FieldInfo&, Tn_RawNodeList&) {}
    virtual void childMap(const Tn_FieldInfo&, Tn_NodeMapBase&) {}
    virtual void indexMap(const Tn_FieldInfo&, Tn_RawNodeIndexMap&) {}
    virtual void string(const Tn_FieldInfo&, Tn_Symbol&) {}
    virtual void boolean(const Tn_FieldInfo&, bool&) {}
    virtual void int32(const Tn_FieldInfo&, int32_t&) {}
    virtual void uint32(const Tn_FieldInfo&, uint32_t&) {}
    virtual void int64(const Tn_FieldInfo&, int64_t&) {}
    virtual void uint64(const Tn_FieldInfo&, uint64_t&) {}
    virtual void float64(const Tn_FieldInfo&, double&) {}
    virtual void enumeration(const Tn_FieldInfo&, const Tn_EnumInfo&, int32_t&) {}
    virtual void vector(const Tn_FieldInfo&, Tn_VerilogVector&) {}
};

// Base of the visitors of forEachField (bound at compile time): every kind
// is ignored; a visitor declares the members of the kinds it reads, which
// hide these.
class Tn_VerilogStaticFieldVisitor {
public:
    template <class... Any>
    void location(Any&&...) {}
    template <class... Any>
    void child(Any&&...) {}
    template <class... Any>
    void reference(Any&&...) {}
    template <class... Any>
    void childList(Any&&...) {}
    template <class... Any>
    void refList(Any&&...) {}
    template <class... Any>
    void childMap(Any&&...) {}
    template <class... Any>
    void indexMap(Any&&...) {}
    template <class... Any>
    void string(Any&&...) {}
    template <class... Any>
    void boolean(Any&&...) {}
    template <class... Any>
    void int32(Any&&...) {}
    template <class... Any>
    void uint32(Any&&...) {}
    template <class... Any>
    void int64(Any&&...) {}
    template <class... Any>
    void uint64(Any&&...) {}
    template <class... Any>
    void float64(Any&&...) {}
    template <class... Any>
    void enumeration(Any&&...) {}
    template <class... Any>
    void vector(Any&&...) {}
};

// Whether a visitor of forEachField declares its own location member (the
// catch-all above is a template, whose address cannot be taken without
// arguments): a node's location is kept compact, so a walk that ignores
// locations should not unpack one per node.
template <class V, class = void>
struct TnVisitsLocation : std::false_type {};
template <class V>
struct TnVisitsLocation<V, std::void_t<decltype(&V::location)>> : std::true_type {};

// The compile-time twin of Tn_VerilogChildVisitor: f(child) for every
// owned child slot, whether it stands alone, in a list or in a map.
template <class F>
class Tn_VerilogStaticChildVisitor : public Tn_VerilogStaticFieldVisitor {
public:
    explicit Tn_VerilogStaticChildVisitor(F f) : f_(f) {}
    void child(const Tn_FieldInfo&, Tn_VerilogNode*& c) { f_(c); }
    void childList(const Tn_FieldInfo&, Tn_RawNodeList& l) { l.edit(f_); }
    void childMap(const Tn_FieldInfo&, Tn_NodeMapBase& m) {
        m.edit(f_);
    }
    void indexMap(const Tn_FieldInfo&, Tn_RawNodeIndexMap& m) {
        for (auto& e : m) f_(e.second);
    }

private:
    F f_;
};

template <class F>
Tn_VerilogStaticChildVisitor<F> tnStaticChildVisitor(F f) {
    return Tn_VerilogStaticChildVisitor<F>(f);
}

// A field visitor that sees every owned child the same way, whether it
// stands alone, in a list or in a map.
class Tn_VerilogChildVisitor : public Tn_VerilogFieldVisitor {
public:
    virtual void eachChild(const Tn_FieldInfo& f, Tn_VerilogNode*& child) = 0;
    void child(const Tn_FieldInfo& f, Tn_VerilogNode*& c) override { eachChild(f, c); }
    void childList(const Tn_FieldInfo& f, Tn_RawNodeList& l) override;
    void childMap(const Tn_FieldInfo& f, Tn_NodeMapBase& m) override;
    void indexMap(const Tn_FieldInfo& f, Tn_RawNodeIndexMap& m) override;
};

#endif
