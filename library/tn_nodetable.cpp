/*
 * Keeps each unit's node pointers in a directory of 64-entry blocks, each either a block of 16-bit
 * steps from a packed base node or a block of plain pointers with its directory entry's low bit
 * set. add appends through newBlock or regrow and then put, which turns a block into pointers when
 * a node's step does not fit. trim and release give back room past the last entry, and lastRoom_
 * records how much the last block holds, so regrow must run before add writes past it. sweep and
 * compact rewrite entries in place at lower ids, then release frees the blocks left empty.
 */
#include "library/tn_nodetable.h"

#include <cstring>
#include <new>
#include <stdexcept>

#include "library/tn_node.h"
#include "port/kor_memory.h"

namespace {

// Throws instead of returning null, so no caller checks the result.
void* allocate(size_t bytes) {
    void* p = kor_malloc(bytes);
    if (!p) throw std::bad_alloc();
    return p;
}

}  // namespace

Tn_NodeTable::~Tn_NodeTable() {
    // Nodes go first: get reads the blocks, which are freed only after.
    for (uint32_t id = 0; id < size_; ++id) delete get(id);
    for (uintptr_t b : blocks_) freeBlock(b);
}

void Tn_NodeTable::freeBlock(uintptr_t b) {
    kor_free(isPointers(b) ? static_cast<void*>(pointers(b)) : static_cast<void*>(steps(b)));
}

void Tn_NodeTable::newBlock() {
    // Room first, so that push_back cannot throw and leak the block.
    if (blocks_.size() == blocks_.capacity()) blocks_.reserve(blocks_.empty() ? 4 : 2 * blocks_.size());
#if TARN_NODE_POOL
    Steps* s = static_cast<Steps*>(allocate(sizeof(Steps)));
    s->base = 0;
    // Every entry starts empty, so get answers null for an id before put fills it.
    for (int16_t& e : s->step) e = kNoNode;
    blocks_.push_back(reinterpret_cast<uintptr_t>(s));
#else
    Tn_Node** p = static_cast<Tn_Node**>(allocate(kBlockSize * sizeof(Tn_Node*)));
    std::memset(p, 0, kBlockSize * sizeof(Tn_Node*));
    blocks_.push_back(reinterpret_cast<uintptr_t>(p) | 1);
#endif
    lastRoom_ = kBlockSize;
}

// Needed only after trim cut the last block; realloc keeps the entries already there.
void Tn_NodeTable::regrow() {
    const size_t k = blocks_.size() - 1;
    uintptr_t& b = blocks_[k];
    if (isPointers(b)) {
        void* p = kor_realloc(pointers(b), kBlockSize * sizeof(Tn_Node*));
        if (!p) throw std::bad_alloc();
        b = reinterpret_cast<uintptr_t>(p) | 1;
    } else {
        void* p = kor_realloc(steps(b), sizeof(Steps));
        if (!p) throw std::bad_alloc();
        b = reinterpret_cast<uintptr_t>(p);
    }
    lastRoom_ = kBlockSize;
}

void Tn_NodeTable::add(Tn_Node* node) {
    if (size_ >= Tn_Node::kIdLimit) throw std::length_error("too many nodes in one unit");
    const uint32_t id = size_;
    const size_t k = id >> kBlockBits;
    // A new block when id reaches the directory's end, e.g. id 64 with one block; else regrow when
    // trim left the last block too short for this index.
    if (k == blocks_.size())
        newBlock();
    else if ((id & (kBlockSize - 1)) >= lastRoom_)
        regrow();
    put(id, node);
    node->setId(id);
    ++size_;
}

void Tn_NodeTable::put(uint32_t id, Tn_Node* n) {
    const size_t k = id >> kBlockBits;
    const uint32_t i = id & (kBlockSize - 1);
    if (!isPointers(blocks_[k])) {
#if TARN_NODE_POOL
        Steps* s = steps(blocks_[k]);
        if (!n) {
            s->step[i] = kNoNode;
            return;
        }
        const uint32_t packed = Tn_Node::pack(n);
        if (packed != Tn_Node::kFar) {
            // The first node sets the base; packed 0 is never a node, so base 0 means none yet.
            // E.g. base 1000: packed 1012 gives step 12, packed 900 gives step -100.
            if (!s->base) s->base = packed;
            const int64_t step = int64_t(packed) - int64_t(s->base);
            if (step > kNoNode && step <= INT16_MAX) {
                s->step[i] = static_cast<int16_t>(step);
                return;
            }
        }
#endif
        // The step is out of range or the node is far: toPointers copies the block, and the
        // pointer is written below.
        toPointers(k);
    }
    pointers(blocks_[k])[i] = n;
}

void Tn_NodeTable::toPointers(size_t k) {
    const uint32_t n = room(k);
    Tn_Node** p = static_cast<Tn_Node**>(allocate(n * sizeof(Tn_Node*)));
    const uint32_t first = static_cast<uint32_t>(k << kBlockBits);
    // Ids at or past size_ stay null, including the one add is writing, which has not yet raised
    // size_.
    for (uint32_t i = 0; i < n; ++i) p[i] = first + i < size_ ? get(first + i) : nullptr;
    freeBlock(blocks_[k]);
    blocks_[k] = reinterpret_cast<uintptr_t>(p) | 1;
}

void Tn_NodeTable::reserve(size_t n) {
    if (n > Tn_Node::kIdLimit) throw std::length_error("too many nodes in one unit");
    blocks_.reserve((n + kBlockSize - 1) >> kBlockBits);
}

void Tn_NodeTable::release() {
    // Blocks still needed: 65 nodes keep 2.
    const size_t keep = (size_t(size_) + kBlockSize - 1) >> kBlockBits;
    while (blocks_.size() > keep) {
        freeBlock(blocks_.back());
        blocks_.pop_back();
        lastRoom_ = kBlockSize;  // the blocks before the last were never cut
    }
}

void Tn_NodeTable::trim() {
    release();
    blocks_.shrink_to_fit();
    if (blocks_.empty()) return;
    // Entries in the last block, e.g. 130 nodes in 3 blocks need 2; a full block returns here.
    const uint32_t need = size_ - static_cast<uint32_t>((blocks_.size() - 1) << kBlockBits);
    if (need >= lastRoom_) return;
    // Shrinking in place: the allocator keeps the front and frees the rest.
    uintptr_t& b = blocks_.back();
    if (isPointers(b)) {
        // If realloc fails, the block and lastRoom_ stay as they were.
        if (void* p = kor_realloc(pointers(b), need * sizeof(Tn_Node*))) b = reinterpret_cast<uintptr_t>(p) | 1;
        else return;
    } else {
        if (void* p = kor_realloc(steps(b), offsetof(Steps, step) + need * sizeof(int16_t)))
            b = reinterpret_cast<uintptr_t>(p);
        else
            return;
    }
    lastRoom_ = need;
}

void Tn_NodeTable::destroy(uint32_t id) {
    if (id >= size_) return;
    delete get(id);
    put(id, nullptr);
}

void Tn_NodeTable::compact() {
    sweep([](const Tn_Node*) { return true; });
}

void Tn_NodeTable::sweep(const std::function<bool(const Tn_Node*)>& keep) {
    // out never passes id, so each put writes over an entry already read; a move to a lower id can
    // turn a step block into pointers.
    uint32_t out = 0;
    for (uint32_t id = 0; id < size_; ++id) {
        Tn_Node* n = get(id);
        if (!n) continue;
        if (!keep(n)) {
            delete n;
            continue;
        }
        n->setId(out);
        put(out++, n);
    }
    size_ = out;
    release();
}

size_t Tn_NodeTable::pointerBlocksForTest() const {
    size_t n = 0;
    for (uintptr_t b : blocks_) n += isPointers(b);
    return n;
}
