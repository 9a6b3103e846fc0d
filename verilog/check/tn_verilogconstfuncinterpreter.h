// Runs constant functions at elaboration: the statements of a function copy
// over a frame of local values, on an explicit stack so that deep statement
// nesting costs no C++ stack. Calls nest through expression evaluation; the
// work of one outermost evaluation is bounded in statements executed and in
// call depth, the work of a whole compilation (which may make any number of
// calls) in statements executed, and a run that reaches a bound stops with
// one located error naming the function.
#ifndef TARN_TN_VERILOGCONSTFUNCINTERPRETER_H
#define TARN_TN_VERILOGCONSTFUNCINTERPRETER_H

#include <cstdint>
#include <vector>

#include "verilog/numeric/tn_verilogevalcontext.h"
#include "verilog/numeric/tn_verilogvalue.h"

class Tn_VerilogDeclaration;
class Tn_VerilogFunction;
class Tn_VerilogWordSelect;

class Tn_VerilogConstFuncInterpreter {
public:
    // Bounds of one outermost evaluation (a parameter's value): far above
    // what the constant functions of real designs do.
    static const uint64_t kMaxStatements = 1000000;
    static const int32_t kMaxCallDepth = 1000;
    // All the statements of one compilation: a generate loop or an instance
    // array may make thousands of calls, each just under the bound above.
    static const uint64_t kMaxCompilationStatements = 50000000;

    // The result of calling f with argument values; null when it cannot be
    // computed. A bound reached is reported whatever ctx.report says (values
    // are mostly computed quietly), once: the functions then running lose
    // their constant mark.
    static Tn_VerilogValuePtr call(const Tn_VerilogFunction& f, const std::vector<Tn_VerilogValuePtr>& arguments,
                                   const Tn_VerilogEvalContext& ctx);
    // The value of a local of the running function; false when d is not one
    // (or no function runs).
    static bool read(const Tn_VerilogDeclaration* d, Tn_VerilogValuePtr& value);
    // The word of a local memory a word-select reads (x outside the memory or
    // never written); false when it reads no local memory.
    static bool readWord(const Tn_VerilogWordSelect& w, Tn_VerilogValuePtr& value);
    // A bound was reached and reported in the running outermost evaluation,
    // or the compilation's statements are spent: callers report nothing more.
    static bool stopped();

    // A compilation starts: its statements are counted from zero. When it
    // ends, later calls (values asked for afterwards) count afresh too.
    static void startCompilation();
    static void endCompilation();
    // The statements the last compilation that ended executed.
    static uint64_t compilationStatements();

    // Limits for tests and the fuzz programs; 0 restores a default.
    static void setLimits(uint64_t statements, int32_t callDepth, uint64_t compilationStatements = 0);
};

#endif
