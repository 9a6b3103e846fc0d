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

bool Tn_VerilogExpressionCache::find(const Tn_Node* node, Question q, uint32_t& answer) const {
    if (entries_.empty()) return false;
    const Entry& e = entries_[slotOf(node)];
    const uint8_t bit = static_cast<uint8_t>(1u << q);
    if (e.node != node || e.generation != generation_ || !(e.known & bit)) return false;
    answer = q == Width ? e.width : q == Declaration ? e.declaration : (e.yes & bit ? 1u : 0u);
    return true;
}

void Tn_VerilogExpressionCache::keep(const Tn_Node* node, Question q, uint32_t answer) {
    if (!node || nodes_.at(node->id()) != node) return;
    if (entries_.empty()) entries_.assign(kEntries, Entry{nullptr, 0, 0, 0, 0, 0, 0, 0});
    Entry& e = entries_[slotOf(node)];
    if (e.node != node || e.generation != generation_) e = Entry{node, 0, 0, 0, 0, generation_, 0, 0};
    const uint8_t bit = static_cast<uint8_t>(1u << q);
    e.known |= bit;
    if (q == Width)
        e.width = answer;
    else if (q == Declaration)
        e.declaration = answer;
    else if (answer)
        e.yes |= bit;
    else
        e.yes &= static_cast<uint8_t>(~bit);
}

Tn_VerilogExpressionCache::PathEntry& Tn_VerilogExpressionCache::pathEntry(const Tn_Node* scope) {
    if (paths_.empty()) paths_.assign(kPaths, PathEntry{nullptr, 0, std::string()});
    return paths_[slotOf(scope) & (kPaths - 1)];
}

void Tn_VerilogExpressionCache::bounds(const Tn_Node* range, int32_t& msb, int32_t& lsb) const {
    const Entry& e = entries_[slotOf(range)];
    msb = e.msb;
    lsb = e.lsb;
}

void Tn_VerilogExpressionCache::keepBounds(const Tn_Node* range, bool ok, int32_t msb, int32_t lsb) {
    keep(range, Bounds, ok);
    if (!ok || entries_.empty()) return;
    Entry& e = entries_[slotOf(range)];
    if (e.node != range) return;
    e.msb = msb;
    e.lsb = lsb;
}
