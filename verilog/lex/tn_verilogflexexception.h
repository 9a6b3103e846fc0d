// A scanner or preprocessor error: a recognition exception carrying the
// message, its identifier and the scanner's location. It ends the parse of
// the compilation.
#ifndef TARN_TN_VERILOGFLEXEXCEPTION_H
#define TARN_TN_VERILOGFLEXEXCEPTION_H

#include <antlr/RecognitionException.hpp>
#include <antlr/TokenStreamRecognitionException.hpp>
#include <functional>
#include <string>

#include "util/tn_message.h"

class Tn_VerilogFlexException : public antlr::RecognitionException {
public:
    Tn_VerilogFlexException(Tn_Msg::Id id, const std::string& message, const std::string& file, int line, int column)
        : antlr::RecognitionException(message, file, line, column), id_(id) {}
    ~Tn_VerilogFlexException() throw() override;
    Tn_Msg::Id id() const { return id_; }
    // Issues what the report adds after the error (a note on where an
    // unclosed `ifdef began, say); empty when nothing.
    std::function<void()> note;

private:
    Tn_Msg::Id id_;
};

// The same error as the token stream hands it to a parser.
class Tn_VerilogScanError : public antlr::TokenStreamRecognitionException {
public:
    explicit Tn_VerilogScanError(Tn_VerilogFlexException& e)
        : antlr::TokenStreamRecognitionException(e), id_(e.id()), note(e.note) {}
    ~Tn_VerilogScanError() throw() override;
    Tn_Msg::Id id() const { return id_; }

private:
    Tn_Msg::Id id_;

public:
    std::function<void()> note;
};

#endif
