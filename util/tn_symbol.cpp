#include "util/tn_symbol.h"

#include <cassert>
#include <cstdint>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <vector>

namespace {

// Interned texts never move or die: they fill blocks that are never freed,
// numbered from 1 (number 0 is the empty text, in no block). The index is
// open addressing, at most three quarters full, over 8-byte slots (32 bits
// of the hash and the text's number), so that the slots of a large
// design stay as close to the cache as they can: parsers intern every name
// they read, and on big netlists nearly every lookup misses the cache at its
// slot (a longer probe mostly stays in the slot's cache line).
struct SymbolTable {
    struct Slot {
        uint32_t tag;
        uint32_t text;  // the text's number; 0: free
    };
    std::vector<std::unique_ptr<Tn_Symbol::Text[]>> blocks;
    size_t count = 0;              // texts interned
    std::vector<uint32_t> hashes;  // the slot bits of the texts' hashes, by number less one: growing reads no text
    std::vector<Slot> slots = std::vector<Slot>(1024, Slot{0, 0});
    size_t used = 0;

    void grow() {
        std::vector<Slot> old(slots.size() * 2, Slot{0, 0});
        old.swap(slots);
        const size_t mask = slots.size() - 1;
        for (const Slot& s : old) {
            if (!s.text) continue;
            size_t i = hashes[s.text - 1] & mask;
            while (slots[i].text) i = (i + 1) & mask;
            slots[i] = s;
        }
    }
};

// Made once and kept for the life of the process (no teardown at exit).
SymbolTable& table() {
    static SymbolTable* t = new SymbolTable;
    return *t;
}

}  // namespace

Tn_Symbol::Tn_Symbol(const char* text) : n_(intern(text ? text : "", text ? std::strlen(text) : 0)) {}

uint64_t Tn_Symbol::prepareHashed(uint64_t hash) {
    const SymbolTable& t = table();
#if defined(__GNUC__)
    __builtin_prefetch(&t.slots[static_cast<uint32_t>(hash) & (t.slots.size() - 1)]);
#else
    (void)t;
#endif
    return hash;
}

const Tn_Symbol::Text Tn_Symbol::s_empty;
Tn_Symbol::Text* Tn_Symbol::s_blocks[size_t(1) << (32 - kBlockBits)];

uint32_t Tn_Symbol::intern(const char* text, size_t length, uint64_t hash) {
    if (length == 0) return 0;
    assert(hash == hashOf(text, length));
    SymbolTable& t = table();
    const uint32_t tag = static_cast<uint32_t>(hash >> 32);
    const size_t mask = t.slots.size() - 1;
    size_t i = static_cast<uint32_t>(hash) & mask;  // the bits growing keeps
    for (;; i = (i + 1) & mask) {
        const SymbolTable::Slot& s = t.slots[i];
        if (!s.text) break;
        if (s.tag != tag) continue;
        const Text& candidate = s_blocks[s.text >> kBlockBits][s.text & kBlockMask];
        if (static_cast<size_t>(candidate.text.GetLength()) == length &&
            Tn_TextHash::same(candidate.text.c_str(), text, length))
            return s.text;
    }
    // Texts are numbered in 32 bits; memory runs out long before.
    if (t.count >= UINT32_MAX - 1) throw std::length_error("too many distinct names");
    const uint32_t number = static_cast<uint32_t>(++t.count);
    if ((number >> kBlockBits) >= t.blocks.size()) {
        t.blocks.push_back(std::make_unique<Text[]>(size_t(1) << kBlockBits));
        s_blocks[number >> kBlockBits] = t.blocks.back().get();
    }
    s_blocks[number >> kBlockBits][number & kBlockMask].text = Port_String(text, static_cast<int>(length));
    t.hashes.push_back(static_cast<uint32_t>(hash));
    t.slots[i] = SymbolTable::Slot{tag, number};
    if (++t.used * 4 > t.slots.size() * 3) t.grow();
    return number;
}

size_t Tn_Symbol::internedCount() { return table().count; }
