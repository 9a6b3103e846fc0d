// The Verilog parser: the generated grammar (whose construction hooks are
// Tn_VerilogParseActions) reading the scanner's tokens, with the entry
// points and the reports of syntax errors. One parser lives as long as its
// driver and parses one compilation per call.
#ifndef TARN_TN_VERILOGPARSER_H
#define TARN_TN_VERILOGPARSER_H

#include <memory>
#include <string>

#include "options/tn_verilogoptions.h"
#include "util/tn_exception.h"
#include "verilog/parse/Tn_VerilogGrammar.hpp"
#include "verilog/model/tn_verilogenums.h"

class Tn_Library;
class Tn_VerilogDirectiveState;
class Tn_VerilogTokenStreamFilter;
class Tn_VerilogNodeFactory;

// A text that is not one expression (the message of the syntax error).
class Tn_VerilogExpressionSyntaxError : public Tn_Exception {
public:
    explicit Tn_VerilogExpressionSyntaxError(const Port_String& message);
    const Port_String& message() const { return message_; }

private:
    Port_String message_;
};

class Tn_VerilogParser : public Tn_VerilogGrammar {
public:
    Tn_VerilogParser(const Tn_VerilogOptions& options, Tn_VerilogDirectiveState& directives,
                     Tn_VerilogTokenStreamFilter& filter);
    ~Tn_VerilogParser() override;
    Tn_VerilogParser(const Tn_VerilogParser&) = delete;
    Tn_VerilogParser& operator=(const Tn_VerilogParser&) = delete;

    // Scans the source files and parses them into library; the names of the
    // units parsed are appended to compiled (when given), also after an error.
    void parse(const Tn_StringList& files, Tn_Library& library, Tn_StringList* compiled);

    // One expression read from text (a -G value, say), its nodes made by
    // factory. Macros of directives (when given) are expanded. Throws
    // Tn_VerilogExpressionSyntaxError when the text is not exactly one
    // expression; messages about the text (illegal digits, numbers) are issued.
    static Tn_VerilogExpression* parseExpression(const Port_String& text, Tn_VerilogNodeFactory& factory,
                                                 const Tn_VerilogOptions& options,
                                                 Tn_VerilogDirectiveState* directives = nullptr);

    // Reporting, framed as the front end frames every syntax error.
    void reportError(const antlr::RecognitionException& ex) override;
    void reportError(const std::string& s) override;
    void reportWarning(const std::string& s) override;
    // The file of the current lookahead token.
    std::string getFilename() const override;

private:
    // Where a parse (re)started: the first token's place and source file.
    struct Restart {
        const void* file = nullptr;
        int line = 0;
        int column = 0;
        unsigned source = 0;
    };
    // After a syntax error: skips to the next unit keyword or the first
    // token of the next source file; false at the end of the sources.
    bool resynchronise(const Restart& restart);
    bool resynchroniseAfterError(const Restart& restart);
    // The one expression of a token stream started on a text.
    Tn_VerilogExpression* readExpression(Tn_VerilogNodeFactory& factory);
    void fillLookahead(unsigned int i) override;
};

#endif
