// The nodes a library unit owns, in creation order; a node's id is its index
// here. The table deletes its nodes when destroyed.
//
// The entries live in segments that double in size (16, 32, 64 ... entries)
// and never move: a unit of millions of nodes grows its table without the
// copy a vector makes (for a moment the old and the new array, a fifth of a
// large netlist's peak memory), and a finished unit gives back the unused
// end of its last segment in place.
//
// An entry is a node packed in 32 bits (Tn_Node::pack), half a pointer. A
// table that meets a node outside the pool's range (too large for it, or
// made once the range is full) widens every entry to a pointer once and
// stays wide; without the pool (under AddressSanitizer) tables are wide.
#ifndef TARN_TN_NODETABLE_H
#define TARN_TN_NODETABLE_H

#include <cstddef>
#include <cstdint>
#include <functional>
#include <iterator>

#include "library/tn_node.h"

class Tn_NodeTable {
public:
    Tn_NodeTable() {}
    ~Tn_NodeTable();
    Tn_NodeTable(const Tn_NodeTable&) = delete;
    Tn_NodeTable& operator=(const Tn_NodeTable&) = delete;

    // Takes ownership; the node's id becomes its index.
    void add(Tn_Node* node) {
        if (next_ == end_ || size_ >= Tn_Node::kIdLimit) makeRoom();
        node->setId(static_cast<uint32_t>(size_));
#if TARN_NODE_POOL
        if (!wide_) {
            const uint32_t e = Tn_Node::pack(node);
            if (e != Tn_Node::kFar) {
                *reinterpret_cast<uint32_t*>(next_) = e;
                next_ += sizeof(uint32_t);
                ++size_;
                return;
            }
            widen();
        }
#endif
        *reinterpret_cast<Tn_Node**>(next_) = node;
        next_ += sizeof(Tn_Node*);
        ++size_;
    }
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
    const_iterator end() const { return const_iterator(this, static_cast<uint32_t>(size_)); }

    // Destroys a node and leaves a null entry (ids of the others stay).
    void destroy(uint32_t id);
    // Removes null entries and renumbers the rest 0, 1, 2... in table order.
    void compact();
    // Destroys every node keep() rejects; the rest keep their order and are
    // renumbered densely.
    void sweep(const std::function<bool(const Tn_Node*)>& keep);

private:
    static const int kFirstBits = 4;  // the first segment's 16 entries
    static const int kSegments = 32 - kFirstBits;
    // Segment k holds 16 * 2^k ids, from 16 * (2^k - 1) on.
    static int segmentOf(uint32_t id) { return 31 - __builtin_clz((id >> kFirstBits) + 1); }
    static uint32_t segmentStart(int k) { return ((uint32_t(1) << k) - 1) << kFirstBits; }
    static size_t segmentSize(int k) { return size_t(1) << (k + kFirstBits); }
    Tn_Node* get(uint32_t id) const {
        const int k = segmentOf(id);
        const size_t i = id - segmentStart(k);
#if TARN_NODE_POOL
        if (!wide_) return Tn_Node::unpack(static_cast<const uint32_t*>(segments_[k])[i]);
#endif
        return static_cast<Tn_Node* const*>(segments_[k])[i];
    }
    void put(uint32_t id, Tn_Node* n);
    // Bytes of one entry.
    size_t entryBytes() const { return wide_ ? sizeof(Tn_Node*) : sizeof(uint32_t); }
    // Makes every entry a pointer.
    void widen();
    // Gives segment k (the last one or the next) room for entries entries.
    void resize(int k, size_t entries);
    // Frees the segments past the one that holds the last entry.
    void release();
    // Room for the next id (add's slow path), and where it goes.
    void makeRoom();
    void settle();
    // Entries segment k has room for.
    size_t room(int k) const { return k == used_ - 1 ? lastRoom_ : segmentSize(k); }

    void* segments_[kSegments] = {};
    int used_ = 0;         // segments allocated: all full size but the last
    size_t lastRoom_ = 0;  // entries the last allocated segment has room for
    size_t size_ = 0;
    // Where the next entry goes, and the end of its segment's room.
    char* next_ = nullptr;
    char* end_ = nullptr;
    bool wide_ = !TARN_NODE_POOL;
};

#endif
