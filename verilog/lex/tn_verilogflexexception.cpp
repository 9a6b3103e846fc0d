/*
 * Defines the out-of-line destructors of both scanner exception classes.
 */
#include "verilog/lex/tn_verilogflexexception.h"

Tn_VerilogFlexException::~Tn_VerilogFlexException() throw() {}

Tn_VerilogScanError::~Tn_VerilogScanError() throw() {}
