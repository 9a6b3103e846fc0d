#ifndef TARN_TN_LOCATION_H
#define TARN_TN_LOCATION_H

#include <cstdint>

#include "util/tn_message.h"
#include "util/tn_symbol.h"

// A place in the sources: file, line and column. Every node and token has
// one, so it is packed in one word: a file number (files are few), the line
// and the column. A place that does not fit (a column past 65535 on a very
// long line, a line past 2^31 or below 0 from a `line directive, more than
// 65535 files) is kept whole in a table and the word holds its number, so
// every place reads back exactly as it was made.
class Tn_Location {
public:
    Tn_Location() {}
    Tn_Location(const Tn_Symbol& file, int32_t line, int32_t column = 0) : bits_(pack(file, line, column)) {}

    Tn_Symbol file() const;
    int32_t line() const { return overflow() ? whole().line : static_cast<int32_t>((bits_ >> kLineShift) & kLineMask); }
    int32_t column() const { return overflow() ? whole().column : static_cast<int32_t>(bits_ & kColumnMask); }

    // The prefix of every message about this place: "\"f\" line 3 ", "\"f\" "
    // without a line, "line 3 " without a file, empty without either.
    Port_String text() const;
    // The place messages about it are issued at (TN_ISSUE_LOC).
    operator Tn_Msg::Place() const { return Tn_Msg::Place(file().c_str(), line(), column()); }
    bool operator==(const Tn_Location& o) const {
        if (bits_ == o.bits_) return true;
        if (!overflow() && !o.overflow()) return false;
        return file() == o.file() && line() == o.line() && column() == o.column();
    }

    // The place in 32 bits, as nodes keep it: the number of its line (file
    // and line, in a table of the lines places were made on) and its column.
    // A column too large for that is kept in the table with the line; a
    // place that overflows the word keeps its number there. kWide once the
    // table is full: the holder must keep the place itself.
    // Inline for the common case: most places are on the line of the one
    // before (nodes are made, and read from libraries, in source order).
    uint32_t compact() const {
        const uint64_t column = bits_ & kColumnMask;
        if (!overflow() && column <= kCompactColumnMask && (bits_ & ~kColumnMask) == s_lastLine.word)
            return s_lastLine.number << kCompactColumnBits | static_cast<uint32_t>(column);
        return compactAny();
    }
    static Tn_Location fromCompact(uint32_t c) {
        const uint32_t number = c >> kCompactColumnBits;  // kWide's is never a line's
        if (number >= s_lineCount) return Tn_Location();
        return Tn_Location(s_lineWords[number] | (c & kCompactColumnMask));
    }
    static constexpr uint32_t kWide = 0xFFFFFFFFu;
    // A compact place: the line's number above a column of kCompactColumnBits.
    static constexpr int kCompactColumnBits = 9;
    static constexpr uint32_t kCompactColumnMask = (uint32_t(1) << kCompactColumnBits) - 1;
    // A line of the table of compact places: its word and its number.
    struct CompactLine {
        uint64_t word;
        uint32_t number;
    };
    // Tests: while set, the table takes no more lines, as when it is full.
    static void fillCompactLinesForTest(bool full);

    // A place as it was made (what the word holds when it does not fit).
    struct Whole {
        Tn_Symbol file;
        int32_t line, column;
    };

private:
    static const int kColumnBits = 16, kLineBits = 31, kFileBits = 16;
    static const int kLineShift = kColumnBits, kFileShift = kColumnBits + kLineBits;
    static const uint64_t kColumnMask = (uint64_t(1) << kColumnBits) - 1;
    static const uint64_t kLineMask = (uint64_t(1) << kLineBits) - 1;
    static const uint64_t kFileMask = (uint64_t(1) << kFileBits) - 1;
    static const uint64_t kOverflow = uint64_t(1) << 63;

    explicit Tn_Location(uint64_t bits) : bits_(bits) {}
    bool overflow() const { return (bits_ & kOverflow) != 0; }
    const Whole& whole() const;
    // Places come file by file: the last file's number is at hand.
    static uint64_t pack(const Tn_Symbol& file, int32_t line, int32_t column) {
        if (file == s_lastFile && line >= 0 && static_cast<uint32_t>(column) <= kColumnMask)
            return s_lastFileBits | static_cast<uint64_t>(line) << kLineShift | static_cast<uint64_t>(column);
        return packAny(file, line, column);
    }
    static uint64_t packAny(const Tn_Symbol& file, int32_t line, int32_t column);
    uint32_t compactAny() const;
    static inline Tn_Symbol s_lastFile;  // no file at first (constant-initialised),
    static inline uint64_t s_lastFileBits = 0;  // whose number is 0

    // The table of lines (tn_location.cpp) as fromCompact reads it: line 0
    // is no place. The last line compact() made or found.
    static constexpr uint64_t kNoLineWord = 0;
    static inline const uint64_t* s_lineWords = &kNoLineWord;
    static inline uint32_t s_lineCount = 1;
    static inline CompactLine s_lastLine = {0, 0};

    uint64_t bits_ = 0;  // no file, line 0, column 0
};

#endif
