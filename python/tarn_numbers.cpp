#include "tarn_numbers.h"

#include <string>
#include <unordered_map>

#include <tarn/tn_vpiuser.h>

namespace py = pybind11;

namespace tarnpy {

namespace {

struct Number {
    const char* name;
    int32_t value;
    int line;  // in the list: consecutive lines form one section
};

const Number kNumbers[] = {
#define TN_VPI_NUMBER(name, number) {#name, name, __LINE__},
#include <tarn/tn_vpinumbers.def>
#undef TN_VPI_NUMBER
};
const size_t kCount = sizeof(kNumbers) / sizeof(kNumbers[0]);

// The list groups its numbers into sections of consecutive lines under a
// comment; the object types are the section that holds vpiAlways (IEEE's)
// and the one that holds tnVpiGenerateScope (Tarn's own), so a type added
// to either list is a type here too.
class TypeTable {
public:
    TypeTable() {
        for (const char* anchor : {"vpiAlways", "tnVpiGenerateScope"}) {
            size_t at = 0;
            while (at < kCount && std::string(kNumbers[at].name) != anchor) ++at;
            if (at == kCount) continue;
            size_t first = at, last = at;
            while (first > 0 && kNumbers[first - 1].line == kNumbers[first].line - 1) --first;
            while (last + 1 < kCount && kNumbers[last + 1].line == kNumbers[last].line + 1) ++last;
            for (size_t i = first; i <= last; ++i) names_.emplace(kNumbers[i].value, kNumbers[i].name);
        }
    }
    const char* name(int32_t number) const {
        auto it = names_.find(number);
        return it == names_.end() ? nullptr : it->second;
    }
    const std::unordered_map<int32_t, const char*>& names() const { return names_; }

private:
    std::unordered_map<int32_t, const char*> names_;
};

const TypeTable& types() {
    static const TypeTable table;
    return table;
}

}  // namespace

bool isObjectType(int32_t number) { return types().name(number) != nullptr; }

const char* objectTypeName(int32_t number) { return types().name(number); }

void addNumbers(py::module_& m) {
    py::enum_<ObjectType> objectTypes(m, "ObjectType", py::arithmetic(),
                                      "Object types of the design-access interface, by their IEEE 1364 names "
                                      "(Tarn's own begin with tnVpi); compares equal to the plain number.");
    for (const Number& n : kNumbers)
        if (types().name(n.value) == n.name) objectTypes.value(n.name, static_cast<ObjectType>(n.value));
    // Every number as a module constant; the object types are the members
    // of the enumeration, so tarn.vpiNet is tarn.ObjectType.vpiNet.
    for (const Number& n : kNumbers) {
        const bool type = types().name(n.value) == n.name;
        m.attr(n.name) = type ? py::object(objectTypes.attr(n.name)) : py::object(py::int_(n.value));
    }
}

}  // namespace tarnpy
