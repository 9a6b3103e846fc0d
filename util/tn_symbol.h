// Interned text: one process-wide copy of each distinct string. Names and
// file names of the design model are symbols, so nodes stay small and equal
// names compare by pointer.
#ifndef TARN_TN_SYMBOL_H
#define TARN_TN_SYMBOL_H

#include <cstddef>
#include <cstdint>
#include <functional>

#include "tarn/port_stringbase.h"

class Tn_Symbol {
public:
    // The empty text (cheap: parsers make many empty symbols).
    constexpr Tn_Symbol() : s_(&s_empty) {}
    Tn_Symbol(const Port_String& text) : s_(intern(text.c_str(), static_cast<size_t>(text.GetLength()))) {}
    Tn_Symbol(const char* text);
    Tn_Symbol(const char* text, size_t length) : s_(intern(text, length)) {}
    // A text that was prepared (below) when it was read: interning it reads
    // its index slot from the cache.
    Tn_Symbol(const char* text, size_t length, uint64_t prepared) : s_(intern(text, length, prepared)) {}

    // The hash of a text, after asking the processor to start loading the
    // index slot where interning will look for it. A scanner prepares each
    // name as it reads it and interns it a few tokens later; on a large
    // design the slot is a cache miss that then costs little.
    static uint64_t prepare(const char* text, size_t length);

    const Port_String& str() const { return s_->text; }
    const char* c_str() const { return s_->text.c_str(); }
    int GetLength() const { return s_->text.GetLength(); }
    bool IsEmpty() const { return s_->text.IsEmpty(); }
    operator const Port_String&() const { return s_->text; }

    bool operator==(const Tn_Symbol& o) const { return s_ == o.s_; }
    bool operator!=(const Tn_Symbol& o) const { return s_ != o.s_; }
    // Orders by text, so sorted symbols come in byte order.
    bool operator<(const Tn_Symbol& o) const { return s_->text < o.s_->text; }
    size_t hash() const { return std::hash<const void*>()(s_); }

    // A word kept beside the text for one client: a name table may note
    // there where it holds the name, and so answer for the names it holds
    // without probing an index of its own (on a large design a cache miss
    // per name, while the text's record is in the cache: interning just
    // read it). Zero until a client sets it, and never zero again, so zero
    // tells that no client has noted the name. A client must tell its own
    // notes from another's. Not for use by two threads at once.
    uint64_t note() const { return s_->note; }
    void setNote(uint64_t note) const { s_->note = note ? note : s_->note; }

    // Number of distinct texts interned so far.
    static size_t internedCount();

    // One interned text and its note (the symbol table's record).
    struct Text {
        Port_String text;
        mutable uint64_t note = 0;
    };

private:
    static uint64_t hashOf(const char* text, size_t length);
    static const Text* intern(const char* text, size_t length) { return intern(text, length, hashOf(text, length)); }
    static const Text* intern(const char* text, size_t length, uint64_t hash);
    static const Text s_empty;
    const Text* s_;
};

namespace std {
template <>
struct hash<Tn_Symbol> {
    size_t operator()(const Tn_Symbol& s) const noexcept { return s.hash(); }
};
}  // namespace std

#endif
