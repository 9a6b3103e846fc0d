// The last failure of a design-access operation, in the shape chk_error hands out.
// Every query clears it and most find nothing wrong, so it holds pointers:
// messages are literals and file names interned symbols, alive for the
// process; clearing and setting cost a few stores.
#ifndef TARN_TN_VPIERRORRECORD_H
#define TARN_TN_VPIERRORRECORD_H

#include <cstdint>

#include "tarn/tn_vpiuser.h"

class Tn_VpiErrorRecord {
public:
    enum { LEVEL_NONE = 0, LEVEL_ERROR = 3, LEVEL_INTERNAL = 5 };

    Tn_VpiErrorRecord() { clear(); }
    void clear() {
        level_ = LEVEL_NONE;
        message_ = file_ = "";
        line_ = 0;
    }
    // message and file must live as long as the process (literals, symbols).
    void set(const char* message, const char* file = "", int32_t line = 0) {
        level_ = LEVEL_ERROR;
        message_ = message;
        file_ = file ? file : "";
        line_ = line;
    }

    void setLevel(int32_t level) { level_ = level; }
    int32_t level() const { return level_; }
    const char* message() const { return message_; }
    const char* file() const { return file_; }
    int32_t line() const { return line_; }
    // Fills info (strings point into this record's texts) and returns the level.
    int32_t fill(p_vpi_error_info info) const;

private:
    int32_t level_;
    const char* message_;
    const char* file_;
    int32_t line_;
};

#endif
