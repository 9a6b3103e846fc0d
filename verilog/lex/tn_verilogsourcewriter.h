// The token stream of a compilation written back as Verilog text, as the
// parser reads it: macros expanded, include files read in, conditionals
// resolved, comments and macro definitions gone. `line directives keep
// every token at its file and line (and a token that did not come from a
// macro at its column); directives the parser still needs (`timescale,
// `default_nettype, `celldefine, `unconnected_drive) are written where they
// take effect.
#ifndef TARN_TN_VERILOGSOURCEWRITER_H
#define TARN_TN_VERILOGSOURCEWRITER_H

#include <cstdint>
#include <string>

#include "tarn/port_stringbase.h"

class Tn_VerilogScannerState;
class Tn_VerilogDirectiveState;

class Tn_VerilogSourceWriter {
public:
    // Appends the token just scanned (its type; text and place in state).
    void token(int type, const Tn_VerilogScannerState& state);
    // Ends the text (a final newline).
    void finish();
    // The text written so far; the caller may take it away.
    std::string& text() { return out_; }

private:
    void newLine();
    void lineDirective(const std::string& file, int line);
    void directives(const Tn_VerilogDirectiveState& d);

    std::string out_;
    std::string file_;
    int line_ = 0;        // line of the source the output line stands for
    int column_ = 1;      // output column (1-based)
    bool started_ = false;
    bool lineComment_ = false;  // the output line ends in a // comment
    // The directive settings written so far.
    Port_String netType_ = "wire";
    bool cellDefine_ = false;
    bool timescale_ = false;
    int32_t unit_ = 0, precision_ = 0;
    Port_String drive_ = "none";
};

#endif
