// The numbers of the design-access interface as Python names: every number
// of tarn/tn_vpinumbers.def as a module constant, the object types also as
// the enumeration tarn.ObjectType.
#ifndef TARN_PYTHON_TARN_NUMBERS_H
#define TARN_PYTHON_TARN_NUMBERS_H

#include <pybind11/pybind11.h>

#include <cstdint>

namespace tarnpy {

// Unscoped, so that its Python members compare equal to plain numbers.
enum ObjectType : int32_t {};

bool isObjectType(int32_t number);
// The IEEE (or Tarn) name of an object type; null for other numbers.
const char* objectTypeName(int32_t number);
void addNumbers(pybind11::module_& m);

}  // namespace tarnpy

#endif
