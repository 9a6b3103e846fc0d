/*
 * Text of a real value: toBaseText in fixed %f form with six decimals, describe in the short %g
 * form.
 */
#include "verilog/numeric/tn_verilogrealvalue.h"

Port_String Tn_VerilogRealValue::toBaseText() const { return Port_String::doFormat("%f", value_); }
Port_String Tn_VerilogRealValue::describe() const { return Port_String::doFormat("real constant '%g'", value_); }
