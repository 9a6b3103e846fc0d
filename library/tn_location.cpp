#include "library/tn_location.h"

#include <deque>
#include <unordered_map>
#include <vector>

namespace {

// File names by number (0: no file) and the places too large to pack, made
// once per distinct value and kept for the life of the process, as interned
// texts are.
struct Places {
    std::vector<Tn_Symbol> files = std::vector<Tn_Symbol>(1);
    std::unordered_map<Tn_Symbol, uint32_t> fileNumbers;
    std::deque<Tn_Location::Whole> whole;
    std::unordered_map<Tn_Symbol, std::unordered_map<uint64_t, uint64_t>> wholeNumbers;
};

Places& places() {
    static Places* p = new Places;
    return *p;
}

// The lines of compact places: each a place's word with the column cleared
// (or whole, when the column does not fit in kCompactColumnBits or the word
// overflows), numbered from 0 (no place). Lines come in runs, as nodes are
// made in source order, so a small table of the lines seen lately finds
// almost every line again; one it misses is added once more, which costs 8
// bytes and no wrong place.
// Numbers below this have room in the word; kWide is never a line's word.
const uint32_t kCompactLines = uint32_t(Tn_Location::kWide >> Tn_Location::kCompactColumnBits);
const int kRecentBits = 10;

struct CompactLines {
    std::vector<uint64_t> words = std::vector<uint64_t>(1);  // 0: no place
    Tn_Location::CompactLine recent[size_t(1) << kRecentBits] = {};  // all: word 0, number 0
    bool fullForTest = false;
};

CompactLines& compactLines() {
    static CompactLines* c = new CompactLines;
    return *c;
}

}  // namespace

uint32_t Tn_Location::compactAny() const {
    if (bits_ == 0) return 0;  // line 0 of the table, whatever the recent lines
    const uint64_t column = bits_ & kColumnMask;
    const bool split = !overflow() && column <= kCompactColumnMask;
    const uint64_t word = split ? bits_ & ~kColumnMask : bits_;
    CompactLines& c = compactLines();
    if (word == s_lastLine.word) return s_lastLine.number << kCompactColumnBits;  // a whole word's line
    Tn_Location::CompactLine& r = c.recent[(word * 0x9E3779B97F4A7C15ull) >> (64 - kRecentBits)];
    uint32_t number = r.number;
    if (r.word != word) {
        if (c.words.size() >= kCompactLines || c.fullForTest) return kWide;
        number = static_cast<uint32_t>(c.words.size());
        c.words.push_back(word);
        s_lineWords = c.words.data();
        s_lineCount = static_cast<uint32_t>(c.words.size());
        r.word = word;
        r.number = number;
    }
    s_lastLine = r;
    return number << kCompactColumnBits | static_cast<uint32_t>(split ? column : 0);
}

void Tn_Location::fillCompactLinesForTest(bool full) { compactLines().fullForTest = full; }

uint64_t Tn_Location::packAny(const Tn_Symbol& file, int32_t line, int32_t column) {
    Places& p = places();
    uint64_t number = 0;
    if (!file.IsEmpty()) {
        auto it = p.fileNumbers.find(file);
        if (it == p.fileNumbers.end()) {
            it = p.fileNumbers.emplace(file, static_cast<uint32_t>(p.files.size())).first;
            p.files.push_back(file);
        }
        number = it->second;
    }
    if (number <= kFileMask) {
        s_lastFile = file;
        s_lastFileBits = number << kFileShift;
    }
    if (number <= kFileMask && line >= 0 && column >= 0 && static_cast<uint64_t>(column) <= kColumnMask)
        return number << kFileShift | static_cast<uint64_t>(line) << kLineShift | static_cast<uint64_t>(column);
    const uint64_t key = static_cast<uint64_t>(static_cast<uint32_t>(line)) << 32 | static_cast<uint32_t>(column);
    auto& numbers = p.wholeNumbers[file];
    auto it = numbers.find(key);
    if (it == numbers.end()) {
        it = numbers.emplace(key, static_cast<uint64_t>(p.whole.size())).first;
        p.whole.push_back(Tn_Location::Whole{file, line, column});
    }
    return kOverflow | it->second;
}

const Tn_Location::Whole& Tn_Location::whole() const {
    return places().whole[bits_ & ~kOverflow];
}

Tn_Symbol Tn_Location::file() const {
    if (overflow()) return whole().file;
    return places().files[bits_ >> kFileShift & kFileMask];
}

Port_String Tn_Location::text() const { return Tn_Msg::locationText(file().c_str(), line()); }
