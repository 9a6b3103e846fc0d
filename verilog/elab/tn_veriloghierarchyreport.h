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
    explicit Tn_VerilogHierarchyReport(const Tn_VerilogDesign& design);

    // Each line ends with a newline.
    const std::string& tree() const { return tree_; }
    // Definition name -> instances, in byte order of the names.
    const std::map<std::string, uint64_t>& counts() const { return counts_; }
    // "<count> <name>" per line.
    std::string countText() const;

private:
    std::string tree_;
    std::map<std::string, uint64_t> counts_;
};

#endif
