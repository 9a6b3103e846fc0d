// Reads one unit written by Tn_BinSerializer: checks magic, version and
// kind, makes the node table through the unit's factory (so ids match),
// then fills every node's persistent fields in record order.
//
// Nothing in the file is trusted: counts and lengths are checked against
// the bytes left before anything is allocated, node references against the
// table and the class the field declares, and owned children must form no
// cycle. Any fault raises one of the Tn_BinException classes.
#ifndef TARN_TN_BINDESERIALIZER_H
#define TARN_TN_BINDESERIALIZER_H

#include <cstdint>
#include <memory>

#include "tarn/port_stringbase.h"

class Tn_LibraryUnit;
class Tn_VerilogOptions;

class Tn_BinDeserializer {
public:
    // The unit at offset in file. kind is the unit kind the registry names
    // (the file must say the same); a Verilog unit takes a copy of options.
    static std::unique_ptr<Tn_LibraryUnit> read(const Port_String& file, uint64_t offset, int32_t kind,
                                                const Port_String& library, const Port_String& name,
                                                const Port_String& secondary, const Tn_VerilogOptions& options);
};

#endif
