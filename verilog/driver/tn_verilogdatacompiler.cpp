/*
 * Drives the light data parser. compile parses the options, resets the directive state with the
 * command-line macros and reads the sources into a new design rooted by its factory. readMore
 * reads further files into a caller's design through the same lexer, parser and directive state.
 * After each read the scanner's file list is appended to files_ and the parser's primitives to
 * primitives_; only compile clears them. Each call returns the error count its own checkpoint
 * sees, and a thrown Tn_Exception is reported instead of propagated.
 */
#include "verilog/driver/tn_verilogdatacompiler.h"

#include "util/tn_exception.h"
#include "util/tn_messagecheckpoint.h"
#include "verilog/lex/tn_verilogdirectivestate.h"
#include "verilog/lex/tn_veriloglexer.h"
#include "verilog/model/tn_verilogdesign.h"
#include "verilog/parse/tn_verilogdataparser.h"

// Members are built in dependency order: the lexer and parser hold references to options_ and the
// directive state, and the parser also to the lexer.
Tn_VerilogDataCompiler::Tn_VerilogDataCompiler()
    : directives_(new Tn_VerilogDirectiveState()),
      lexer_(new Tn_VerilogLexer(options_, *directives_)),
      parser_(new Tn_VerilogDataParser(options_, *directives_, *lexer_)) {}

Tn_VerilogDataCompiler::~Tn_VerilogDataCompiler() {}

std::unique_ptr<Tn_VerilogDesign> Tn_VerilogDataCompiler::takeResult() { return std::move(result_); }

namespace {

// An entry with an empty includer was read as a source; any other is kept as an include together
// with the file that included it.
void appendFiles(Tn_VerilogFileList& to, const Tn_VerilogFileList& from) {
    for (const Tn_VerilogFileList::Entry& e : from.entries()) {
        if (e.includer.IsEmpty())
            to.addSource(e.file);
        else
            to.addInclude(e.file, e.includer);
    }
}

}  // namespace

int Tn_VerilogDataCompiler::compile(const Tn_StringList& args) {
    Tn_MessageCheckpoint checkpoint;
    files_.clear();
    primitives_.clear();
    try {
        options_.parse(args);
        // Missing includes and undefined macros are only warnings here.
        options_.setStrictPreprocessing(false);
        directives_->reset(options_.macroDefinitions());
        // With option errors nothing is read and result_ is left as it was, but the returned count
        // still includes those errors.
        if (!checkpoint.errorsIssued()) {
            result_.reset(new Tn_VerilogDesign(options_.workLibrary(), "DESIGN", options_));
            result_->setRoot(result_->factory().createRoot());
            parser_->parse(options_.sourceFiles(), *result_);
            appendFiles(files_, lexer_->fileList());
            keepPrimitives();
        }
    } catch (const Tn_Exception& e) {
        e.report();
    }
    return checkpoint.errorCount();
}

// The options and macro state are the ones the last compile left; nothing is reset before reading.
int Tn_VerilogDataCompiler::readMore(const Tn_StringList& files, Tn_VerilogDesign& design) {
    Tn_MessageCheckpoint checkpoint;
    try {
        parser_->parse(files, design);
        appendFiles(files_, lexer_->fileList());
        keepPrimitives();
    } catch (const Tn_Exception& e) {
        e.report();
    }
    return checkpoint.errorCount();
}

// Each primitive is kept as plain strings and a line number, not as the parser's symbols and
// locations.
void Tn_VerilogDataCompiler::keepPrimitives() {
    for (const Tn_VerilogDataParser::Primitive& p : parser_->primitives())
        primitives_.push_back(Primitive{p.name.str(), p.location.file().str(), p.location.line()});
}
