#include "library/tn_node.h"

#include <new>
#include <stdexcept>
#include <unordered_map>
#include <vector>

#include "port/kor_memory.h"

namespace {

// Free lists by size (in steps of 8 bytes: no node needs more alignment, see
// kNodeAlignment, and rounding to 16 cost the commonest 56- and 72-byte
// nodes 8 bytes each) for nodes up to kLargest bytes; larger ones use the
// global allocator. Blocks are committed in turn from one reserved range.
const bool kPooling = TARN_NODE_POOL;
const std::size_t kStep = Tn_Node::kNodeAlignment;
const std::size_t kLargest = 1024;
const std::size_t kBlock = std::size_t(4) << 20;
// The most 31-bit offsets in 8-byte steps reach (the top bit marks a far
// node), in whole 2 MB pages; a range of 64 MB at least, or none.
const std::size_t kRange = ((std::size_t(Tn_Node::kFarBit - 1) << 3) >> 21) << 21;
const std::size_t kLeastRange = std::size_t(64) << 20;

struct FreeNode {
    FreeNode* next;
};

struct NodePool {
    FreeNode* free[kLargest / kStep + 1] = {};
    char* next = nullptr;  // unused rest of the current block
    char* end = nullptr;
    char* committed = nullptr;  // the range's first byte not yet committed
    char* limit = nullptr;      // the range's end
    bool reserved = false;
    bool farForTest = false;
};

NodePool& pool() {
    static NodePool* p = new NodePool;
    return *p;
}

std::size_t sizeClass(std::size_t size) { return (size + kStep - 1) / kStep; }

// What few nodes have, kept beside them by node (side children, places
// without a compact form); lives as long as the process, like node storage.
template <class V>
std::unordered_map<const Tn_Node*, V>& besideNodes() {
    static auto* m = new std::unordered_map<const Tn_Node*, V>;
    return *m;
}
// What n has beside it, or none.
template <class V>
V besideNode(const Tn_Node* n, const V& none) {
    const auto& m = besideNodes<V>();
    const auto it = m.find(n);
    return it == m.end() ? none : it->second;
}
std::unordered_map<const Tn_Node*, Tn_Node*>& sideChildren() { return besideNodes<Tn_Node*>(); }
std::unordered_map<const Tn_Node*, Tn_Location>& wideLocations() { return besideNodes<Tn_Location>(); }

// Nodes outside the pool's range that a 32-bit reference names: by number,
// and the number of each. Numbers of destroyed nodes are used again: an
// unused slot holds the next unused number, tagged in its low bit, so that
// forgetting a node (in operator delete, maybe while unwinding from a
// failed allocation) allocates nothing.
struct FarNodes {
    static constexpr uint32_t kNone = 0xFFFFFFFFu;
    std::vector<uintptr_t> slots;
    std::unordered_map<const Tn_Node*, uint32_t> numbers;
    uint32_t firstUnused = kNone;
};

FarNodes& farNodes() {
    static auto* f = new FarNodes;
    return *f;
}

void forgetFarNode(const void* p) {
    FarNodes& f = farNodes();
    if (f.numbers.empty()) return;
    const auto it = f.numbers.find(static_cast<const Tn_Node*>(p));
    if (it == f.numbers.end()) return;
    f.slots[it->second] = (uintptr_t(f.firstUnused) << 1) | 1;
    f.firstUnused = it->second;
    f.numbers.erase(it);
}

}  // namespace

uint32_t Tn_Node::farRef(const Tn_Node* n) {
    FarNodes& f = farNodes();
    const auto it = f.numbers.find(n);
    if (it != f.numbers.end()) return it->second | kFarBit;
    uint32_t number = f.firstUnused;
    if (number == FarNodes::kNone) {
        if (f.slots.size() >= kFarBit - 1) throw std::length_error("too many nodes outside the node pool");
        number = static_cast<uint32_t>(f.slots.size());
        f.slots.push_back(FarNodes::kNone);  // a placeholder until the number is recorded
    }
    f.numbers.emplace(n, number);  // may throw: the slot stays as it was
    if (number == f.firstUnused) f.firstUnused = static_cast<uint32_t>(f.slots[number] >> 1);
    f.slots[number] = reinterpret_cast<uintptr_t>(n);
    return number | kFarBit;
}

Tn_Node* Tn_Node::farNode(uint32_t r) {
    const FarNodes& f = farNodes();
    const uint32_t number = r & ~kFarBit;
    if (number >= f.slots.size() || (f.slots[number] & 1)) return nullptr;
    return reinterpret_cast<Tn_Node*>(f.slots[number]);
}

uintptr_t Tn_Node::s_poolBase = 0;
uintptr_t Tn_Node::s_poolSpan = 0;

void Tn_Node::makeFarNodesForTest(bool far) { pool().farForTest = far; }

void* Tn_Node::operator new(std::size_t size) {
    if (!kPooling || size > kLargest) return ::operator new(size);
    NodePool& p = pool();
    if (p.farForTest) return ::operator new(size);
    const std::size_t c = sizeClass(size);
    if (FreeNode* f = p.free[c]) {
        p.free[c] = f->next;
        return f;
    }
    const std::size_t bytes = c * kStep;
    if (static_cast<std::size_t>(p.end - p.next) < bytes) {
        if (!p.reserved) {
            p.reserved = true;
            std::size_t span = kRange;
            if (char* base = static_cast<char*>(kor_reserveRange(span, kLeastRange))) {
                s_poolBase = reinterpret_cast<uintptr_t>(base);
                s_poolSpan = span;
                p.committed = p.limit = base;
                p.limit += span;
            }
        }
        // Blocks live as long as the process; their nodes are reused. Once
        // the range is full, nodes come from the global allocator.
        char* const start = p.committed;
        const std::size_t left = static_cast<std::size_t>(p.limit - start);
        const std::size_t block = left < kBlock ? left : kBlock;
        if (block < bytes + kStep || !kor_commitRange(start, block)) return ::operator new(size);
        // A block follows the last one: the rest of that one stays in use.
        // Offset 0 packs no node: the first block starts one step in.
        if (p.end != start) p.next = start + (reinterpret_cast<uintptr_t>(start) == s_poolBase ? kStep : 0);
        p.end = p.committed = start + block;
    }
    void* r = p.next;
    p.next += bytes;
    return r;
}

void Tn_Node::operator delete(void* ptr, std::size_t size) {
    if (!ptr) return;
    if (!kPooling || reinterpret_cast<uintptr_t>(ptr) - s_poolBase >= s_poolSpan) {
        if (kPooling) forgetFarNode(ptr);
        ::operator delete(ptr);
        return;
    }
    NodePool& p = pool();
    FreeNode* f = static_cast<FreeNode*>(ptr);
    const std::size_t c = sizeClass(size);
    f->next = p.free[c];
    p.free[c] = f;
}

Tn_Node::~Tn_Node() {
    if (hasSide_) sideChildren().erase(this);
    if (loc_ == Tn_Location::kWide) wideLocations().erase(this);
}

void Tn_Node::setWideLocation(const Tn_Location& l, uint32_t c) {
    if (c == Tn_Location::kWide)
        wideLocations()[this] = l;
    else if (loc_ == Tn_Location::kWide)
        wideLocations().erase(this);
    loc_ = c;
}

Tn_Location Tn_Node::wideLocationOf(const Tn_Node* n) { return besideNode(n, Tn_Location()); }

Tn_Node* Tn_Node::sideChildOf(const Tn_Node* n) { return besideNode<Tn_Node*>(n, nullptr); }

void Tn_Node::setSideChild(Tn_Node* child) {
    if (child) {
        sideChildren()[this] = child;
        hasSide_ = 1;
    } else if (hasSide_) {
        sideChildren().erase(this);
        hasSide_ = 0;
    }
}

