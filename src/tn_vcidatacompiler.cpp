/*
 * Runs a data-compiler operation: only compile produces a Tn_VpiDataDesign root, while parse and
 * elaborate report a not-implemented issue instead.
 */
#include "src/tn_vcidatacompiler.h"

#include "access/tn_vpibase.h"
#include "src/tn_vcirun.h"
#include "util/tn_message.h"
#include "verilog/driver/tn_verilogdatacompiler.h"

Tn_VpiPtr Tn_VciDataCompiler::run(Operation op, const ArgList& args) {
    switch (op) {
    case COMPILE: return Tn_VciRunDriver<Tn_VpiDataDesign>(&Tn_VerilogDataCompiler::compile, args);
    case PARSE: TN_ISSUE(DataParseNotImplemented); break;
    case ELABORATE: TN_ISSUE(DataElaborateNotImplemented); break;
    }
    return Tn_VpiPtr();
}
