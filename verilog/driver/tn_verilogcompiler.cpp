/*
 * Drives one compiler run. run first resets the per-compilation state, then open reads the options
 * and command-line macros, and then one of three flows runs. Compile parses the sources into a
 * transient library and elaborates from the top units. Parse puts the sources into a library kept
 * on disk and checks each unit it compiled by itself. Elaborate starts from units already in the
 * libraries. Top units come from the options, or else from the units no other unit instantiates.
 * Command-line parameter overrides become parameter assignments on root-level instances of those
 * tops. Any error counted by checkpoint_ during the run discards the elaborated design.
 */
#include "verilog/driver/tn_verilogcompiler.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <unordered_set>

#include "library/tn_designunitlocator.h"
#include "library/tn_transientlibrary.h"
#include "port/kor_memory.h"
#include "verilog/bin/tn_binlibrary.h"

#include "util/tn_exception.h"
#include "util/tn_message.h"
#include "verilog/driver/tn_verilogxldesignunitlocator.h"
#include "verilog/elab/tn_verilogelaborator.h"
#include "verilog/model/tn_verilogdesign.h"
#include "verilog/model/tn_verilogdesignunit.h"
#include "verilog/model/tn_verilogexpressions.h"
#include "verilog/model/tn_veriloginstances.h"
#include "verilog/model/tn_verilogscopes.h"
#include "verilog/model/tn_verilognodes.h"
#include "verilog/check/tn_verilogconstfuncinterpreter.h"
#include "verilog/check/tn_verilogelabcontext.h"
#include "verilog/driver/tn_verilogxldesignunitlocator.h"
#include "verilog/lex/tn_verilogdirectivestate.h"
#include "verilog/model/tn_verilogvisitor.h"
#include "verilog/numeric/tn_verilogvector.h"
#include "verilog/lex/tn_veriloglexer.h"
#include "verilog/parse/tn_verilogparser.h"
#include "verilog/lex/tn_verilogtokenstreamfilter.h"

// The lexer reads the options and directive state, the filter wraps the lexer, and the parser
// reads its tokens through the filter.
Tn_VerilogCompiler::Tn_VerilogCompiler()
    : directives_(new Tn_VerilogDirectiveState()),
      lexer_(new Tn_VerilogLexer(options_, *directives_)),
      filter_(new Tn_VerilogTokenStreamFilter(*lexer_)),
      parser_(new Tn_VerilogParser(options_, *directives_, *filter_)) {}

// When leaveToExit_ is set, a design still held is handed to kor_keepUntilExit rather than
// destroyed with the compiler.
Tn_VerilogCompiler::~Tn_VerilogCompiler() {
    if (leaveToExit_) kor_keepUntilExit(result_.release());
}

// Leaves result_ empty, so the caller owns the design from then on.
std::unique_ptr<Tn_VerilogDesign> Tn_VerilogCompiler::takeResult() { return std::move(result_); }

const Tn_VerilogFileList& Tn_VerilogCompiler::sourceFiles() const { return lexer_->fileList(); }

int Tn_VerilogCompiler::compile(const Tn_StringList& args) { return run(COMPILE, args); }
int Tn_VerilogCompiler::parse(const Tn_StringList& args) { return run(PARSE, args); }
int Tn_VerilogCompiler::elaborate(const Tn_StringList& args) { return run(ELABORATE, args); }

// Returns the number of errors issued during this run, so 0 means success. The checkpoint is reset
// first so that earlier runs do not count.
int Tn_VerilogCompiler::run(Flow flow, const Tn_StringList& args) {
    checkpoint_.reset();
    Tn_VerilogVector::resetWork();
    Tn_VerilogConstFuncInterpreter::startCompilation();
    chosenTops_.clear();
    try {
        open(flow, args);
        switch (flow) {
        case COMPILE: compileFlow(); break;
        case PARSE: parseFlow(); break;
        case ELABORATE: elaborateFlow(); break;
        }
    } catch (const Tn_Exception& e) {
        // A Tn_Exception is reported and the run ends normally, with the error count reflecting
        // it.
        e.report();
    }
    if (errorsSoFar()) result_.reset();
    // The bounds are the compilation's: arithmetic and constant functions
    // run later on this thread (design access, direct callers) start afresh.
    Tn_VerilogVector::resetWork();
    Tn_VerilogConstFuncInterpreter::endCompilation();
    return checkpoint_.errorCount();
}

// Common opening: options, then the preprocessor's state and command-line macros.
void Tn_VerilogCompiler::open(Flow flow, const Tn_StringList& args) {
    // The options must be parsed before the announce setting and the macro reset below, since both
    // read them.
    options_.parse(args);
    // Status lines name the library when units are not elaborated right away.
    if (flow == COMPILE) lexer_->setAnnounceLibrary(!options_.recursive());
    if (flow == PARSE) lexer_->setAnnounceLibrary(true);
    directives_->reset(options_.macroDefinitions());
}

// Prepares the lexer to scan the sources without parsing them. Returns false when the options
// already produced errors.
bool Tn_VerilogCompiler::scanSources(const Tn_StringList& args) {
    checkpoint_.reset();
    open(COMPILE, args);
    if (errorsSoFar()) return false;
    startScanner();
    return true;
}

void Tn_VerilogCompiler::startScanner() {
    lexer_->startFiles(options_.sourceFiles());
    filter_->reset();
}

void Tn_VerilogCompiler::compileFlow() {
    // The library manager lives until the end of this flow, or until process exit when
    // leaveToExit_ is set.
    auto owned = std::make_unique<Tn_TransientLibraryManager>();
    Tn_TransientLibraryManager& libraries = *owned;
    Tn_Library* work = libraries.open(options_.workLibrary());
    if (!errorsSoFar()) parseSources(*work, nullptr);
    Tn_StringList tops;
    if (!errorsSoFar()) {
        // Modules the sources do not define (and -top names) are looked for in
        // -v files and -y directories.
        Tn_VerilogXLDesignUnitLocator locator(options_, libraries, *parser_);
        tops = topUnits(*work, &locator);
        if (!errorsSoFar()) checkOverrideNames(tops, locator);
        if (!errorsSoFar()) elaborateTops(tops, options_.recursive(), locator);
    }
    // chosenTops_ is filled only when the whole flow succeeded; run has already cleared it.
    if (!errorsSoFar()) chosenTops_ = tops;
    if (leaveToExit_) kor_keepUntilExit(owned.release());
}

void Tn_VerilogCompiler::parseFlow() {
    Tn_BinLibraryManager libraries(options_.iniFile(), options_.rootDirectory(), options_.compact(), options_);
    Tn_Library* work = libraries.open(options_.workLibrary());
    Tn_StringList compiled;
    if (!errorsSoFar()) parseSources(*work, &compiled);
    if (errorsSoFar()) return;
    // Each unit compiled here is checked by itself.
    Tn_LibraryDesignUnitLocator locator(libraries, options_.workLibrary(), options_.searchLibraries(), false);
    // Not recursive: only the units compiled in this run are elaborated, each as its own top.
    elaborateTops(compiled, false, locator);
}

void Tn_VerilogCompiler::elaborateFlow() {
    Tn_BinLibraryManager libraries(options_.iniFile(), options_.rootDirectory(), options_.compact(), options_);
    Tn_Library* work = libraries.open(options_.workLibrary());
    (void)work;
    if (errorsSoFar()) return;
    Tn_LibraryDesignUnitLocator locator(libraries, options_.workLibrary(), options_.searchLibraries(),
                                        options_.recursive());
    Tn_StringList tops = topUnits(*work, &locator);
    if (!errorsSoFar()) checkOverrideNames(tops, locator);
    if (!errorsSoFar()) elaborateTops(tops, options_.recursive(), locator);
    if (!errorsSoFar()) chosenTops_ = tops;
}

void Tn_VerilogCompiler::parseSources(Tn_Library& work, Tn_StringList* compiled) {
    parser_->parse(options_.sourceFiles(), work, compiled);
}

// Each -top name the locator cannot find is reported but stays in the list. Only when no -top is
// given are the tops searched for in the work library.
Tn_StringList Tn_VerilogCompiler::topUnits(Tn_Library& work, Tn_DesignUnitLocator* locator) {
    Tn_StringList tops = options_.topUnits();
    if (locator)
        for (const Port_String& top : tops)
            if (!locator->findVerilogUnit(top)) TN_ISSUE(TopUnitNotFound, top.c_str());
    if (tops.empty()) tops = findTopUnits(work, options_.recursive());
    if (tops.empty()) TN_ISSUE(NoTopUnits);
    return tops;
}

namespace {

// Whether an expression names nothing: a -G value is a constant of its own,
// not an expression over the design's names.
class NameFinder : public Tn_VerilogVisitor {
public:
    bool found = false;
    // Once a name is found, the visitor stops descending into further nodes.
    void visitNode(Tn_VerilogNode* n) override {
        if (!found) n->traverse(*this);
    }
    void visitName(Tn_VerilogName*) override { found = true; }
    void visitUserFunctionCall(Tn_VerilogUserFunctionCall*) override { found = true; }
};

// For example, "8*4" names nothing, while "WIDTH+1" or a user function call does.
bool namesSomething(Tn_VerilogExpression* e) {
    NameFinder f;
    e->accept(f);
    return f.found;
}

// Adds the definition names instantiated in region, looking into generate
// regions and generate arrays but not into generate statements.
void collectInstantiated(Tn_VerilogConcurrentRegion* region, std::unordered_set<Port_String>& names) {
    if (!region) return;
    for (Tn_VerilogModuleInstance* inst : region->ModuleInstance) names.insert(inst->DefName.str());
    for (Tn_VerilogModuleArray* array : region->ModuleArray)
        for (Tn_VerilogModuleInstance* inst : array->ModuleInstance) names.insert(inst->DefName.str());
    for (Tn_VerilogGenerate* g : region->Generate) collectInstantiated(g, names);
    for (Tn_VerilogGenerateArray* array : region->GenerateArray)
        for (auto& element : array->Generate.raw()) collectInstantiated(static_cast<Tn_VerilogGenerate*>(element.second), names);
}

}  // namespace

// When recursive is false, nothing is collected as instantiated, so every Verilog unit in the work
// library is a top. For units A and B where A instantiates B, the recursive result is just A.
Tn_StringList Tn_VerilogCompiler::findTopUnits(Tn_Library& work, bool recursive) {
    std::vector<Port_String> units;
    std::unordered_set<Port_String> instantiated;
    for (Tn_LibraryUnit* u : work.units()) {
        if (u->unitKind() != Tn_LibraryUnit::VERILOG_DESIGN_UNIT && u->unitKind() != Tn_LibraryUnit::VERILOG_DESIGN_UNIT_2)
            continue;
        units.push_back(u->name());
        if (recursive)
            collectInstantiated(Tn_VerilogNode::cast<Tn_VerilogModule>(static_cast<Tn_VerilogDesignUnit*>(u)->node()),
                                instantiated);
    }
    Tn_StringList tops;
    for (const Port_String& name : units)
        if (!instantiated.count(name)) tops.push_back(name);
    // Byte order: std::string compares bytes as unsigned char.
    std::sort(tops.begin(), tops.end());
    return tops;
}

// Warns once for each named override whose name no top declares as a parameter. Ordered overrides
// have empty names and are skipped, and tops that cannot be found are ignored.
void Tn_VerilogCompiler::checkOverrideNames(const Tn_StringList& tops, Tn_DesignUnitLocator& locator) {
    std::unordered_set<Port_String> declared;
    for (const Port_String& top : tops) {
        Tn_LibraryUnit* u = locator.findVerilogUnit(top);
        if (!u) continue;
        Tn_VerilogModule* m = Tn_VerilogNode::cast<Tn_VerilogModule>(static_cast<Tn_VerilogDesignUnit*>(u)->node());
        if (!m) continue;
        // Local parameters count as declared: elaboration reports overriding them.
        for (Tn_VerilogParameter* p : m->Parameter) declared.insert(p->Name.str());
    }
    std::unordered_set<Port_String> warned;
    for (const auto& o : options_.paramOverrides())
        if (!o.first.IsEmpty() && !declared.count(o.first) && warned.insert(o.first).second)
            TN_ISSUE(OverrideNotDeclared, o.first.c_str());
}

// The memory report runs only for a design that was produced, and only when the tarn+memoryreport
// plus-argument is given.
void Tn_VerilogCompiler::elaborateTops(const Tn_StringList& tops, bool recursive, Tn_DesignUnitLocator& locator) {
    std::unique_ptr<Tn_VerilogDesign> design = buildDesign(tops);
    if (!errorsSoFar()) result_ = Tn_VerilogElaborator::elaborate(*design, &locator, recursive);
    if (result_ && options_.hasPlusArg("tarn+memoryreport")) result_->memoryReport();
    if (errorsSoFar()) result_.reset();
}

// Each top becomes one root instance whose name equals its definition name. Building stops after
// the first top whose overrides leave errors.
std::unique_ptr<Tn_VerilogDesign> Tn_VerilogCompiler::buildDesign(const Tn_StringList& tops) {
    std::unique_ptr<Tn_VerilogDesign> design(new Tn_VerilogDesign(options_.workLibrary(), "DESIGN", options_));
    Tn_VerilogNodeFactory& f = design->factory();
    Tn_VerilogRoot* root = f.createRoot();
    design->setRoot(root);
    for (const Port_String& top : tops) {
        Tn_VerilogModuleInstance* inst = f.createModuleInstance();
        inst->Name = top;
        inst->DefName = top;
        inst->Parent = root;
        root->ModuleInstance.push_back(inst);
        applyOverrides(*design, *inst);
        if (errorsSoFar()) break;
    }
    return design;
}

// Rejects any expression that names something before type-checking it in the root scope. The value
// must then be non-null, and a real value must be finite, so infinity and NaN are rejected.
bool Tn_VerilogCompiler::isConstant(Tn_VerilogDesign& design, Tn_VerilogExpression* e) {
    if (namesSomething(e)) return false;
    Tn_VerilogElabContext ctx(true, &options_, nullptr, &design);
    ctx.pushScope(design.root(), design.root());
    if (e->typeAs(ctx, Tn_Verilog::Value)->isError()) return false;
    const Tn_VerilogValuePtr v = e->value();
    return v && !v->isNull() && (!v->isReal() || std::isfinite(v->toReal()));
}

// The first override decides whether all of them are named or all ordered. A mismatch reports
// MixedOverrides and stops, keeping the assignments already added. An invalid value is reported
// and left out, and the rest continue.
void Tn_VerilogCompiler::applyOverrides(Tn_VerilogDesign& design, Tn_VerilogModuleInstance& inst) {
    const auto& overrides = options_.paramOverrides();
    if (overrides.empty()) return;
    const bool named = !overrides.front().first.IsEmpty();
    for (const auto& o : overrides) {
        if (o.first.IsEmpty() == named) {
            TN_ISSUE(MixedOverrides);
            return;
        }
        Tn_VerilogExpression* value = nullptr;
        try {
            value = Tn_VerilogParser::parseExpression(o.second, design.factory(), options_, directives_.get());
            // A non-constant value is thrown as a syntax error, so it gets the same message as
            // text that does not parse.
            if (!isConstant(design, value)) throw Tn_VerilogExpressionSyntaxError(o.second);
        } catch (const Tn_VerilogExpressionSyntaxError&) {
            if (named)
                TN_ISSUE(InvalidNamedOverride, o.second.c_str(), o.first.c_str());
            else
                TN_ISSUE(InvalidOrderedOverride, o.second.c_str());
            continue;
        }
        Tn_VerilogParamAssignment* a = design.factory().createParamAssignment();
        a->Value = value;
        a->Name = o.first;
        a->NamedParamAssignmentFlag = named;
        // Marks the assignment as coming from the command line rather than from the source.
        a->CmdLineParamAssignmentFlag = true;
        inst.ParamAssignment.push_back(a);
    }
}
