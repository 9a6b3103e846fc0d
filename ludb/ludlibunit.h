// One unit registered in a library's registry: its names, its kind for the
// registry, the source it came from, where its bytes are (the key) and when
// it was stored.
#ifndef TARN_LUDLIBUNIT_H
#define TARN_LUDLIBUNIT_H

#include <cstdint>

#include "tarn/port_stringbase.h"

class LudLibUnit {
public:
    // Registry kinds: Verilog modules and UDPs, designs; VHDL entities and
    // configurations (the numbers other tools sharing the registry use).
    enum Type { VHDL_ENTITY = 1, VHDL_ARCHITECTURE = 4, VHDL_CONFIGURATION = 5, VERILOG_UNIT = 11, VERILOG_UNIT_2 = 12, VERILOG_DESIGN = 13 };

    LudLibUnit() {}
    LudLibUnit(const Port_String& primary, const Port_String& secondary, int32_t type, const Port_String& source,
               const Port_String& key, int64_t time)
        : primary_(primary), secondary_(secondary), type_(type), source_(source), key_(key), time_(time) {}

    int32_t unitType() const { return type_; }
    const Port_String& primUnitName() const { return primary_; }
    const Port_String& secUnitName() const { return secondary_; }
    const Port_String& sourceFile() const { return source_; }
    const Port_String& keyToParsedData() const { return key_; }
    int64_t time() const { return time_; }

    static bool isVerilog(int32_t type) { return type >= VERILOG_UNIT && type <= VERILOG_DESIGN; }
    static bool isVHDL(int32_t type) { return type == VHDL_ENTITY || type == VHDL_ARCHITECTURE || type == VHDL_CONFIGURATION; }
    // "module", "entity", ... as lists print it.
    static const char* typeText(int32_t type);

private:
    Port_String primary_, secondary_;
    int32_t type_ = 0;
    Port_String source_, key_;
    int64_t time_ = 0;
};

#endif
