/*
 * Keeps the parser's tokens ahead in a power-of-two ring of slots filled straight from the
 * scanner, and hands them out as types (la), plain values (tok) or token objects (lookaheadToken),
 * which are made only on request. Tokens enter the ring only through fillFrom and skipFrom: both
 * reserve room and then call take, which copies the scanner's current token into the slot behind
 * the last one. dropToken and clearLookahead remove tokens from the ring. Fixed token texts and
 * file names are interned once and reused.
 */
#include "verilog/parse/tn_veriloggrammarutil.h"

#include <antlr/Parser.hpp>

#include <cstring>
#include <string>
#include <vector>

#include "verilog/lex/tn_veriloglexer.h"
#include "verilog/lex/tn_verilogtoken.h"
#include "verilog/lex/tn_verilogtokentypes.h"

typedef Tn_VerilogTokenTypes T;

namespace {

// Tokens whose text is their own: every other token's text is fixed.
bool ownTextOf(int type) {
    return (type >= T::INTEGER && type <= T::METACOMMENT) || type == 0 || (type >= T::BASE_D && type <= T::BASE_SH);
}

const char* fixedText(int type) {
    // Entries 0 to 3 are written here and the rest come from tn_verilogtokens.def in order, so
    // that file must follow the token type numbering from 4 on for texts[type] to match type.
    static const char* const texts[] = {"", "EOF", "", "",
#define TN_TOKEN(name, text, kind) text,
#include "verilog/lex/tn_verilogtokens.def"
#undef TN_TOKEN
    };
    return type >= 0 && type < static_cast<int>(sizeof texts / sizeof texts[0]) ? texts[type] : "";
}

// The fixed texts as symbols, interned once.
const Tn_Symbol& fixedSymbol(int type) {
    static std::vector<Tn_Symbol> symbols;
    static const Tn_Symbol none;
    // Filled on the first call with one symbol for each type below TN_TOKEN_LIMIT_; any other type
    // gets the default symbol.
    if (symbols.empty())
        for (int k = 0; k < T::TN_TOKEN_LIMIT_; ++k) symbols.push_back(Tn_Symbol(fixedText(k)));
    return type >= 0 && type < T::TN_TOKEN_LIMIT_ ? symbols[static_cast<size_t>(type)] : none;
}

}  // namespace

bool Tn_VerilogGrammarUtil::ownText(int type) { return ownTextOf(type); }

TokenRef Tn_VerilogGrammarUtil::lookaheadToken(unsigned int i) {
    if (i > ahead_.count) fillLookahead(i);
    Slot& s = ahead_.at(i);
    // The object is made at most once per slot and kept until dropToken or clearLookahead clears
    // it; take leaves a fixed-text slot's text unset, so that text is written here.
    if (!s.token) {
        if (!s.hasText) s.text.assign(fixedText(s.type));
        s.token = TokenRef(new Tn_VerilogToken(s.type, s.text, s.file, s.line, s.column));
    }
    return s.token;
}

void Tn_VerilogGrammarUtil::growLookahead(unsigned int i) {
    Lookahead& a = ahead_;
    // Grow (a power of two), keeping the tokens ahead in order.
    size_t size = a.slots.empty() ? 8 : a.slots.size();
    while (size < i) size *= 2;
    std::vector<Slot> slots(size);
    // Example: 8 slots and i = 20 give 32 slots; with head 6 and count 5, the tokens in slots 6,
    // 7, 0, 1, 2 move to 0 to 4, and mask 31 serves as the modulus.
    for (unsigned int k = 0; k < a.count; ++k) std::swap(slots[k], a.slots[(a.head + k) & a.mask]);
    a.slots.swap(slots);
    a.head = 0;
    a.mask = static_cast<unsigned int>(size - 1);
}

void Tn_VerilogGrammarUtil::take(Tn_VerilogScannerState& state, int type) {
    Lookahead& a = ahead_;
    // This is the slot behind the last token. Callers must reserve room first, or a full ring
    // would overwrite the head.
    Slot& s = a.slots[(a.head + a.count) & a.mask];
    s.type = type;
    // Only names, numbers, strings and strays have a text of their own.
    // An owned text is set anew for every token, so the slot takes it
    // instead of copying it.
    s.hasText = ownTextOf(type);
    if (s.hasText) {
        if (state.lexeme.data())
            s.text.assign(state.lexeme);
        else
            s.text.swap(state.ownText);
        // A nonzero hash that the scanner already computed for a name is reused; otherwise the
        // text is hashed here.
        s.prepared = state.nameHash ? Tn_Symbol::prepareHashed(state.nameHash)
                                    : Tn_Symbol::prepare(s.text.data(), s.text.size());
    }
    if (s.file.get() != state.file.get()) s.file = state.file;
    s.line = state.line;
    s.column = state.startColumn();
    s.source = static_cast<unsigned>(state.nextSource);
    ++a.count;
}

void Tn_VerilogGrammarUtil::fillFrom(Tn_VerilogLexer& lexer, unsigned int i) {
    reserveLookahead(i);
    Tn_VerilogScannerState& state = lexer.state();
    while (ahead_.count < i) {
        int type;
        do type = lexer.nextType();
        while (type == T::METACOMMENT);
        take(state, type);
    }
}

void Tn_VerilogGrammarUtil::skipFrom(Tn_VerilogLexer& lexer, const TokenSet& stop) {
    auto stops = [&stop](int type) {
        // End of input and types outside the token table always stop the skip.
        return type == antlr::Token::EOF_TYPE || type < 0 || type >= T::TN_TOKEN_LIMIT_ || stop[static_cast<size_t>(type)];
    };
    while (ahead_.count > 0) {
        if (stops(ahead_.at(1).type)) return;
        dropToken();
    }
    // Past the lookahead, the tokens come straight from the scanner: nobody
    // looks at what is skipped, so it never goes into a slot.
    for (;;) {
        const int type = lexer.nextType();
        if (stops(type)) {
            // The ring is empty here, so room for one token is enough; the stopping token becomes
            // the first token ahead.
            reserveLookahead(1);
            take(lexer.state(), type);
            return;
        }
    }
}

void Tn_VerilogGrammarUtil::clearLookahead() {
    // Slots and their size are kept for reuse; only the token objects are released.
    for (Slot& s : ahead_.slots) s.token = TokenRef();
    ahead_.head = ahead_.count = 0;
}

Tn_VerilogTok Tn_VerilogGrammarUtil::tok() {
    if (ahead_.count == 0) fillLookahead(1);
    const Slot& s = ahead_.at(1);
    Tn_VerilogTok t;
    t.type = s.type;
    t.text = s.hasText ? Tn_Symbol(s.text.data(), s.text.size(), s.prepared) : fixedSymbol(s.type);
    // The file symbol is re-interned only when the file differs from the one at the previous call.
    if (s.file.get() != lastFile_.get()) {
        lastFile_ = s.file;
        lastFileSymbol_ = s.file ? Tn_Symbol(s.file->str().data(), s.file->str().size()) : Tn_Symbol();
    }
    t.location = Tn_Location(lastFileSymbol_, s.line, s.column);
    return t;
}

Tn_VerilogGrammarUtil::~Tn_VerilogGrammarUtil() {}

void Tn_VerilogGrammarUtil::nestingExceeded() {
    TokenRef t = lookaheadToken(1);
    throw Tn_VerilogNestingException(Tn_Msg::NestingTooDeep, TN_TEXT(NestingTooDeep, kMaxNesting), t->getFilename(),
                                     t->getLine(), t->getColumn());
}

bool Tn_VerilogGrammarUtil::declarationAhead(bool ports) {
    unsigned i = 1;
    // Skips attribute instances: for (* a *) reg the inner loop stops at i = 3 on ATTR_CLOSE and
    // la(4) is checked. End of input inside one means no declaration.
    while (la(i) == T::ATTR_OPEN) {
        do {
            ++i;
            if (la(i) == antlr::Token::EOF_TYPE) return false;
        } while (la(i) != T::ATTR_CLOSE);
        ++i;
    }
    return isBlockDeclaration(la(i), ports);
}

bool Tn_VerilogGrammarUtil::isStrength(int type) {
    switch (type) {
    case T::K_SUPPLY0:
    case T::K_STRONG0:
    case T::K_PULL0:
    case T::K_WEAK0:
    case T::K_HIGHZ0:
    case T::K_SUPPLY1:
    case T::K_STRONG1:
    case T::K_PULL1:
    case T::K_WEAK1:
    case T::K_HIGHZ1: return true;
    default: return false;
    }
}

bool Tn_VerilogGrammarUtil::isChargeStrength(int type) {
    return type == T::K_SMALL || type == T::K_MEDIUM || type == T::K_LARGE;
}

bool Tn_VerilogGrammarUtil::isAnsiPortStart(int type) {
    return type == T::K_INPUT || type == T::K_OUTPUT || type == T::K_INOUT || type == T::ATTR_OPEN;
}

bool Tn_VerilogGrammarUtil::isBlockDeclaration(int type, bool ports) {
    switch (type) {
    case T::K_REG:
    case T::K_INTEGER:
    case T::K_TIME:
    case T::K_REAL:
    case T::K_REALTIME:
    case T::K_EVENT:
    case T::K_PARAMETER:
    case T::K_LOCALPARAM: return true;
    case T::K_INPUT:
    case T::K_OUTPUT:
    case T::K_INOUT: return ports;
    default: return false;
    }
}

// PATHPULSE$ specparams take a pulse limit pair.
bool Tn_VerilogGrammarUtil::isPulseControlName(const Tn_VerilogTok& id) {
    // Only the first ten characters are compared, so any name that begins with PATHPULSE$ matches.
    return std::strncmp(id.text.c_str(), "PATHPULSE$", 10) == 0;
}

unsigned Tn_VerilogGrammarUtil::edgeDescriptorBit(int type) {
    switch (type) {
    case T::EDGE_01: return 1u << 0;
    case T::EDGE_0X: return 1u << 1;
    case T::EDGE_10: return 1u << 2;
    case T::EDGE_1X: return 1u << 3;
    case T::EDGE_X0: return 1u << 4;
    default: return 1u << 5;
    }
}

std::string tnLookaheadFile(antlr::Parser& p) {
    // A null token, or an ANTLR exception while reading it, yields the empty result.
    try {
        antlr::RefToken t = p.LT(1);
        if (t) return t->getFilename();
    } catch (const antlr::ANTLRException&) {
    }
    return std::string();
}

Tn_Location tnLookaheadPlace(antlr::Parser& p) {
    try {
        antlr::RefToken t = p.LT(1);
        if (t) return Tn_Location(Tn_Symbol(t->getFilename().c_str()), t->getLine(), t->getColumn());
    } catch (const antlr::ANTLRException&) {
    }
    return Tn_Location();
}
