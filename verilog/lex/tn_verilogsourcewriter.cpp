/*
 * Writes the scanned tokens back out as text and keeps the output line and column in step with the
 * source. For each token, token first writes any directive settings that changed. It then either
 * pads with newlines or writes a `line directive, and places and appends the token's text. finish
 * ends the last line.
 */
#include "verilog/lex/tn_verilogsourcewriter.h"

#include <cstdio>
#include <string>
#include <string_view>

#include "verilog/lex/tn_verilogdirectivestate.h"
#include "verilog/lex/tn_verilogscannerstate.h"
#include "verilog/lex/tn_verilogtokentypes.h"

namespace {

// Lines of source that are written as empty lines rather than with a
// `line directive.
const int kMaxBlankLines = 8;

// The exponent is a power of ten of seconds; adding 15 makes femtoseconds index 0, so e/3 picks
// the unit and e%3 the factor. For example, -9 gives e 6, "1ns", and -7 gives e 8, "100ns".
// Exponents outside -15..2 fall back to "1s".
std::string timeText(int32_t exponent) {
    static const char* const units[] = {"fs", "ps", "ns", "us", "ms", "s"};
    static const char* const factors[] = {"1", "10", "100"};
    const int e = exponent + 15;
    if (e < 0 || e >= 18) return "1s";
    return std::string(factors[e % 3]) + units[e / 3];
}

// A string literal as the source would write it.
std::string stringLiteral(std::string_view text) {
    std::string s = "\"";
    for (char ch : text) {
        const unsigned char c = static_cast<unsigned char>(ch);
        switch (c) {
        case '\n': s += "\\n"; break;
        case '\t': s += "\\t"; break;
        case '\\': s += "\\\\"; break;
        case '"': s += "\\\""; break;
        default:
            // Other control characters and DEL become three-digit octal escapes: 0x1B is written
            // as \033.
            if (c < 0x20 || c == 0x7F) {
                char buf[8];
                std::snprintf(buf, sizeof buf, "\\%03o", c);
                s += buf;
            } else {
                s += ch;
            }
        }
    }
    return s + "\"";
}

}  // namespace

void Tn_VerilogSourceWriter::newLine() {
    out_ += '\n';
    ++line_;
    column_ = 1;
    lineComment_ = false;
}

void Tn_VerilogSourceWriter::lineDirective(const std::string& file, int line) {
    if (column_ > 1) newLine();
    // The final 0 is the directive's level operand. The directive fills a line of its own, so
    // line_ is the source line of the next output line.
    out_ += "`line " + std::to_string(line) + " \"" + file + "\" 0\n";
    file_ = file;
    line_ = line;
    column_ = 1;
    started_ = true;
}

void Tn_VerilogSourceWriter::directives(const Tn_VerilogDirectiveState& d) {
    std::string text;
    // Each setting is compared with the one last written, so a directive appears only when its
    // value changes; a timescale is written only once one was given.
    if (d.defaultNetType() != netType_) {
        netType_ = d.defaultNetType();
        text += "`default_nettype " + netType_.str() + "\n";
    }
    if (d.cellDefine() != cellDefine_) {
        cellDefine_ = d.cellDefine();
        text += cellDefine_ ? "`celldefine\n" : "`endcelldefine\n";
    }
    if (d.timescaleGiven() &&
        (!timescale_ || d.timeUnit() != unit_ || d.timePrecision() != precision_)) {
        timescale_ = true;
        unit_ = d.timeUnit();
        precision_ = d.timePrecision();
        text += "`timescale " + timeText(unit_) + "/" + timeText(precision_) + "\n";
    }
    if (d.unconnectedDrive() != drive_) {
        drive_ = d.unconnectedDrive();
        // A drive of "none" is written as `nounconnected_drive.
        text += drive_ == "none" ? std::string("`nounconnected_drive\n") : "`unconnected_drive " + drive_.str() + "\n";
    }
    if (text.empty()) return;
    if (column_ > 1) newLine();
    out_ += text;
    // The directives took lines of their own: the next token says where it is.
    started_ = false;
}

void Tn_VerilogSourceWriter::token(int type, const Tn_VerilogScannerState& state) {
    typedef Tn_VerilogTokenTypes T;
    directives(state.directives());
    const std::string& file = state.fileName();
    const int line = state.line;
    const bool expanded = state.openExpansions > 0;
    const int column = state.startColumn();
    if (!started_ || file != file_ || line < line_ || line - line_ > kMaxBlankLines ||
        (line == line_ && lineComment_)) {
        lineDirective(file, line);
    } else {
        while (line_ < line) newLine();
    }
    // A token of the source keeps its column; one from a macro is set apart
    // by a blank.
    if (!expanded && column >= column_) {
        out_.append(static_cast<size_t>(column - column_), ' ');
        column_ = column;
    } else if (column_ > 1) {
        out_ += ' ';
        ++column_;
    }
    const std::string_view text = state.tokenText();
    const size_t before = out_.size();
    if (type == T::STRING) {
        out_ += stringLiteral(text);
    } else if (type == T::IDENTIFIER && state.escapedIdentifier) {
        // The blank after an escaped identifier ends it, as in the source.
        out_.append("\\").append(text).append(" ");
    } else if (type == T::METACOMMENT) {
        // On one line, so that the lines after it stay where they were.
        std::string comment(text);
        for (char& c : comment)
            if (c == '\n' || c == '\r') c = ' ';
        lineComment_ = comment.find("*/") != std::string::npos;
        out_ += lineComment_ ? "//" + comment : "/*" + comment + "*/";
    } else {
        out_.append(text);
    }
    // The column advances by the bytes appended, escapes and the blank after an escaped name
    // included.
    column_ += static_cast<int>(out_.size() - before);
}

void Tn_VerilogSourceWriter::finish() {
    // Only a partly written line gets the newline; an empty output stays empty.
    if (column_ > 1) newLine();
}
