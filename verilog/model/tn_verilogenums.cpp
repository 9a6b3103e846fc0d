/*
 * Defines, for each enumeration listed in tn_verilogenums.def, the name and text tables and the
 * Tn_EnumInfo that Tn_EnumInfoOf returns. The list is included twice: the first pass opens a
 * namespace per enumeration holding the fallback strings and the names array, and the second
 * reopens it for the texts array and, at TN_END, builds the info.
 */
#include "verilog/model/tn_verilogenums.h"

namespace Tn_Verilog {

// One pass over the list builds each enumeration's name and text tables.
#define TN_ENUM(T, noName, noText)                \
    namespace T##Tables {                          \
    static const char* const noNameText = noName;  \
    static const char* const noTextText = noText;  \
    static const char* const names[] = {
#define TN_VALUE(E, text) #E,
// The printed name may differ from the enumerator, while TN_VALUE prints the enumerator itself.
#define TN_VALUE_AS(E, name, text) name,
#define TN_END(T) \
    }             \
    ;             \
    }
#include "verilog/model/tn_verilogenums.def"
#undef TN_ENUM
#undef TN_VALUE
#undef TN_VALUE_AS
#undef TN_END

#define TN_ENUM(T, noName, noText) namespace T##Tables { static const char* const texts[] = {
#define TN_VALUE(E, text) text,
#define TN_VALUE_AS(E, name, text) text,
// count is taken from names alone; both passes emit one entry per value, so texts has the same
// length.
#define TN_END(T)                                                                                   \
    }                                                                                               \
    ;                                                                                               \
    }                                                                                               \
    const Tn_EnumInfo T##Info = {"Tn_Verilog::" #T, T##Tables::names, T##Tables::texts,             \
                                 static_cast<int32_t>(sizeof T##Tables::names / sizeof(const char*)), \
                                 T##Tables::noNameText, T##Tables::noTextText};
#include "verilog/model/tn_verilogenums.def"
#undef TN_ENUM
#undef TN_VALUE
#undef TN_VALUE_AS
#undef TN_END

}  // namespace Tn_Verilog
