// What `tarn tree` shows of an elaborated design: one line per module
// instance and per named generate scope, indented two spaces per level,
// "<instance> (<definition>)" or "<scope>" (array elements "<name>[<index>]"),
// then the parameters of the scope as "NAME=value" (the decimal column of
// tarn eval: "null" when the value is not computable, reals as %.17g).
// Children come in the order instances, instance arrays, generate scopes,
// generate arrays. The counts are the number of instances of each module
// definition (not of primitives, UDPs or generate scopes), by name.
#ifndef TARN_TN_VERILOGHIERARCHYREPORT_H
#define TARN_TN_VERILOGHIERARCHYREPORT_H

#include <cstdint>
#include <map>
#include <string>

class Tn_VerilogDesign;

class Tn_VerilogHierarchyReport {
public:
    // Each line ends with a newline.
    static std::string tree(const Tn_VerilogDesign& design);
    // Definition name -> instances, in byte order of the names.
    static std::map<std::string, uint64_t> counts(const Tn_VerilogDesign& design);
    // "<count> <name>" per line.
    static std::string countText(const Tn_VerilogDesign& design);
};

#endif
