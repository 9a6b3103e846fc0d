#include "library/tn_nodetable.h"

#include <new>
#include <stdexcept>

#include "library/tn_node.h"
#include "port/kor_memory.h"

Tn_NodeTable::~Tn_NodeTable() {
    for (int k = 0; k < used_; ++k) {
        const size_t start = segmentStart(k);
        const size_t n = size_ <= start ? 0 : size_ - start < room(k) ? size_ - start : room(k);
        for (size_t i = 0; i < n; ++i) delete segments_[k][i];
        kor_free(segments_[k]);
    }
}

void Tn_NodeTable::settle() {
    const int k = segmentOf(static_cast<uint32_t>(size_));
    if (k >= used_) {
        next_ = end_ = nullptr;
        return;
    }
    next_ = segments_[k] + (size_ - segmentStart(k));
    end_ = segments_[k] + room(k);
}

void Tn_NodeTable::makeRoom() {
    if (size_ >= Tn_Node::kIdLimit) throw std::length_error("too many nodes in one unit");
    const uint32_t id = static_cast<uint32_t>(size_);
    const int k = segmentOf(id);
    // The ids before this one fill every earlier segment, so k is the last
    // segment (full, or cut by reserve or trim) or the next one.
    if (k >= used_ || id - segmentStart(k) >= lastRoom_) resize(k, segmentSize(k));
    settle();
}

void Tn_NodeTable::resize(int k, size_t entries) {
    void* p = kor_realloc(k < used_ ? segments_[k] : nullptr, entries * sizeof(Tn_Node*));
    if (!p) throw std::bad_alloc();
    segments_[k] = static_cast<Tn_Node**>(p);
    used_ = k + 1;
    lastRoom_ = entries;
    settle();
}

void Tn_NodeTable::reserve(size_t n) {
    if (n > Tn_Node::kIdLimit) throw std::length_error("too many nodes in one unit");
    if (n == 0) return;
    const uint32_t last = static_cast<uint32_t>(n - 1);
    const int top = segmentOf(last);
    // Full segments below the one that holds the last id, and that one cut
    // to what is asked: a reader's table has no slack.
    for (int k = 0; k < top; ++k)
        if (k >= used_ || (k == used_ - 1 && lastRoom_ < segmentSize(k))) resize(k, segmentSize(k));
    const size_t need = last - segmentStart(top) + 1;
    if (top >= used_ || (top == used_ - 1 && lastRoom_ < need)) resize(top, need);
}

void Tn_NodeTable::release() {
    const int keep = size_ ? segmentOf(static_cast<uint32_t>(size_ - 1)) + 1 : 0;
    while (used_ > keep) {
        --used_;
        kor_free(segments_[used_]);
        segments_[used_] = nullptr;
        lastRoom_ = used_ ? segmentSize(used_ - 1) : 0;
    }
    settle();
}

void Tn_NodeTable::trim() {
    release();
    if (!used_) return;
    const int k = used_ - 1;
    const size_t need = size_ - segmentStart(k);
    if (need == lastRoom_) return;
    // Shrinking in place: the allocator keeps the front and frees the rest.
    void* p = kor_realloc(segments_[k], need * sizeof(Tn_Node*));
    if (p) {
        segments_[k] = static_cast<Tn_Node**>(p);
        lastRoom_ = need;
    }
    settle();
}

void Tn_NodeTable::destroy(uint32_t id) {
    if (id >= size_) return;
    delete entry(id);
    entry(id) = nullptr;
}

void Tn_NodeTable::compact() {
    sweep([](const Tn_Node*) { return true; });
}

void Tn_NodeTable::sweep(const std::function<bool(const Tn_Node*)>& keep) {
    uint32_t out = 0;
    for (uint32_t id = 0; id < size_; ++id) {
        Tn_Node* n = entry(id);
        if (!n) continue;
        if (!keep(n)) {
            delete n;
            continue;
        }
        n->setId(out);
        entry(out++) = n;
    }
    size_ = out;
    release();  // settles the cursor too
}
