#include "library/tn_nodetable.h"

#include <new>
#include <stdexcept>

#include "library/tn_node.h"
#include "port/kor_memory.h"

Tn_NodeTable::~Tn_NodeTable() {
    for (uint32_t id = 0; id < size_; ++id) delete get(id);
    for (int k = 0; k < used_; ++k) kor_free(segments_[k]);
}

void Tn_NodeTable::put(uint32_t id, Tn_Node* n) {
    const int k = segmentOf(id);
    const size_t i = id - segmentStart(k);
#if TARN_NODE_POOL
    if (!wide_) {
        const uint32_t e = Tn_Node::pack(n);
        if (e != Tn_Node::kFar) {
            static_cast<uint32_t*>(segments_[k])[i] = e;
            return;
        }
        widen();
    }
#endif
    static_cast<Tn_Node**>(segments_[k])[i] = n;
}

void Tn_NodeTable::widen() {
#if TARN_NODE_POOL
    if (wide_) return;
    for (int k = 0; k < used_; ++k) {
        void* p = kor_realloc(segments_[k], room(k) * sizeof(Tn_Node*));
        if (!p) throw std::bad_alloc();
        // From the end down: each pointer lands at or past its packed entry.
        const size_t start = segmentStart(k);
        const size_t n = size_ <= start ? 0 : size_ - start < room(k) ? size_ - start : room(k);
        const uint32_t* packed = static_cast<const uint32_t*>(p);
        Tn_Node** wide = static_cast<Tn_Node**>(p);
        for (size_t i = n; i-- > 0;) wide[i] = Tn_Node::unpack(packed[i]);
        segments_[k] = p;
    }
    wide_ = true;
    settle();
#endif
}

void Tn_NodeTable::settle() {
    const int k = segmentOf(static_cast<uint32_t>(size_));
    if (k >= used_) {
        next_ = end_ = nullptr;
        return;
    }
    next_ = static_cast<char*>(segments_[k]) + (size_ - segmentStart(k)) * entryBytes();
    end_ = static_cast<char*>(segments_[k]) + room(k) * entryBytes();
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
    void* p = kor_realloc(k < used_ ? segments_[k] : nullptr, entries * entryBytes());
    if (!p) throw std::bad_alloc();
    segments_[k] = p;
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
    void* p = kor_realloc(segments_[k], need * entryBytes());
    if (p) {
        segments_[k] = p;
        lastRoom_ = need;
    }
    settle();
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
    release();  // settles the cursor too
}
