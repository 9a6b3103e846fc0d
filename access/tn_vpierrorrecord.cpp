/*
 * Copies the record into a caller's error-info structure and returns its level, so the level is
 * reported even when info is null.
 */
#include "access/tn_vpierrorrecord.h"

int32_t Tn_VpiErrorRecord::fill(p_vpi_error_info info) const {
    if (info) {
        info->state = 1;
        info->level = level_;
        info->message = const_cast<char*>(message_);
        info->product = const_cast<char*>("Tarn Verilog Compiler");
        info->code = const_cast<char*>("");
        info->file = const_cast<char*>(file_);
        info->line = line_;
    }
    return level_;
}
