// The nodes a library unit owns, in creation order; a node's id is its index
// here. The table deletes its nodes when destroyed.
//
// Entries live in blocks of 64 ids that never move: a unit of millions of
// nodes grows its table without the copy a vector makes, and only the small
// directory of blocks grows by doubling.
//
// Nodes come from the pool one after another, so the nodes of one block lie
// close together: a block keeps the first node packed (Tn_Node::pack) and
// each entry as a 16-bit step from it, about two bytes a node where a
// pointer takes eight. A block that meets a node too far away (a reused slot
// of an old node, or one outside the pool's range) becomes a block of
// pointers, and stays one; without the pool (under AddressSanitizer) every
// block holds pointers.
#ifndef TARN_TN_NODETABLE_H
#define TARN_TN_NODETABLE_H

#include <cstddef>
#include <cstdint>
#include <functional>
#include <iterator>
#include <vector>

#include "library/tn_node.h"

class Tn_NodeTable {
public:
    Tn_NodeTable() {}
    ~Tn_NodeTable();
    Tn_NodeTable(const Tn_NodeTable&) = delete;
    Tn_NodeTable& operator=(const Tn_NodeTable&) = delete;

    // Takes ownership; the node's id becomes its index.
    void add(Tn_Node* node);
    // Room for n nodes in all (a reader that knows the count).
    void reserve(size_t n);
    // Gives back the room past the last node (a finished unit adds no more).
    void trim();
    size_t size() const { return size_; }
    // The node with that id, or null (destroyed, or out of range).
    Tn_Node* at(uint32_t id) const { return id < size_ ? get(id) : nullptr; }

    // Every entry in id order (null for destroyed nodes).
    class const_iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = Tn_Node*;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = Tn_Node*;
        const_iterator(const Tn_NodeTable* t, uint32_t id) : t_(t), id_(id) {}
        reference operator*() const { return t_->get(id_); }
        const_iterator& operator++() {
            ++id_;
            return *this;
        }
        const_iterator operator++(int) {
            const_iterator was = *this;
            ++id_;
            return was;
        }
        bool operator==(const const_iterator& o) const { return id_ == o.id_; }
        bool operator!=(const const_iterator& o) const { return id_ != o.id_; }

    private:
        const Tn_NodeTable* t_;
        uint32_t id_;
    };
    const_iterator begin() const { return const_iterator(this, 0); }
    const_iterator end() const { return const_iterator(this, size_); }

    // Destroys a node and leaves a null entry (ids of the others stay).
    void destroy(uint32_t id);
    // Removes null entries and renumbers the rest 0, 1, 2... in table order.
    void compact();
    // Destroys every node keep() rejects; the rest keep their order and are
    // renumbered densely.
    void sweep(const std::function<bool(const Tn_Node*)>& keep);

    // Blocks of each kind (for tests).
    size_t stepBlocksForTest() const { return blocks_.size() - pointerBlocksForTest(); }
    size_t pointerBlocksForTest() const;

private:
    static const unsigned kBlockBits = 6;
    static const uint32_t kBlockSize = uint32_t(1) << kBlockBits;
    static const int16_t kNoNode = INT16_MIN;
    // A block of steps: entry i is the node packed as base + step[i]; base 0
    // while the block has held no node.
    struct Steps {
        uint32_t base;
        int16_t step[kBlockSize];
    };
    // Directory entries: a Steps*, or a block of kBlockSize node pointers
    // with the low bit set.
    static bool isPointers(uintptr_t b) { return b & 1; }
    static Tn_Node** pointers(uintptr_t b) { return reinterpret_cast<Tn_Node**>(b & ~uintptr_t(1)); }
    static Steps* steps(uintptr_t b) { return reinterpret_cast<Steps*>(b); }

    Tn_Node* get(uint32_t id) const {
        const uintptr_t b = blocks_[id >> kBlockBits];
        const uint32_t i = id & (kBlockSize - 1);
        if (isPointers(b)) return pointers(b)[i];
#if TARN_NODE_POOL
        const int16_t s = steps(b)->step[i];
        return s == kNoNode ? nullptr : Tn_Node::unpack(steps(b)->base + static_cast<int32_t>(s));
#else
        return nullptr;
#endif
    }
    void put(uint32_t id, Tn_Node* n);
    // Turns block k into a block of pointers.
    void toPointers(size_t k);
    // A new empty block at the end of the directory.
    void newBlock();
    // Entries block k has room for.
    uint32_t room(size_t k) const { return k + 1 == blocks_.size() ? lastRoom_ : kBlockSize; }
    // Gives the last block room for all its entries again.
    void regrow();
    // Frees the blocks past the one that holds the last entry.
    void release();
    static void freeBlock(uintptr_t b);

    std::vector<uintptr_t> blocks_;
    uint32_t size_ = 0;
    uint32_t lastRoom_ = 0;  // entries the last block has room for
};

#endif
