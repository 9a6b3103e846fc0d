#include "verilog/model/tn_verilognodetype.h"

#include "verilog/model/tn_verilognodedef.h"

namespace Tn_Verilog {

namespace {

struct TypeInfo {
    const char* name;
    const char* className;
    int32_t base;
    bool concrete;
};

const TypeInfo kTypes[] = {
#define TN_NODE(Name, Base, Kind, Fields) {#Name, "Tn_Verilog" #Name, Base, TN_IS_CONCRETE(Kind) == 1},
#include "verilog/model/tn_verilognodes.def"
#undef TN_NODE
};

bool valid(int32_t t) { return t >= 0 && t < NodeTypeCount; }

}  // namespace

const char* nodeTypeName(int32_t type) { return valid(type) ? kTypes[type].name : "NoNodeType"; }

const char* nodeClassName(int32_t type) { return valid(type) ? kTypes[type].className : "NoNodeType"; }

int32_t nodeBaseType(int32_t type) { return valid(type) ? kTypes[type].base : -1; }

bool isConcreteNodeType(int32_t type) { return valid(type) && kTypes[type].concrete; }

namespace {

// Per type, the set of its ancestors and itself: readers of binary units and
// design access ask this for every reference they follow.
class AncestorSets {
public:
    AncestorSets() {
        for (int32_t t = 0; t < NodeTypeCount; ++t)
            for (int32_t a = t;; a = kTypes[a].base) {
                bits_[t][a / 64] |= uint64_t(1) << (a % 64);
                if (a == Node) break;
            }
    }
    bool has(int32_t type, int32_t ancestor) const { return bits_[type][ancestor / 64] >> (ancestor % 64) & 1; }

private:
    uint64_t bits_[NodeTypeCount][(NodeTypeCount + 63) / 64] = {};
};

}  // namespace

bool nodeTypeIsA(int32_t type, int32_t ancestor) {
    static const AncestorSets sets;
    return valid(type) && valid(ancestor) && sets.has(type, ancestor);
}

}  // namespace Tn_Verilog
