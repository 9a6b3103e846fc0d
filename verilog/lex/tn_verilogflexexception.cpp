#include "verilog/lex/tn_verilogflexexception.h"

Tn_VerilogFlexException::~Tn_VerilogFlexException() throw() {}
