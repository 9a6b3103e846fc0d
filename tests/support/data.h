// Reads Verilog with the data compiler, and writes the structure of a
// module (parameters, ports, instances) as text lines that are the same
// whichever parser built the module: the data parser's modules and the
// full parser's units compare through them.
#ifndef TARN_TESTS_DATA_H
#define TARN_TESTS_DATA_H

#include <memory>
#include <string>
#include <vector>

#include "verilog/driver/tn_verilogdatacompiler.h"
#include "verilog/model/tn_verilogdesign.h"

class Tn_VerilogModule;

struct DataResult {
    std::unique_ptr<Tn_VerilogDataCompiler> compiler;
    int errors = 0;
    Tn_VerilogDesign* design() const { return compiler->result(); }
    // The modules read, in order.
    std::vector<Tn_VerilogModule*> modules() const;
    // The first module of that name (null when none).
    Tn_VerilogModule* module(const std::string& name) const;
};

// Reads the files of a Verilog command line ("tarn" is put in front).
DataResult readData(const std::vector<std::string>& args);

// The structure of a module, one line per item: its parameters and ports in
// order, then its instances (with those of generate constructs) sorted.
// dataParser: laid out as the data parser lays out instances.
std::vector<std::string> structureOf(Tn_VerilogModule* m, bool dataParser);

#endif
