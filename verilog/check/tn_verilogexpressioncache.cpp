#include "verilog/check/tn_verilogexpressioncache.h"

#include "library/tn_node.h"

namespace {

// 64k entries of 32 bytes: deeper expressions than the parser allows fit.
const size_t kEntries = size_t(1) << 16;

// Scopes whose paths are kept: a walk goes down a hierarchy a few levels
// at a time, and each scope's objects come together.
const size_t kPaths = 256;

size_t slotOf(const Tn_Node* node) {
    return static_cast<size_t>((reinterpret_cast<uintptr_t>(node) >> 3) * 0x9E3779B97F4A7C15ull >> 48) & (kEntries - 1);
}

}  // namespace

Tn_VerilogExpressionCache::Tn_VerilogExpressionCache(const Tn_NodeTable& nodes)
    : nodes_(nodes) {}

Tn_VerilogExpressionCache* Tn_VerilogExpressionCache::s_active = nullptr;

void Tn_VerilogExpressionCache::changed() {
    Tn_VerilogExpressionCache* c = s_active;
    if (!c) return;
    if (++c->generation_ == 0) {  // wrapped: no entry may look current
        if (!c->entries_.empty()) c->entries_.assign(kEntries, Entry{nullptr, 0, 0, 0, 0, 0, 0, 0});
        if (!c->paths_.empty()) c->paths_.assign(kPaths, PathEntry{nullptr, 0, std::string()});
        c->generation_ = 1;
    }
}

const Tn_VerilogExpressionCache::Entry* Tn_VerilogExpressionCache::find(const Tn_Node* node, Question q) const {
    if (entries_.empty()) return nullptr;
    const Entry& e = entries_[slotOf(node)];
    if (e.node != node || e.generation != generation_ || !(e.known & 1u << q)) return nullptr;
    return &e;
}

Tn_VerilogExpressionCache::Entry* Tn_VerilogExpressionCache::keep(const Tn_Node* node, Question q) {
    if (!node || !owns(node)) return nullptr;
    if (entries_.empty()) entries_.assign(kEntries, Entry{nullptr, 0, 0, 0, 0, 0, 0, 0});
    Entry& e = entries_[slotOf(node)];
    if (e.node != node || e.generation != generation_) e = Entry{node, 0, 0, 0, 0, generation_, 0, 0};
    e.known = static_cast<uint8_t>(e.known | 1u << q);
    return &e;
}

Tn_VerilogExpressionCache::PathEntry& Tn_VerilogExpressionCache::pathEntry(const Tn_Node* scope) {
    if (paths_.empty()) paths_.assign(kPaths, PathEntry{nullptr, 0, std::string()});
    return paths_[slotOf(scope) & (kPaths - 1)];
}
