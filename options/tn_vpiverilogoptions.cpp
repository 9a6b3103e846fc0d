/*
 * Answers plus-argument queries by forwarding them to the wrapped options, giving false or an
 * empty string when none are held.
 */
#include "options/tn_vpiverilogoptions.h"

#include "options/tn_verilogoptions.h"

Tn_VpiOptions::~Tn_VpiOptions() {}

bool Tn_VpiVerilogOptions::has_plusarg(const Port_String& prefix) const {
    return options_ && options_->hasPlusArg(prefix);
}

Port_String Tn_VpiVerilogOptions::plusarg_value(const Port_String& prefix) const {
    return options_ ? options_->plusArgValue(prefix) : Port_String();
}
