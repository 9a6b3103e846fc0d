// What every grammar over the Verilog scanner shares: the ring of tokens
// ahead read straight from the scanner, tokens as plain values, the depth
// guard of the recursive rules, token classifications and the language
// mode. The construction hooks of the full grammar are in
// Tn_VerilogParseActions (tn_verilogparseactions.h).
#ifndef TARN_TN_VERILOGGRAMMARUTIL_H
#define TARN_TN_VERILOGGRAMMARUTIL_H

#include <antlr/ANTLRException.hpp>
#include <antlr/RecognitionException.hpp>
#include <antlr/Token.hpp>
#include <antlr/TokenRefCount.hpp>
#include <bitset>
#include <cstddef>
#include <string>
#include <vector>

#include "library/tn_node.h"
#include "util/tn_message.h"
#include "util/tn_rcstring.h"
#include "verilog/lex/tn_verilogtokentypes.h"

namespace antlr {
class Parser;
}

// The file and the place of a parser's lookahead token, where syntax errors
// are reported (empty when even that token cannot be read).
std::string tnLookaheadFile(antlr::Parser& p);
Tn_Location tnLookaheadPlace(antlr::Parser& p);

typedef antlr::RefToken TokenRef;

class Tn_VerilogLexer;
class Tn_VerilogScannerState;

// A token the grammar keeps for a hook: its type, its text (interned) and
// its place. A plain value: tokens that the rules match and drop never
// become token objects.
struct Tn_VerilogTok {
    int type = 0;
    Tn_Symbol text;
    Tn_Location location;
    explicit operator bool() const { return type != 0; }
};

// Nesting deeper than a grammar allows (or, in the parser, a node tree
// deeper than it allows): ends the parse like a syntax error, at the token
// where it was found.
class Tn_VerilogNestingException : public antlr::ANTLRException {
public:
    Tn_VerilogNestingException(Tn_Msg::Id id, const Port_String& message, const std::string& file, int line,
                               int column = 0)
        : antlr::ANTLRException(message.str()), id(id), file(file), line(line), column(column) {}
    ~Tn_VerilogNestingException() throw() override {}
    Tn_Msg::Id id;
    std::string file;
    int line;
    int column;
};

// A syntax error that a construction hook finds: a recognition exception
// carrying the identifier of its text.
class Tn_VerilogSyntaxError : public antlr::RecognitionException {
public:
    Tn_VerilogSyntaxError(Tn_Msg::Id id, const Port_String& message, const std::string& file, int line, int column)
        : antlr::RecognitionException(message.str(), file, line, column), id(id) {}
    ~Tn_VerilogSyntaxError() throw() override {}
    Tn_Msg::Id id;
};

class Tn_VerilogGrammarUtil {
public:
    // Depth of nested constructs at which parsing stops with an error: far
    // beyond real code, and far within the stack of the recursive rules.
    static const int kMaxNesting = 1000;

    virtual ~Tn_VerilogGrammarUtil();

    // Token classes used by the grammar's lookahead decisions.
    static bool isStrength(int type);
    static bool isChargeStrength(int type);
    static bool isAnsiPortStart(int type);
    static bool isBlockDeclaration(int type, bool ports);
    static bool isPulseControlName(const Tn_VerilogTok& id);
    static unsigned edgeDescriptorBit(int type);
    // Whether tokens of a type have a text of their own (names, numbers,
    // strings, strays); the others' text is their fixed text.
    static bool ownText(int type);

protected:
    // The tokens ahead, straight from the scanner: a ring of slots holding
    // type, text and place. The grammar needs a token object only for the
    // tokens it keeps (names, numbers), so the others never get one.
    typedef std::bitset<Tn_VerilogTokenTypes::TN_TOKEN_LIMIT_> TokenSet;
    struct Slot {
        int type = 0;
        bool hasText = false;
        std::string text;
        uint64_t prepared = 0;  // Tn_Symbol::prepare of text
        Tn_RCStringPtr file;
        int line = 0;
        int column = 0;
        // Which source file of the compilation it comes from (its ordinal).
        unsigned source = 0;
        TokenRef token;
    };
    struct Lookahead {
        std::vector<Slot> slots;
        unsigned int head = 0, count = 0, mask = 0;
        Slot& at(unsigned int i) { return slots[(head + i - 1) & mask]; }
    };
    Lookahead ahead_;
    // Reads tokens until i are ahead.
    virtual void fillLookahead(unsigned int i) = 0;
    // What fillLookahead does in each grammar: reads lexer until i tokens are
    // ahead, growing the ring as needed and skipping meta comments (as the
    // token filter would hide them).
    void fillFrom(Tn_VerilogLexer& lexer, unsigned int i);
    // Drops tokens up to the first whose type is in stop, or the end of the
    // input, which stays ahead.
    void skipFrom(Tn_VerilogLexer& lexer, const TokenSet& stop);
    // The token object of the i-th token ahead (made when first asked for;
    // the runtime's error reports use it).
    TokenRef lookaheadToken(unsigned int i);
    // The type of the i-th token ahead.
    int la(unsigned int i) {
        if (i > ahead_.count) fillLookahead(i);
        return ahead_.at(i).type;
    }
    // The next token as a value.
    Tn_VerilogTok tok();
    // The file names of tokens as symbols (one interning per file).
    Tn_RCStringPtr lastFile_;
    Tn_Symbol lastFileSymbol_;
    void dropToken() {
        if (ahead_.count == 0) fillLookahead(1);
        ahead_.slots[ahead_.head].token = TokenRef();
        ahead_.head = (ahead_.head + 1) & ahead_.mask;
        --ahead_.count;
    }
    void clearLookahead();

    // Counts one level of a recursive rule for the lifetime of the rule.
    class Nest {
    public:
        explicit Nest(Tn_VerilogGrammarUtil& g) : g_(g) {
            if (++g_.nesting_ > kMaxNesting) g_.nestingExceeded();
        }
        ~Nest() { --g_.nesting_; }
        Nest(const Nest&) = delete;
        Nest& operator=(const Nest&) = delete;

    private:
        Tn_VerilogGrammarUtil& g_;
    };
    // Marks an expression that must be constant (its function calls are
    // constant function calls).
    class ConstantContext {
    public:
        explicit ConstantContext(Tn_VerilogGrammarUtil& g) : g_(g) { ++g_.constant_; }
        ~ConstantContext() { --g_.constant_; }
        ConstantContext(const ConstantContext&) = delete;
        ConstantContext& operator=(const ConstantContext&) = delete;

    private:
        Tn_VerilogGrammarUtil& g_;
    };

    bool v2001() const { return verilog2001_; }
    bool inConstantExpression() const { return constant_ > 0; }
    // Throws Tn_VerilogNestingException: the nesting went beyond kMaxNesting.
    [[noreturn]] void nestingExceeded();
    // Whether a declaration (after any attribute instances) comes next.
    bool declarationAhead(bool ports);
    // Throws the grammar's syntax error for a token of type expected not
    // found next (the generated parser knows the token names).
    [[noreturn]] virtual void mismatch(int expected) = 0;

    bool verilog2001_ = true;

private:
    // Room for i tokens ahead.
    void reserveLookahead(unsigned int i) {
        if (i > ahead_.mask + 1 || ahead_.slots.empty()) growLookahead(i);
    }
    void growLookahead(unsigned int i);
    // Puts the token the scanner has just read behind the tokens ahead.
    void take(Tn_VerilogScannerState& state, int type);
    int nesting_ = 0;
    int constant_ = 0;
    friend class Nest;
    friend class ConstantContext;

protected:
    void resetNesting() {
        nesting_ = 0;
        constant_ = 0;
    }
};

#endif
