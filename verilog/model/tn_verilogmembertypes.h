// Small types that the hand-written members of the node classes use in
// their declarations, kept apart so that family headers need not include
// each other for them.
#ifndef TARN_TN_VERILOGMEMBERTYPES_H
#define TARN_TN_VERILOGMEMBERTYPES_H

#include <cstdint>

#include "verilog/numeric/tn_verilogvalue.h"

// How an expression is copied into an elaborated unit: plainly, or as (part
// of) a parameter or specparam value, where names must denote parameters
// (specparams) and system function calls may not appear.
enum Tn_VerilogCopyMode { TN_COPY_PLAIN, TN_COPY_PARAMETER, TN_COPY_SPECPARAM };

// What a parameter keeps while values are computed: the guard against a
// parameter defined through itself, and its value as computed in the
// outermost evaluation still running. Widths, signs and values of the names
// in a parameter's expression each ask for the value of the parameter they
// name; without the memo a chain of n parameters would cost 3^n evaluations.
// A copied node starts afresh.
struct Tn_VerilogParamValueState {
    Tn_VerilogParamValueState() {}
    Tn_VerilogParamValueState(const Tn_VerilogParamValueState&) {}
    Tn_VerilogParamValueState& operator=(const Tn_VerilogParamValueState&) { return *this; }
    bool evaluating = false;
    // Set once the value is final (elaboration evaluated it): kept for good.
    bool fixed = false;
    uint32_t session = 0;
    Tn_VerilogValuePtr value;
};

#endif
