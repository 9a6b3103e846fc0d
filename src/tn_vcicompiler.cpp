/*
 * Runs one compiler operation through the matching Tn_VerilogCompiler flow; Tn_VciRunDriver wraps
 * the result in a Tn_VpiDesign root.
 */
#include "src/tn_vcicompiler.h"

#include "access/tn_vpibase.h"
#include "src/tn_vcirun.h"
#include "verilog/driver/tn_verilogcompiler.h"

Tn_VpiPtr Tn_VciCompiler::run(Operation op, const ArgList& args) {
    // op indexes this table directly, so its order must follow the Operation values.
    static int (Tn_VerilogCompiler::*const flows[])(const Tn_StringList&) = {
        &Tn_VerilogCompiler::compile, &Tn_VerilogCompiler::parse, &Tn_VerilogCompiler::elaborate};
    return Tn_VciRunDriver<Tn_VpiDesign>(flows[op], args);
}
