/*
 * Exposes a four-state Verilog vector to Python. The constructor takes bare bits or a sized or
 * unsized binary literal and stores lowercase 0 1 x z bits, most significant first. aval and bval
 * split each bit into two integer planes (0 as 0/0, 1 as 1/0, z as 0/1, x as 1/1). toPython yields
 * a plain int only when every bit is known.
 */
#include "tarn_logic.h"

#include <cctype>

namespace py = pybind11;

namespace tarnpy {

Logic::Logic(const std::string& text, bool isSigned) : signed_(isSigned) {
    std::string bits = text;
    const size_t tick = text.find('\'');
    // After a tick, an s marks the value signed whatever isSigned said, and any base but b is
    // rejected; without a tick the whole text is taken as bits.
    if (tick != std::string::npos) {
        size_t at = tick + 1;
        if (at < text.size() && (text[at] == 's' || text[at] == 'S')) {
            signed_ = true;
            ++at;
        }
        if (at >= text.size() || (text[at] != 'b' && text[at] != 'B'))
            throw py::value_error("tarn.Logic: expected a binary form such as \"4'b10xz\", not '" + text + "'");
        bits = text.substr(at + 1);
        // A width must be all digits and equal the bit count: "3'b10xz" is rejected, while
        // "'b10xz" skips the check.
        if (tick > 0) {
            const std::string width = text.substr(0, tick);
            if (width.find_first_not_of("0123456789") != std::string::npos || std::stoul(width) != bits.size())
                throw py::value_error("tarn.Logic: the width of '" + text + "' is not its number of bits");
        }
    }
    if (bits.empty()) throw py::value_error("tarn.Logic: a value has at least one bit");
    for (char& c : bits) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (c != '0' && c != '1' && c != 'x' && c != 'z')
            throw py::value_error("tarn.Logic: '" + text + "' holds a character other than 0, 1, x and z");
    }
    bits_ = bits;
}

std::string Logic::text() const { return std::to_string(bits_.size()) + (signed_ ? "'sb" : "'b") + bits_; }

py::int_ Logic::plane(const char* ones) const {
    std::string digits = bits_;
    // A bit becomes 1 when it is one of the two characters in ones, and the digits are read as a
    // base-2 Python int of any width: "10xz" gives aval 0b1010 = 10 and bval 0b0011 = 3.
    for (char& c : digits) c = std::char_traits<char>::find(ones, 2, c) ? '1' : '0';
    return py::reinterpret_steal<py::int_>(PyLong_FromString(digits.c_str(), nullptr, 2));
}

py::int_ Logic::aval() const { return plane("1x"); }
py::int_ Logic::bval() const { return plane("xz"); }

py::object Logic::toPython() const {
    // With any x or z bit no integer can hold the value, so the Logic itself is returned.
    if (has('x') || has('z')) return py::cast(*this);
    py::int_ v = plane("11");
    // A signed value with its top bit set subtracts 2^width: "4'sb1110" gives 14 - 16 = -2.
    if (signed_ && bits_[0] == '1') return v - (py::int_(1).attr("__lshift__")(bits_.size()));
    return v;
}

void addLogic(py::module_& m) {
    // The __eq__ overloads are tried in registration order: another Logic uses operator==, a
    // string is compared with the canonical text (so "4'b10xz" matches but "4'B10XZ" does not),
    // and anything else is unequal. __hash__ hashes that same text.
    py::class_<Logic>(m, "Logic", "A vector value with x or z bits, written as Verilog writes it (\"4'b10xz\").")
        .def(py::init<const std::string&, bool>(), py::arg("bits"), py::arg("signed") = false)
        .def_property_readonly("bits", &Logic::bits, "The bits, most significant first, of 0 1 x z.")
        .def_property_readonly("width", [](const Logic& l) { return l.bits().size(); })
        .def_property_readonly("signed", &Logic::isSigned)
        .def_property_readonly("has_x", [](const Logic& l) { return l.has('x'); })
        .def_property_readonly("has_z", [](const Logic& l) { return l.has('z'); })
        .def_property_readonly("aval", &Logic::aval)
        .def_property_readonly("bval", &Logic::bval)
        .def("__len__", [](const Logic& l) { return l.bits().size(); })
        .def("__str__", &Logic::text)
        .def("__repr__", [](const Logic& l) { return "tarn.Logic(\"" + l.text() + "\")"; })
        .def("__eq__", [](const Logic& a, const Logic& b) { return a == b; })
        .def("__eq__", [](const Logic& a, const std::string& b) { return a.text() == b; })
        .def("__eq__", [](const Logic&, const py::object&) { return false; })
        .def("__hash__", [](const Logic& l) { return py::hash(py::str(l.text())); });
}

}  // namespace tarnpy
