/*
 * Answers a node type number's name, class name, direct base and concreteness. It reads them from
 * tables expanded from tn_verilognodes.def in enum order, so a row's index is its type number.
 * Each accessor checks the number first and returns a fallback outside the table.
 */
#include "verilog/model/tn_verilognodetype.h"

#include "verilog/model/tn_verilognodedef.h"

namespace Tn_Verilog {

namespace {

// (The bases are detail::kNodeTypeBase, in the header.)
struct TypeInfo {
    const char* name;
    const char* className;
    bool concrete;
};

const TypeInfo kTypes[] = {
#define TN_NODE(Name, Base, Kind, Fields) {#Name, "Tn_Verilog" #Name, TN_IS_CONCRETE(Kind) == 1},
#include "verilog/model/tn_verilognodes.def"
#undef TN_NODE
};

// Both negative numbers and NodeTypeCount itself fall outside the table.
bool valid(int32_t t) { return t >= 0 && t < NodeTypeCount; }

}  // namespace

const char* nodeTypeName(int32_t type) { return valid(type) ? kTypes[type].name : "NoNodeType"; }

const char* nodeClassName(int32_t type) { return valid(type) ? kTypes[type].className : "NoNodeType"; }

int32_t nodeBaseType(int32_t type) { return valid(type) ? detail::kNodeTypeBase[type] : -1; }

bool isConcreteNodeType(int32_t type) { return valid(type) && kTypes[type].concrete; }

}  // namespace Tn_Verilog
