/*
 * Drives the data grammar over the scanner's tokens and fills one design. parse prepares the
 * shared state and runs sourceText. On each exception it reports the error, drops the module being
 * read and restarts at the next module keyword or source file, until the sources end. The grammar
 * hooks build the nodes. dataModuleBegin sets module_ and region_. dataInstance adds instances or
 * arrays to region_, each pointing at one placeholder module per instantiated name. The generate
 * hooks move region_, and dataModuleEnd hangs the finished module under the root through an
 * instance. Lookahead comes straight from the lexer, while the shared actions see the scanner
 * through filter_.
 */
#include "verilog/parse/tn_verilogdataparser.h"

#include <antlr/TokenStreamRecognitionException.hpp>
#include <algorithm>

#include "util/tn_message.h"
#include "verilog/lex/tn_veriloglexer.h"
#include "verilog/lex/tn_verilogtokentypes.h"
#include "verilog/model/tn_verilogdesign.h"
#include "verilog/parse/tn_verilogparseactionsimpl.h"

using namespace Tn_VerilogParseActionsImpl;

Tn_VerilogDataParser::Tn_VerilogDataParser(const Tn_VerilogOptions& options, Tn_VerilogDirectiveState& directives,
                                           Tn_VerilogLexer& lexer)
    : Tn_VerilogDataGrammar(lexer), lexer_(lexer), filter_(new Tn_VerilogTokenStreamFilter(lexer)) {
    // The shared hooks reach the scanner through a filter; this parser
    // reads the scanner itself (fillLookahead).
    makeState(options, directives, *filter_);
    // These two action settings hold for every parse made with this object; parse does not change
    // them.
    impl().quietNumbers = true;
    impl().makeImplicitNets = false;
}

Tn_VerilogDataParser::~Tn_VerilogDataParser() {}

// Lookahead slots are filled from the lexer itself, not through filter_.
void Tn_VerilogDataParser::fillLookahead(unsigned int i) { fillFrom(lexer_, i); }

void Tn_VerilogDataParser::skipTo(const TokenSet& stop) { skipFrom(lexer_, stop); }

// ------------------------------------------------------------------ parse

void Tn_VerilogDataParser::parse(const Tn_StringList& files, Tn_VerilogDesign& design) {
    Impl& d = impl();
    // The hooks reach the design through design_, which is cleared again on return. primitives_ is
    // emptied here but kept after the parse, so primitives() can report it.
    design_ = &design;
    if (!design.root()) design.setRoot(design.factory().createRoot());
    placeholders_.clear();
    primitives_.clear();
    verilog2001_ = d.options.verilog2001() != 0;
    resetNesting();
    d.useFactory(&design.factory());
    lexer_.startFiles(files);
    clearLookahead();
    for (bool more = true; more;) {
        unsigned source = 0;
        Restart restart;
        try {
            // The first slot is filled first so its source and place are known before sourceText
            // runs. resynchronise uses them to skip the token this pass began at, so a pass that
            // fails at its first token cannot restart there again and again.
            la(1);
            const Slot& first = ahead_.at(1);
            source = first.source;
            restart = Restart{first.file.get(), first.line, first.column};
            sourceText();
            // A normal return from sourceText ends the loop and skips the cleanup below.
            break;
        } catch (const antlr::TokenStreamRecognitionException& e) {
            Tn_VerilogLexer::report(e);
            clearLookahead();
            // After a scanner error the rest of the file is abandoned, and the loop ends when
            // there is no next file.
            more = lexer_.resumeWithNextFile();
        } catch (const Tn_VerilogNestingException& e) {
            TN_ISSUE_WRAPPED_LOC(e.id, DataSyntaxError, Tn_Msg::Place(e.file.c_str(), e.line, e.column),
                                 e.file.c_str(), e.line, e.getMessage().c_str());
            more = resynchronise(source, restart);
        } catch (const antlr::RecognitionException& e) {
            reportError(e);
            more = resynchronise(source, restart);
        } catch (const antlr::ANTLRException& e) {
            reportError(e.getMessage());
            more = resynchronise(source, restart);
        }
        // Reached only after an exception: nesting and the half-read module's state are cleared
        // before the next pass.
        resetNesting();
        dropModule();
    }
    clearLookahead();
    // The factory is detached and placeholders_ emptied, so nothing from this design carries over
    // to the next parse.
    d.useFactory(nullptr);
    design_ = nullptr;
    placeholders_.clear();
}

void Tn_VerilogDataParser::dropModule() {
    Impl& d = impl();
    // The module cut short is not added to the root; its nodes stay in the
    // design's table, unreachable.
    module_ = nullptr;
    region_ = nullptr;
    d.module = nullptr;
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
}

bool Tn_VerilogDataParser::resynchronise(unsigned source, const Restart& restart) {
    for (;;) {
        try {
            lexer_.resetConditions();
            // The error may be at the keyword the parse (re)started at: the
            // next unit is after it. Any other module keyword starts the next.
            la(1);
            const Slot& first = ahead_.at(1);
            // Drops the keyword the failed pass started at when that keyword is still first.
            // Without this, a module keyword there would end the skip at once and the same error
            // would repeat.
            if (first.file.get() == restart.file && first.line == restart.line && first.column == restart.column)
                dropToken();
            for (;;) {
                const int type = la(1);
                if (type == antlr::Token::EOF_TYPE) return false;
                // Skipping stops at a module, macromodule or primitive keyword, or at a token from
                // another source (the next file). true then means parse runs again from there.
                if (type == Tn_VerilogTokenTypes::K_MODULE || type == Tn_VerilogTokenTypes::K_MACROMODULE ||
                    type == Tn_VerilogTokenTypes::K_PRIMITIVE || ahead_.at(1).source != source)
                    return true;
                dropToken();
            }
        } catch (const antlr::TokenStreamRecognitionException& e) {
            Tn_VerilogLexer::report(e);
            clearLookahead();
            // A scanner error while skipping ends that file; parsing goes on with the next one, if
            // any.
            return lexer_.resumeWithNextFile();
        }
    }
}

// ------------------------------------------------------------------ hooks

void Tn_VerilogDataParser::dataModuleBegin(const Tn_VerilogTok& keyword, const Tn_VerilogTok& id) {
    Impl& d = impl();
    // The module is parented to the root, but the root lists it only through the instance made at
    // dataModuleEnd. A module dropped by an error never gets that instance.
    Tn_VerilogModule* m = named(d.f().createModule(keyword.location), id.text, design_->root());
    m->DefName = id.text;
    m->DefLocation = keyword.location;
    // The directive state is read at the module keyword, so the `celldefine and `timescale
    // settings in force there apply to the module.
    m->CellFlag = d.directives.cellDefine();
    m->HasTimescale = d.directives.timescaleGiven();
    m->TimeUnit = d.directives.timeUnit();
    m->TimePrecision = d.directives.timePrecision();
    module_ = m;
    region_ = m;
    enterModule(m);
}

void Tn_VerilogDataParser::dataModuleEnd(const Tn_VerilogTok&) {
    Impl& d = impl();
    leaveModule();
    Tn_VerilogRoot* root = design_->root();
    // The root instance takes the module's name, and the two are linked both ways.
    Tn_VerilogModuleInstance* inst = named(d.f().createModuleInstance(module_->location()), module_->Name, root);
    inst->DefName = module_->Name;
    inst->Module = module_;
    module_->Instance = inst;
    root->ModuleInstance.push_back(inst);
    module_ = nullptr;
    region_ = nullptr;
}

// Primitives are only recorded, by name and place, and no node is made.
void Tn_VerilogDataParser::dataPrimitive(const Tn_VerilogTok& id) { primitives_.push_back(Primitive{id.text, id.location}); }

Tn_VerilogNode* Tn_VerilogDataParser::dataInstance(Tn_VerilogInstSpec& s, const Tn_VerilogTok& id,
                                                   Tn_VerilogRange* r, const Tn_VerilogTok& paren) {
    Impl& d = impl();
    // The first instance of a statement is placed at the module name. Later ones are placed at
    // their own name, or at the open parenthesis when unnamed.
    const Tn_Location loc = (s.count == 0 ? s.first : id ? id : paren).location;
    Tn_VerilogModuleInstance* inst = named(d.f().createModuleInstance(loc), id ? id.text : Tn_Symbol(), region_);
    inst->DefName = s.first.text;
    // operator[] inserts a null pointer for a new name, so the placeholder is made once per name
    // and parse. It has no parent and sits in no region.
    Tn_VerilogModule*& placeholder = placeholders_[s.first.text];
    if (!placeholder) {
        placeholder = named(d.f().createModule(s.first.location), s.first.text, nullptr);
        placeholder->DefName = s.first.text;
    }
    inst->Module = placeholder;
    // Every instance of the statement has the values written once; the
    // first takes the nodes, the others copies.
    for (size_t i = s.paramsBegin; i < d.parameterValues.size(); ++i) {
        Tn_VerilogParamAssignment* p = d.parameterValues[i];
        inst->ParamAssignment.push_back(s.count == 0 ? p : static_cast<Tn_VerilogParamAssignment*>(p->clone(d.f())));
    }
    if (s.strength)
        inst->DriveStrength =
            s.count == 0 ? s.strength : static_cast<Tn_VerilogDriveStrength*>(s.strength->clone(d.f()));
    // count is advanced only after the choices above, so only the first instance sees 0.
    ++s.count;
    if (!r) {
        region_->ModuleInstance.push_back(inst);
        return inst;
    }
    // An array repeats its one element, as the full parser keeps it.
    Tn_VerilogModuleArray* array = named(d.f().createModuleArray(loc), inst->Name, region_);
    array->Range = r;
    inst->Parent = array;
    array->ModuleInstance.push_back(inst);
    region_->ModuleArray.push_back(array);
    return array;
}

void Tn_VerilogDataParser::dataGenerateBegin(const Tn_VerilogTok& first) {
    // Generate constructs nest inside one another only: the outermost one
    // holds the instances of all of them.
    if (region_ != module_) return;
    Impl& d = impl();
    Tn_VerilogGenerate* g = named(d.f().createGenerate(first.location), Tn_Symbol(), module_);
    module_->Generate.push_back(g);
    region_ = g;
}

void Tn_VerilogDataParser::dataGenerateEnd() { region_ = module_; }

void Tn_VerilogDataParser::unexpectedEnd() { throw TN_SYNTAX_ERROR(tok(), UnexpectedToken, "EOF"); }

std::vector<Tn_VerilogNode*> Tn_VerilogDataParser::instancesOf(Tn_VerilogModule* m) {
    std::vector<Tn_VerilogNode*> items;
    // add collects instances before arrays, region by region, so the sort below is needed to
    // restore source order.
    auto add = [&](Tn_VerilogConcurrentRegion* r) {
        for (Tn_VerilogModuleInstance* i : r->ModuleInstance) items.push_back(i);
        for (Tn_VerilogModuleArray* a : r->ModuleArray) items.push_back(a);
    };
    add(m);
    for (Tn_VerilogGenerate* g : m->Generate) add(g);
    // Nodes are numbered as they are made: in source order.
    std::sort(items.begin(), items.end(), [](Tn_VerilogNode* a, Tn_VerilogNode* b) { return a->id() < b->id(); });
    return items;
}

Tn_VerilogModuleInstance* Tn_VerilogDataParser::instanceOf(Tn_VerilogNode* item) {
    if (Tn_VerilogModuleArray* a = Tn_VerilogNode::cast<Tn_VerilogModuleArray>(item))
        return a->ModuleInstance.empty() ? nullptr : a->ModuleInstance[0];
    return Tn_VerilogNode::cast<Tn_VerilogModuleInstance>(item);
}

// ---------------------------------------------------------------- reports

void Tn_VerilogDataParser::reportError(const antlr::RecognitionException& ex) {
    // Errors thrown as Tn_VerilogSyntaxError keep their own message id; other recognition errors
    // are issued as DataSyntaxError.
    const Tn_VerilogSyntaxError* own = dynamic_cast<const Tn_VerilogSyntaxError*>(&ex);
    const std::string file = ex.getFilename();
    // A column of zero or less is reported as 0.
    const Tn_Msg::Place place(file.c_str(), ex.getLine(), ex.getColumn() > 0 ? ex.getColumn() : 0);
    TN_ISSUE_WRAPPED_LOC(own ? own->id : Tn_Msg::DataSyntaxError, DataSyntaxError, place, file.c_str(), ex.getLine(),
                         ex.getMessage().c_str());
}

std::string Tn_VerilogDataParser::getFilename() const {
    // tnLookaheadFile takes a non-const parser, hence the cast.
    return tnLookaheadFile(const_cast<Tn_VerilogDataParser&>(*this));
}

void Tn_VerilogDataParser::reportError(const std::string& s) {
    // A message given only as text has no place, so the place of the lookahead token is used.
    TN_ISSUE_LOC(DataSyntaxErrorAhead, tnLookaheadPlace(*this), s.c_str());
}

void Tn_VerilogDataParser::reportWarning(const std::string& s) {
    TN_ISSUE_LOC(DataSyntaxWarningAhead, tnLookaheadPlace(*this), s.c_str());
}
