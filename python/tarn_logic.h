// tarn.Logic: a four-state vector value that has x or z bits, which a
// Python int cannot hold. Written "4'b10xz" (signed: "4'sb10xz").
#ifndef TARN_PYTHON_TARN_LOGIC_H
#define TARN_PYTHON_TARN_LOGIC_H

#include <pybind11/pybind11.h>

#include <string>

namespace tarnpy {

class Logic {
public:
    // bits: most significant first, of 0 1 x z (either case); or the
    // Verilog form "4'b10xz" / "4'sb10xz".
    explicit Logic(const std::string& text, bool isSigned = false);

    const std::string& bits() const { return bits_; }
    bool isSigned() const { return signed_; }
    bool has(char c) const { return bits_.find(c) != std::string::npos; }
    std::string text() const;
    // The value as a Python int when it has no x or z bit, else as a Logic.
    pybind11::object toPython() const;
    // IEEE 1364's encoding of the bits: 0 (0,0), 1 (1,0), z (0,1), x (1,1).
    pybind11::int_ aval() const;
    pybind11::int_ bval() const;

    bool operator==(const Logic& o) const { return bits_ == o.bits_ && signed_ == o.signed_; }

private:
    pybind11::int_ plane(const char* ones) const;
    std::string bits_;
    bool signed_;
};

void addLogic(pybind11::module_& m);

}  // namespace tarnpy

#endif
