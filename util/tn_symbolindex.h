// Where each of a caller's symbol keys stands in its sequence: open
// addressing on the interned text's address, 8-byte slots (a tag of the
// hash and the key's position), at most three quarters full. Name maps of
// the model and the parser's scopes index millions of names with it; the
// caller keeps the keys and says how to read one (keyAt(position)).
#ifndef TARN_TN_SYMBOLINDEX_H
#define TARN_TN_SYMBOLINDEX_H

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <vector>

#include "util/tn_symbol.h"

class Tn_SymbolIndex {
public:
    static const size_t npos = static_cast<size_t>(-1);

    bool empty() const { return slots_.empty(); }
    void clear() { std::vector<Slot>().swap(slots_); }

    // The position of key; npos when it has none.
    template <class KeyAt>
    size_t find(const Tn_Symbol& key, KeyAt keyAt) const {
        if (slots_.empty()) return npos;
        const Slot& s = slots_[slotOf(key, hashOf(key), keyAt)];
        return s.position ? s.position - 1 : npos;
    }

    // The position of key among the count keys indexed so far (positions 0
    // to count - 1); a new key is given position count, which the caller
    // then fills. The caller's sequence may hold a key twice: the index
    // then gives its first position.
    template <class KeyAt>
    size_t findOrAdd(const Tn_Symbol& key, size_t count, KeyAt keyAt) {
        if ((count + 1) * 4 > slots_.size() * 3) rebuild(count, keyAt);
        const uint64_t hash = hashOf(key);
        Slot& s = slots_[slotOf(key, hash, keyAt)];
        if (s.position) return s.position - 1;
        s = Slot{static_cast<uint32_t>(hash), static_cast<uint32_t>(count + 1)};
        return count;
    }

private:
    struct Slot {
        uint32_t tag;
        uint32_t position;  // plus one; 0: free
    };
    static uint64_t hashOf(const Tn_Symbol& key) {
        return static_cast<uint64_t>(key.hash()) * 0x9E3779B97F4A7C15ull;
    }
    // The slot naming key, or the free one where it goes. The slot comes
    // from the hash's high bits, the tag from its low ones.
    template <class KeyAt>
    size_t slotOf(const Tn_Symbol& key, uint64_t hash, KeyAt keyAt) const {
        const uint32_t tag = static_cast<uint32_t>(hash);
        const size_t mask = slots_.size() - 1;
        for (size_t i = (hash >> 32) & mask;; i = (i + 1) & mask) {
            const Slot& s = slots_[i];
            if (!s.position || (s.tag == tag && keyAt(s.position - 1) == key)) return i;
        }
    }
    // Room for count + 1 keys, the count there are indexed again.
    template <class KeyAt>
    void rebuild(size_t count, KeyAt keyAt) {
        if (count >= UINT32_MAX / 2) throw std::length_error("too many names in one map");
        size_t size = slots_.empty() ? 16 : slots_.size() * 2;
        while ((count + 1) * 4 > size * 3) size *= 2;
        std::vector<Slot>(size, Slot{0, 0}).swap(slots_);
        // A key at several positions keeps its first.
        for (size_t k = 0; k < count; ++k) {
            const Tn_Symbol& key = keyAt(k);
            const uint64_t hash = hashOf(key);
            Slot& s = slots_[slotOf(key, hash, keyAt)];
            if (!s.position) s = Slot{static_cast<uint32_t>(hash), static_cast<uint32_t>(k + 1)};
        }
    }

    std::vector<Slot> slots_;
};

#endif
