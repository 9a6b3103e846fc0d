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

}  // namespace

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
