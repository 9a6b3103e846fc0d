/*
 * Turns number and string tokens into constant expression nodes. Unsized decimals that fit 31 bits
 * become integer constants; larger ones and all based numbers become vectors built from their
 * digit text, and reals are read with strtod. Width and digit count checks give messages unless
 * quietNumbers is set.
 */
#include "verilog/parse/tn_verilogparseactionsimpl.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include "util/tn_message.h"
#include "verilog/lex/tn_verilogtokentypes.h"

using namespace Tn_VerilogParseActionsImpl;

typedef Tn_VerilogTokenTypes T;

Tn_VerilogExpression* Tn_VerilogParseActions::stringConstant(const Tn_VerilogTok& s) {
    const std::string& text = textOf(s);
    Tn_VerilogVectorConst* c = d_->f().createVectorConst((s).location);
    c->Value = Tn_VerilogVector(V::String, false, 0, text.data(), text.size());
    return c;
}

Tn_VerilogExpression* Tn_VerilogParseActions::integerConstant(const Tn_VerilogTok& digits) {
    Impl& d = *d_;
    const std::string& text = textOf(digits);
    const Tn_Location loc = (digits).location;
    uint64_t value = 0;
    bool wide = false;
    for (char c : text) {
        // Accumulation stops as soon as the value passes 32 bits, which also keeps the 64-bit sum
        // from overflowing on long digit strings.
        value = value * 10 + static_cast<uint64_t>(c - '0');
        if (value > 0xFFFFFFFFull) {
            wide = true;
            break;
        }
    }
    // Values up to 2147483647 become integer constants; 3000000000 fits 32 bits and becomes a
    // signed decimal vector with no message, while 5000000000 also gets IntegerTooLarge.
    if (!wide && value <= 0x7FFFFFFFull) {
        Tn_VerilogIntegerConst* c = d.f().createIntegerConst(loc);
        c->Value = static_cast<int32_t>(value);
        return c;
    }
    // Unsized decimal numbers are 32 bits: a larger one keeps its low bits.
    if (wide && !d.quietNumbers) TN_ISSUE_LOC(IntegerTooLarge, loc, text.c_str());
    Tn_VerilogVectorConst* c = d.f().createVectorConst(loc);
    c->Value = Tn_VerilogVector(V::Decimal, true, 0, text.data(), text.size());
    return c;
}

Tn_VerilogExpression* Tn_VerilogParseActions::realConstant(const Tn_VerilogTok& r) {
    Tn_VerilogRealConst* c = d_->f().createRealConst((r).location);
    // Any text strtod does not take is ignored, since its end pointer is not asked for.
    c->Value = std::strtod(textOf(r).c_str(), nullptr);
    return c;
}

Tn_VerilogExpression* Tn_VerilogParseActions::basedConstant(const Tn_VerilogTok& size, const Tn_VerilogTok& base,
                                                            const Tn_VerilogTok& digits) {
    Impl& d = *d_;
    // An unsized literal such as 'hff is located at its base token.
    const Tn_Location loc = (size ? size : base).location;
    const int type = base.type;
    // Only the s forms, such as 'sh, make the value signed.
    const bool isSigned = type == T::BASE_SD || type == T::BASE_SB || type == T::BASE_SO || type == T::BASE_SH;
    V::BaseType radix;
    const char* word;
    switch (type) {
    case T::BASE_B:
    case T::BASE_SB: radix = V::Binary, word = "binary"; break;
    case T::BASE_O:
    case T::BASE_SO: radix = V::Octal, word = "octal"; break;
    case T::BASE_H:
    case T::BASE_SH: radix = V::Hex, word = "hex"; break;
    default: radix = V::Decimal, word = "decimal"; break;
    }
    const std::string& text = textOf(digits);
    Tn_VerilogVectorConst* c = d.f().createVectorConst(loc);
    uint32_t width = 0;
    if (size) {
        uint64_t w = 0;
        for (char ch : textOf(size)) {
            w = w * 10 + static_cast<uint64_t>(ch - '0');
            if (w > 0xFFFFFFFFull) break;
        }
        // A zero width such as 0'b1 is reported and then treated as unsized.
        if (w == 0) {
            if (!d.quietNumbers) TN_ISSUE_LOC(ZeroWidthIgnored, loc);
        } else if (w > 0xFFFFFFFFull || w > kMaxLiteralWidth) {
            // Still too wide to build when the message is not wanted.
            if (!d.quietNumbers) {
                if (w > 0xFFFFFFFFull)
                    TN_ISSUE_LOC(WidthTooLarge, loc, 0xFFFFFFFFu);
                else
                    TN_ISSUE_LOC(WidthBeyondSupported, loc, kMaxLiteralWidth);
            }
            // An oversized width yields a one-bit x value in place of the digits.
            c->Value = Tn_VerilogVector(V::Binary, false, 1, "x", 1);
            return c;
        } else {
            width = static_cast<uint32_t>(w);
        }
    }
    if (width) {
        // The decimal limit is the number of digits of the largest value
        // the width holds (3 for 8 bits: 8'd255 is fine).
        double limit;
        switch (radix) {
        case V::Binary: limit = width; break;
        // Integer division rounds up: 8 bits allow (8+2)/3 = 3 octal or (8+3)/4 = 2 hex digits, so
        // 8'hfff gets TooManyDigits.
        case V::Octal: limit = (width + 2) / 3; break;
        case V::Hex: limit = (width + 3) / 4; break;
        // For decimal the limit is floor(width times log10 of 2) plus 1: 16 bits give floor(4.8) +
        // 1 = 5 digits, enough for 65535.
        default: limit = std::floor(width * 0.30102999566398120) + 1; break;
        }
        if (static_cast<double>(text.size()) > limit && !d.quietNumbers)
            TN_ISSUE_LOC(TooManyDigits, loc, word);
    }
    c->Value = Tn_VerilogVector(radix, isSigned, width, text.data(), text.size());
    return c;
}
