/*
 * Evaluates one constant expression from its text. The constructor builds a design unit with an
 * empty root, a directive state primed with the options' macros, and an elaboration context scoped
 * to that root. evaluate parses the text against these, types it as a value, and renders the value
 * as text.
 */
#include "verilog/driver/tn_verilogevaluator.h"

#include "util/tn_message.h"
#include "verilog/check/tn_verilogelabcontext.h"
#include "verilog/lex/tn_verilogdirectivestate.h"
#include "verilog/model/tn_verilogdesignunit.h"
#include "verilog/model/tn_verilogexpressions.h"
#include "verilog/model/tn_verilogscopes.h"
#include "verilog/numeric/tn_verilogvector.h"
#include "verilog/parse/tn_verilogparser.h"

Tn_VerilogEvaluator::Tn_VerilogEvaluator(const Tn_VerilogOptions& options)
    : options_(options), directives_(new Tn_VerilogDirectiveState) {
    directives_->reset(options_.macroDefinitions());
    unit_.reset(new Tn_VerilogDesignUnit(options_.workLibrary(), "eval", options_));
    Tn_VerilogRoot* root = unit_->factory().createRoot();
    unit_->setRoot(root);
    context_.reset(new Tn_VerilogElabContext(true, &options_, nullptr, unit_.get()));
    context_->pushScope(root, root);
}

Tn_VerilogEvaluator::~Tn_VerilogEvaluator() {}

std::string Tn_VerilogEvaluator::evaluate(const Port_String& text) {
    // Clearing the work bound first keeps an earlier call's arithmetic from counting against this
    // expression.
    Tn_VerilogVector::resetWork();
    Tn_VerilogExpression* e = nullptr;
    try {
        // Only the expression syntax error is caught here; it is reported together with the text,
        // and e stays null.
        e = Tn_VerilogParser::parseExpression(text, unit_->factory(), options_, directives_.get());
    } catch (const Tn_VerilogExpressionSyntaxError& x) {
        TN_ISSUE(EvalSyntaxError, text.c_str(), x.message().c_str());
    }
    // A null expression or an error type gives an empty value pointer, which evalText renders as
    // the null value's text.
    const bool ok = e && !e->typeAs(*context_, Tn_Verilog::Value)->isError();
    const std::string result = Tn_VerilogValue::evalText(ok ? e->value() : Tn_VerilogValuePtr()).str();
    // The bound is this expression's: later arithmetic on the thread starts afresh.
    Tn_VerilogVector::resetWork();
    return result;
}
