// Node type numbers of the design model, in the order of tn_verilognodes.def,
// and what is known of each type without its class: name, base, concreteness.
#ifndef TARN_TN_VERILOGNODETYPE_H
#define TARN_TN_VERILOGNODETYPE_H

#include <cstdint>

namespace Tn_Verilog {

enum NodeType : int32_t {
#define TN_NODE(Name, Base, Kind, Fields) Name,
#include "verilog/model/tn_verilognodes.def"
#undef TN_NODE
    NodeTypeCount
};

// "BinaryOp"; "NoNodeType" for a number outside the table.
const char* nodeTypeName(int32_t type);
// "Tn_VerilogBinaryOp"; "NoNodeType" outside the table.
const char* nodeClassName(int32_t type);
// The direct base's type (Node for Node); -1 outside the table.
int32_t nodeBaseType(int32_t type);
bool isConcreteNodeType(int32_t type);
namespace detail {

// The classes are listed depth first, so the classes deriving from a class
// follow it without a gap: each class's descendants are the numbers from it
// up to (not including) its end. Computed, and checked, at compile time.
struct NodeTypeEnds {
    int32_t end[NodeTypeCount];
};
constexpr int32_t kNodeTypeBase[] = {
#define TN_NODE(Name, Base, Kind, Fields) Base,
#include "verilog/model/tn_verilognodes.def"
#undef TN_NODE
};
constexpr NodeTypeEnds nodeTypeEnds() {
    NodeTypeEnds e{};
    for (int32_t t = 0; t < NodeTypeCount; ++t) e.end[t] = t + 1;
    for (int32_t t = NodeTypeCount - 1; t > 0; --t)
        if (e.end[t] > e.end[kNodeTypeBase[t]]) e.end[kNodeTypeBase[t]] = e.end[t];
    return e;
}
constexpr NodeTypeEnds kNodeTypeEnds = nodeTypeEnds();
constexpr bool derivesByChain(int32_t type, int32_t ancestor) {
    for (;; type = kNodeTypeBase[type]) {
        if (type == ancestor) return true;
        if (type == Node) return false;
    }
}
constexpr bool listedDepthFirst() {
    for (int32_t t = 1; t < NodeTypeCount; ++t)
        if (kNodeTypeBase[t] >= t) return false;
    for (int32_t a = 0; a < NodeTypeCount; ++a)
        for (int32_t t = 0; t < NodeTypeCount; ++t)
            if (derivesByChain(t, a) != (a <= t && t < kNodeTypeEnds.end[a])) return false;
    return true;
}
static_assert(listedDepthFirst(), "tn_verilognodes.def must list the classes depth first");

}  // namespace detail

// True when type is ancestor or type itself derives from it (false for a
// number outside the table).
inline bool nodeTypeIsA(int32_t type, int32_t ancestor) {
    const uint32_t a = static_cast<uint32_t>(ancestor);
    return a < static_cast<uint32_t>(NodeTypeCount) &&
           static_cast<uint32_t>(type) - a < static_cast<uint32_t>(detail::kNodeTypeEnds.end[a]) - a;
}

}  // namespace Tn_Verilog

#define TN_NODE(Name, Base, Kind, Fields) class Tn_Verilog##Name;
#include "verilog/model/tn_verilognodes.def"
#undef TN_NODE

#endif
