#include "verilog/parse/tn_verilogparser.h"

#include <antlr/NoViableAltException.hpp>
#include <antlr/TokenStreamRecognitionException.hpp>

#include "library/tn_library.h"
#include "util/tn_message.h"
#include "verilog/lex/tn_veriloglexer.h"
#include "verilog/lex/tn_verilogtokentypes.h"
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

void Tn_VerilogParser::fillLookahead(unsigned int i) { fillFrom(impl().filter.lexer(), i); }

namespace {

// What a unit cut short by an error leaves behind: its nodes, its scopes and
// the working stacks of the rules it was in.
void dropUnit(Tn_VerilogParseActions::Impl& d, Tn_Library& library) {
    d.unit.reset();
    d.module = nullptr;
    d.udp = nullptr;
    d.scopes.clear();
    d.namesArena.clear();
    d.dimensions.clear();
    d.parameterValues.clear();
    d.operands.clear();
    d.operators.clear();
    d.unaries.clear();
    d.chain.clear();
    d.nameParts.clear();
    d.selects.clear();
    d.timingArguments.clear();
    d.functionDepth = 0;
    d.scratch.reset(new Tn_VerilogDesignUnit(library.name(), Port_String(), d.options));
    d.useFactory(&d.scratch->factory());
}

bool startsUnit(int type) {
    return type == Tn_VerilogTokenTypes::K_MODULE || type == Tn_VerilogTokenTypes::K_MACROMODULE ||
           type == Tn_VerilogTokenTypes::K_PRIMITIVE || type == Tn_VerilogTokenTypes::K_CONFIG;
}

}  // namespace

bool Tn_VerilogParser::resynchronise(const Restart& restart) {
    Tn_VerilogLexer& lexer = impl().filter.lexer();
    // Tables and edge lists left open by the error end here.
    lexer.resetConditions();
    // The unit keyword the last restart began at, read again: the error is
    // in its first tokens, so look for the next one.
    la(1);
    const Slot& first = ahead_.at(1);
    // The file of the error: the first token of the next one is a start too.
    const unsigned source = first.source;
    if (startsUnit(first.type) && first.file.get() == restart.file && first.line == restart.line &&
        first.column == restart.column)
        dropToken();
    for (;;) {
        const int type = la(1);
        if (type == antlr::Token::EOF_TYPE) return false;
        if (startsUnit(type) || ahead_.at(1).source != source) return true;
        dropToken();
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
    // After an error the parse goes on at the next unit (or the next file),
    // so that one run reports the errors of every unit; the unit in error is
    // dropped and nothing it would have led to is reported.
    for (bool more = true; more;) {
        Restart restart;
        try {
            la(1);
            const Slot& s = ahead_.at(1);
            restart = Restart{s.file.get(), s.line, s.column, s.source};
            sourceText();
            break;
        } catch (const antlr::TokenStreamRecognitionException& e) {
            // A scanner error: the rest of its file is not read.
            Tn_VerilogLexer::report(e);
            clearLookahead();
            more = d.filter.lexer().resumeWithNextFile();
        } catch (const Tn_VerilogNestingException& e) {
            TN_ISSUE_WRAPPED_LOC(e.id, SyntaxError, Tn_Msg::Place(e.file.c_str(), e.line, e.column), e.file.c_str(), e.line,
                                 e.getMessage().c_str());
            more = resynchroniseAfterError(restart);
        } catch (const antlr::RecognitionException& e) {
            reportError(e);
            more = resynchroniseAfterError(restart);
        } catch (const antlr::ANTLRException& e) {
            reportError(e.getMessage());
            more = resynchroniseAfterError(restart);
        }
        resetNesting();
        dropUnit(d, library);
    }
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

bool Tn_VerilogParser::resynchroniseAfterError(const Restart& restart) {
    // Reading on may meet a scanner error of its own: that ends its file.
    for (;;) {
        try {
            return resynchronise(restart);
        } catch (const antlr::TokenStreamRecognitionException& e) {
            Tn_VerilogLexer::report(e);
            clearLookahead();
            if (!impl().filter.lexer().resumeWithNextFile()) return false;
            return true;
        }
    }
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
    const std::string file = ex.getFilename();
    const Tn_Msg::Place place(file.c_str(), ex.getLine(), ex.getColumn() > 0 ? ex.getColumn() : 0);
    TN_ISSUE_WRAPPED_LOC(own ? own->id : Tn_Msg::SyntaxError, SyntaxError, place, file.c_str(), ex.getLine(),
                         ex.getMessage().c_str());
}

std::string Tn_VerilogParser::getFilename() const {
    // Errors are located in the file of the token they are about.
    return tnLookaheadFile(const_cast<Tn_VerilogParser&>(*this));
}

void Tn_VerilogParser::reportError(const std::string& s) {
    TN_ISSUE_LOC(SyntaxErrorAhead, tnLookaheadPlace(*this), s.c_str());
}

void Tn_VerilogParser::reportWarning(const std::string& s) {
    TN_ISSUE_LOC(SyntaxWarningAhead, tnLookaheadPlace(*this), s.c_str());
}
