/*
 * Adapts the flex scanner to the parser's token stream. nextType runs one scan, and nextToken
 * copies the text and place that the scan left in the scanner state into a new token. A scanner
 * error closes every input before it is rethrown as the stream's error, so later calls return end
 * of input unless resumeWithNextFile opens the next file.
 */
#include "verilog/lex/tn_veriloglexer.h"

#include "util/tn_message.h"
#include "verilog/lex/tn_verilogflexexception.h"
#include "verilog/lex/tn_verilogtoken.h"

Tn_VerilogLexer::Tn_VerilogLexer(const Tn_VerilogOptions& options, Tn_VerilogDirectiveState& directives)
    : scanner_(options, directives) {}

Tn_VerilogLexer::~Tn_VerilogLexer() {}

void Tn_VerilogLexer::startFiles(const Tn_StringList& files) { scanner_.startFiles(files); }

void Tn_VerilogLexer::startString(const Port_String& text) { scanner_.startString(text); }

int Tn_VerilogLexer::nextType() {
    try {
        return scanner_.scan();
    } catch (Tn_VerilogFlexException& e) {
        // Closing the inputs first means that a parser still reading after the error gets end of
        // input, not text from the abandoned position.
        scanner_.resetInput();
        throw Tn_VerilogScanError(e);
    }
}

antlr::RefToken Tn_VerilogLexer::nextToken() {
    const int type = nextType();
    Tn_VerilogScannerState& s = scanner_.state();
    // The text is copied because the state's lexeme may point into the scanner's buffer, which the
    // next scan overwrites.
    return antlr::RefToken(new Tn_VerilogToken(type, std::string(s.tokenText()), s.file, s.line, s.startColumn()));
}

void Tn_VerilogLexer::report(const antlr::TokenStreamRecognitionException& e) {
    // Scanner errors carry their identifier; other stream errors are syntax errors.
    const Tn_VerilogScanError* scan = dynamic_cast<const Tn_VerilogScanError*>(&e);
    const std::string file = e.getFilename();
    // A column of zero or below is written as 0.
    const Tn_Msg::Place place(file.c_str(), e.getLine(), e.getColumn() > 0 ? e.getColumn() : 0);
    TN_ISSUE_WRAPPED_LOC(scan ? scan->id() : Tn_Msg::SyntaxError, SyntaxError, place, file.c_str(), e.getLine(),
                         e.getMessage().c_str());
    // The note runs after the message, so what it prints follows the message.
    if (scan && scan->note) scan->note();
}
