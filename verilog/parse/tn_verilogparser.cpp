#include "verilog/parse/tn_verilogparser.h"

#include <antlr/NoViableAltException.hpp>
#include <antlr/TokenStreamRecognitionException.hpp>

#include "library/tn_library.h"
#include "util/tn_message.h"
#include "verilog/lex/tn_veriloglexer.h"
#include "verilog/parse/tn_verilogparseactionsimpl.h"

Tn_VerilogExpressionSyntaxError::Tn_VerilogExpressionSyntaxError(const Port_String& message)
    : Tn_Exception(Tn_Msg::ExpressionSyntax, TN_TEXT(ExpressionSyntax, message.c_str())), message_(message) {}

// ----------------------------------------------------------- construction

Tn_VerilogParser::Tn_VerilogParser(const Tn_VerilogOptions& options, Tn_VerilogDirectiveState& directives,
                                   Tn_VerilogTokenStreamFilter& filter)
    : Tn_VerilogGrammar(filter) {
    makeState(options, directives, filter);
}

Tn_VerilogParser::~Tn_VerilogParser() {}

void Tn_VerilogParser::fillLookahead(unsigned int i) {
    Lookahead& a = ahead_;
    if (i > a.mask + 1 || a.slots.empty()) {
        // Grow (a power of two), keeping the tokens ahead in order.
        size_t size = a.slots.empty() ? 8 : a.slots.size();
        while (size < i) size *= 2;
        std::vector<Slot> slots(size);
        for (unsigned int k = 0; k < a.count; ++k) std::swap(slots[k], a.slots[(a.head + k) & a.mask]);
        a.slots.swap(slots);
        a.head = 0;
        a.mask = static_cast<unsigned int>(size - 1);
    }
    // Meta comments are skipped, as the token filter would hide them.
    Tn_VerilogLexer& lexer = impl().filter.lexer();
    Tn_VerilogScannerState& state = lexer.state();
    while (a.count < i) {
        int type;
        do type = lexer.nextType();
        while (type == METACOMMENT);
        Slot& s = a.slots[(a.head + a.count) & a.mask];
        s.type = type;
        // Only names, numbers, strings and strays have a text of their own.
        s.hasText = Tn_VerilogGrammarUtil::ownText(type);
        if (s.hasText) s.text.assign(state.text);
        if (s.file.get() != state.file.get()) s.file = state.file;
        s.line = state.line;
        s.column = state.column;
        ++a.count;
    }
}

void Tn_VerilogParser::parse(const Tn_StringList& files, Tn_Library& library, Tn_StringList* compiled) {
    Impl& d = impl();
    d.library = &library;
    d.compiled = compiled;
    d.dump = d.options.hasPlusArg("tarn+parser+dump");
    d.pragmas = d.options.hasPlusArg("pls_client");
    verilog2001_ = d.options.verilog2001() != 0;
    resetNesting();
    d.filter.lexer().startFiles(files);
    clearLookahead();
    d.scratch.reset(new Tn_VerilogDesignUnit(library.name(), Port_String(), d.options));
    d.useFactory(&d.scratch->factory());
    try {
        sourceText();
    } catch (const antlr::TokenStreamRecognitionException& e) {
        Tn_VerilogLexer::report(e);
    } catch (const Tn_VerilogNestingException& e) {
        TN_ISSUE_WRAPPED(e.id, SyntaxError, e.file.c_str(), e.line, e.getMessage().c_str());
    } catch (const antlr::RecognitionException& e) {
        reportError(e);
    } catch (const antlr::ANTLRException& e) {
        reportError(e.getMessage());
    }
    // A unit cut short by the error is dropped; the ones before it stay.
    clearLookahead();
    d.unit.reset();
    d.scopes.clear();
    d.namesArena.clear();
    d.scratch.reset();
    d.useFactory(nullptr);
    d.parsed.clear();
    d.library = nullptr;
    d.compiled = nullptr;
}

Tn_VerilogExpression* Tn_VerilogParser::parseExpression(const Port_String& text, Tn_VerilogNodeFactory& factory,
                                                       const Tn_VerilogOptions& options,
                                                       Tn_VerilogDirectiveState* directives) {
    Tn_VerilogDirectiveState own;
    Tn_VerilogDirectiveState& state = directives ? *directives : own;
    Tn_VerilogLexer lexer(options, state);
    Tn_VerilogTokenStreamFilter filter(lexer);
    Tn_VerilogParser parser(options, state, filter);
    lexer.startString(text);
    return parser.readExpression(factory);
}

Tn_VerilogExpression* Tn_VerilogParser::readExpression(Tn_VerilogNodeFactory& factory) {
    Impl& d = impl();
    verilog2001_ = d.options.verilog2001() != 0;
    resetNesting();
    d.useFactory(&factory);
    std::string message;
    try {
        return singleExpression();
    } catch (const antlr::TokenStreamRecognitionException& e) {
        message = e.getMessage();
    } catch (const Tn_VerilogNestingException& e) {
        message = e.getMessage();
    } catch (const antlr::ANTLRException& e) {
        message = e.getMessage();
    }
    throw Tn_VerilogExpressionSyntaxError(Port_String(message.c_str()));
}

// ---------------------------------------------------------------- reports

void Tn_VerilogParser::reportError(const antlr::RecognitionException& ex) {
    // The hooks' own syntax errors carry their identifier; the rest are the grammar's.
    const Tn_VerilogSyntaxError* own = dynamic_cast<const Tn_VerilogSyntaxError*>(&ex);
    TN_ISSUE_WRAPPED(own ? own->id : Tn_Msg::SyntaxError, SyntaxError, ex.getFilename().c_str(), ex.getLine(),
                     ex.getMessage().c_str());
}

namespace {

// The location prefix of the current lookahead token ("" when even that
// cannot be read).
std::string lookaheadPrefixFile(antlr::Parser& p) {
    try {
        TokenRef t = p.LT(1);
        if (t) return t->getFilename();
    } catch (const antlr::ANTLRException&) {
    }
    return std::string();
}

std::string lookaheadPrefix(antlr::Parser& p) {
    try {
        TokenRef t = p.LT(1);
        if (t) return Tn_Location(Tn_Symbol(t->getFilename().c_str()), t->getLine()).text().c_str();
    } catch (const antlr::ANTLRException&) {
    }
    return std::string();
}

}  // namespace

std::string Tn_VerilogParser::getFilename() const {
    // Errors are located in the file of the token they are about.
    return lookaheadPrefixFile(const_cast<Tn_VerilogParser&>(*this));
}

void Tn_VerilogParser::reportError(const std::string& s) {
    TN_ISSUE(SyntaxErrorAhead, lookaheadPrefix(*this).c_str(), s.c_str());
}

void Tn_VerilogParser::reportWarning(const std::string& s) {
    TN_ISSUE(SyntaxWarningAhead, lookaheadPrefix(*this).c_str(), s.c_str());
}
