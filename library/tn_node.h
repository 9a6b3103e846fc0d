// Root of every node of the design model (Verilog and VHDL alike): its id in
// the owning unit's node table and its source location.
#ifndef TARN_TN_NODE_H
#define TARN_TN_NODE_H

#include <cstddef>
#include <cstdint>

#include "library/tn_location.h"

class Tn_OStream;

// f(X&) on a copy of was, a value its holder keeps in another form (a node
// in 32 bits, a place compacted, a child beside the node); set(value) only
// when f changed it, as most walks read and do not write.
template <class X, class Set, class F>
void tnEditCopy(const X& was, Set&& set, F&& f) {
    X value = was;
    f(value);
    if (!(value == was)) set(value);
}

// Whether nodes come from the node pool. Under AddressSanitizer every node
// gets its own storage instead, so that use after destruction is caught.
#if defined(__SANITIZE_ADDRESS__)
#define TARN_NODE_POOL 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TARN_NODE_POOL 0
#endif
#endif
#ifndef TARN_NODE_POOL
#define TARN_NODE_POOL 1
#endif

// The column (1-based, 0 when unknown) fills what would be padding after
// the line, so a node keeps it at no cost; dumps show file and line only.
class Tn_Node {
public:
    virtual ~Tn_Node();
    // Prints the node and its owned children under label at indent.
    virtual void dump(Tn_OStream& out, const char* label, int indent) const = 0;
    virtual int32_t nodeType() const = 0;
    virtual bool isA(int32_t type) const = 0;
    virtual uint32_t objectSize() const = 0;
    // Name of the node's class as dumps and reports print it.
    virtual const char* typeName() const = 0;

    uint32_t id() const { return id_; }
    // Ids are positions in a node table: below kIdLimit.
    void setId(uint32_t id) { id_ = id & kIdLimit; }
    static const uint32_t kIdLimit = (uint32_t(1) << 31) - 1;
    Tn_Location location() const {
        return loc_ != Tn_Location::kWide ? Tn_Location::fromCompact(loc_) : wideLocationOf(this);
    }
    void setLocation(const Tn_Location& l) {
        const uint32_t c = l.compact();
        if (c != Tn_Location::kWide && loc_ != Tn_Location::kWide)
            loc_ = c;
        else
            setWideLocation(l, c);
    }
    // f(Tn_Location&) on the location; a change is kept.
    template <class F>
    void withLocation(F&& f) {
        tnEditCopy(location(), [this](const Tn_Location& l) { setLocation(l); }, f);
    }
    Port_String locationText() const { return location().text(); }

    // An owned child kept beside the node instead of in it, for a field that
    // few nodes fill (the attributes of Verilog items): the nodes without
    // one pay nothing for it. A copy of the node shares it, as it shares a
    // child held in a field; destroying the node forgets it.
    Tn_Node* sideChild() const { return hasSide_ ? sideChildOf(this) : nullptr; }
    void setSideChild(Tn_Node* child);

    // Node storage: units make millions of small nodes, so they come from
    // per-size free lists carved out of large blocks (process-wide, reused
    // when nodes are destroyed, like the scanner's token pool).
    static void* operator new(std::size_t size);
    static void operator delete(void* p, std::size_t size);
    // The alignment pooled storage has: factories check their classes need no more.
    static const std::size_t kNodeAlignment = 8;

    // The blocks lie in one address range reserved up front, so that a node
    // there is named in 32 bits: its offset in 8-byte steps (0 is no node).
    // A node outside it (too large for the pool, or made once the range is
    // full) packs to kFar: its holder must keep the pointer itself, or use
    // ref(), which names far nodes too.
    static constexpr uint32_t kFar = 0xFFFFFFFFu;
    static uint32_t pack(const Tn_Node* n) {
        const uintptr_t d = reinterpret_cast<uintptr_t>(n) - s_poolBase;
        if (d < s_poolSpan) return static_cast<uint32_t>(d >> 3);
        return n ? kFar : 0;
    }
    // A packed node other than kFar.
    static Tn_Node* unpack(uint32_t packed) {
        return packed ? reinterpret_cast<Tn_Node*>(s_poolBase + (uintptr_t(packed) << 3)) : nullptr;
    }
    // Any node named in 32 bits, as node fields hold them: packed when it
    // lies in the range, else (kFarBit set) its number in a table of the
    // nodes outside it, which forgets a node when it is destroyed. Packed
    // offsets stay below kFarBit (the range is at most 16 GB).
    static constexpr uint32_t kFarBit = 0x80000000u;
    static uint32_t ref(const Tn_Node* n) {
        const uintptr_t d = reinterpret_cast<uintptr_t>(n) - s_poolBase;
        if (d < s_poolSpan) return static_cast<uint32_t>(d >> 3);
        return n ? farRef(n) : 0;
    }
    static Tn_Node* deref(uint32_t r) { return r & kFarBit ? farNode(r) : unpack(r); }
    // Tests: while set, nodes are made outside the range, as when it is full.
    static void makeFarNodesForTest(bool far);

protected:
    Tn_Node() : id_(0), hasSide_(0) {}
    Tn_Node(const Tn_Node& o) : loc_(o.loc_), id_(0), hasSide_(0) {
        if (loc_ == Tn_Location::kWide) {
            loc_ = 0;
            setLocation(o.location());
        }
        setSideChild(o.sideChild());
    }
    Tn_Node& operator=(const Tn_Node&) = delete;

private:
    static Tn_Node* sideChildOf(const Tn_Node* n);
    static Tn_Location wideLocationOf(const Tn_Node* n);
    // setLocation when the place or the one it replaces is kept beside the node.
    void setWideLocation(const Tn_Location& l, uint32_t c);
    static uint32_t farRef(const Tn_Node* n);
    static Tn_Node* farNode(uint32_t r);
    // The pool's range: offsets below s_poolSpan pack (0 until reserved).
    static uintptr_t s_poolBase;
    static uintptr_t s_poolSpan;
    // The location in 32 bits (Tn_Location::compact): with the id, the
    // node's data start 16 bytes in. A place that does not fit (kWide, once
    // a design has millions of lines) is kept beside the node.
    uint32_t loc_ = 0;
    uint32_t id_ : 31;
    uint32_t hasSide_ : 1;
};

#endif
