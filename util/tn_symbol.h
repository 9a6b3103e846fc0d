// Interned text: one process-wide copy of each distinct string. Names and
// file names of the design model are symbols, so nodes stay small and equal
// names compare by number: a symbol is the 32-bit number of its text, which
// fills the half word beside a node's id or an enumeration (a pointer would
// add a word of padding to names and declarations, the commonest nodes).
#ifndef TARN_TN_SYMBOL_H
#define TARN_TN_SYMBOL_H

#include <cstddef>
#include <cstdint>
#include <functional>

#include "tarn/port_stringbase.h"
#include "util/tn_texthash.h"

class Tn_Symbol {
public:
    // The empty text (cheap: parsers make many empty symbols).
    constexpr Tn_Symbol() : n_(0) {}
    Tn_Symbol(const Port_String& text) : n_(intern(text.c_str(), static_cast<size_t>(text.GetLength()))) {}
    Tn_Symbol(const char* text);
    Tn_Symbol(const char* text, size_t length) : n_(intern(text, length)) {}
    // A text that was prepared (below) when it was read: interning it reads
    // its index slot from the cache.
    Tn_Symbol(const char* text, size_t length, uint64_t prepared) : n_(intern(text, length, prepared)) {}

    // The hash of a text, after asking the processor to start loading the
    // index slot where interning will look for it. A scanner prepares each
    // name as it reads it and interns it a few tokens later; on a large
    // design the slot is a cache miss that then costs little.
    static uint64_t prepare(const char* text, size_t length) { return prepareHashed(hashOf(text, length)); }
    // The same for a text whose hash (hashOf) the reader has made already.
    static uint64_t prepareHashed(uint64_t hash);
    // The hash interning looks a text up by: a reader that hashes names
    // for its own tables (a scanner's keywords) can use it for both.
    static uint64_t hashOf(const char* text, size_t length) { return Tn_TextHash::of(text, length); }

    const Port_String& str() const { return record().text; }
    const char* c_str() const { return str().c_str(); }
    int GetLength() const { return str().GetLength(); }
    bool IsEmpty() const { return n_ == 0; }
    operator const Port_String&() const { return str(); }

    bool operator==(const Tn_Symbol& o) const { return n_ == o.n_; }
    bool operator!=(const Tn_Symbol& o) const { return n_ != o.n_; }
    // Orders by text, so sorted symbols come in byte order.
    bool operator<(const Tn_Symbol& o) const { return str() < o.str(); }
    // The text's number: distinct texts have distinct numbers, dense from 1
    // in the order they were first interned (0 is the empty text).
    size_t hash() const { return n_; }

    // A word kept beside the text for one client: a name table may note
    // there where it holds the name, and so answer for the names it holds
    // without probing an index of its own (on a large design a cache miss
    // per name, while the text's record is in the cache: interning just
    // read it). Zero until a client sets it, and never zero again, so zero
    // tells that no client has noted the name. A client must tell its own
    // notes from another's. Not for use by two threads at once.
    uint64_t note() const { return record().note; }
    void setNote(uint64_t note) const {
        if (note) record().note = note;
    }

    // Number of distinct texts interned so far.
    static size_t internedCount();

    // One interned text and its note (the symbol table's record).
    struct Text {
        Port_String text;
        mutable uint64_t note = 0;
    };

    // Texts live in blocks of 2^kBlockBits that never move, found through a
    // directory indexed by the number's high bits: a text costs one more read
    // than through a pointer, and the directory's used part stays in cache.
    static const int kBlockBits = 12;
    static const uint32_t kBlockMask = (1u << kBlockBits) - 1;

private:
    static uint32_t intern(const char* text, size_t length) { return intern(text, length, hashOf(text, length)); }
    static uint32_t intern(const char* text, size_t length, uint64_t hash);
    const Text& record() const { return n_ ? s_blocks[n_ >> kBlockBits][n_ & kBlockMask] : s_empty; }
    static const Text s_empty;
    // Zero-initialised; only the entries of blocks in use are ever touched.
    static Text* s_blocks[size_t(1) << (32 - kBlockBits)];
    uint32_t n_;
};

namespace std {
template <>
struct hash<Tn_Symbol> {
    size_t operator()(const Tn_Symbol& s) const noexcept { return s.hash(); }
};
}  // namespace std

#endif
