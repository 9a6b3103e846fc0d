// Writes a Verilog library unit in the binary library format: magic,
// version, unit kind, the unit's location, then its node table (types, then
// one record per node). Records come from the fields each node class
// declares (persistent ones, in declaration order), so no class has writer
// code of its own. Multi-byte numbers are big-endian; strings are numbered
// in order of first use and written once.
#ifndef TARN_TN_BINSERIALIZER_H
#define TARN_TN_BINSERIALIZER_H

#include <cstdint>
#include <string>

class Tn_VerilogLibraryUnit;
class Tn_LibraryUnit;

class Tn_BinSerializer {
public:
    static const uint32_t kMagic = 0xD3F575CFu;
    static const uint32_t kVersion = 11;

    // The unit's bytes. Drops the null entries of the unit's node table
    // first, so that node ids are the dense table indices.
    static std::string write(Tn_VerilogLibraryUnit& unit);
    // A VHDL entity (architecture may be empty) or configuration, as the
    // VHDL tools sharing the library write them.
    static std::string writeVHDL(const char* name, const char* architecture, bool configuration,
                                 const char* file, int32_t line);
};

#endif
