// Constant expressions as Tarn evaluates them, from their text: what
// `tarn eval` prints. One evaluator holds an empty scope (names resolve to
// nothing, so only literals and system calls take a value) and the directive
// state of its options' macros.
#ifndef TARN_TN_VERILOGEVALUATOR_H
#define TARN_TN_VERILOGEVALUATOR_H

#include <memory>
#include <string>

#include "options/tn_verilogoptions.h"
#include "tarn/port_stringbase.h"

class Tn_VerilogDirectiveState;
class Tn_VerilogDesignUnit;
class Tn_VerilogElabContext;

class Tn_VerilogEvaluator {
public:
    explicit Tn_VerilogEvaluator(const Tn_VerilogOptions& options);
    ~Tn_VerilogEvaluator();
    Tn_VerilogEvaluator(const Tn_VerilogEvaluator&) = delete;
    Tn_VerilogEvaluator& operator=(const Tn_VerilogEvaluator&) = delete;

    // The value of text in the evaluation text form; a syntax error or an
    // expression without a value is reported and gives the null value's text.
    std::string evaluate(const Port_String& text);

private:
    Tn_VerilogOptions options_;
    std::unique_ptr<Tn_VerilogDirectiveState> directives_;
    std::unique_ptr<Tn_VerilogDesignUnit> unit_;
    std::unique_ptr<Tn_VerilogElabContext> context_;
};

#endif
