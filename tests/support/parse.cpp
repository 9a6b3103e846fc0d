/*
 * Parses Verilog the way a compilation does and gives tests lookups and text renderings of what
 * was built. parseArgs puts "tarn" before the arguments, lets Tn_VerilogOptions read them, resets
 * directive state from the command-line macros, chains lexer, token stream filter and parser, and
 * parses the source files into the work library of a new transient library manager. That manager
 * is owned by the returned ParseResult, so pointers from unit, module and udp stay usable only
 * while the ParseResult lives. ParseTest writes each source to t.v and clears its capture sink
 * before each parse. It also strips one trailing newline from captured messages, while shape and
 * dumpOf turn nodes into strings for comparisons.
 */
#include "tests/support/parse.h"

#include <sstream>

#include "util/tn_ostream.h"
#include "verilog/driver/tn_verilogcompiler.h"
#include "verilog/lex/tn_verilogdirectivestate.h"
#include "verilog/lex/tn_veriloglexer.h"
#include "verilog/lex/tn_verilogtokenstreamfilter.h"
#include "verilog/model/tn_verilogexpressions.h"
#include "verilog/model/tn_verilogprimitives.h"
#include "verilog/model/tn_verilogscopes.h"
#include "verilog/parse/tn_verilogparser.h"

// The static cast takes whatever the work library holds under that name to be a Verilog design
// unit; module and udp treat a null result as no unit of that name.
Tn_VerilogDesignUnit* ParseResult::unit(const std::string& name) const {
    return static_cast<Tn_VerilogDesignUnit*>(work->find(Port_String(name.c_str())));
}

// Null both when no unit has the name and when the unit's node is not a module (a UDP, for
// example), since the checked cast is what decides.
Tn_VerilogModule* ParseResult::module(const std::string& name) const {
    Tn_VerilogDesignUnit* u = unit(name);
    return u ? Tn_VerilogNode::cast<Tn_VerilogModule>(u->node()) : nullptr;
}

Tn_VerilogUdpDefn* ParseResult::udp(const std::string& name) const {
    Tn_VerilogDesignUnit* u = unit(name);
    return u ? Tn_VerilogNode::cast<Tn_VerilogUdpDefn>(u->node()) : nullptr;
}

// Only converts the Port_String names findTopUnits returns into std::string, keeping their order;
// recursive is passed through unchanged.
std::vector<std::string> ParseResult::tops(bool recursive) const {
    std::vector<std::string> r;
    for (const Port_String& s : Tn_VerilogCompiler::findTopUnits(*work, recursive)) r.push_back(s.c_str());
    return r;
}

// "tarn" takes the program-name position so options.parse sees the same shape of command line as
// the real tool.
ParseResult parseArgs(const std::vector<std::string>& args) {
    Tn_StringList list{Port_String("tarn")};
    for (const std::string& a : args) list.push_back(Port_String(a.c_str()));
    Tn_VerilogOptions options;
    options.parse(list);
    Tn_VerilogDirectiveState directives;
    // Directive state starts from the command-line macro definitions, so +define+ macros are
    // visible from the first line of the first file.
    directives.reset(options.macroDefinitions());
    Tn_VerilogLexer lexer(options, directives);
    Tn_VerilogTokenStreamFilter filter(lexer);
    Tn_VerilogParser parser(options, directives, filter);
    ParseResult r;
    // The manager goes into the result before the work library is opened because r.work points
    // into it; returning r moves the unique_ptr, not the manager, so r.work stays valid.
    r.libraries.reset(new Tn_TransientLibraryManager);
    r.work = r.libraries->open(options.workLibrary());
    // Names of parsed units are appended to r.compiled in order; lexer, filter and parser are
    // locals that end with this call, so the result keeps only the library and the names.
    parser.parse(options.sourceFiles(), *r.work, &r.compiled);
    return r;
}

namespace {

// Writes a prefix form recursively: binary nodes as (op l r), unary as (op x), conditionals as (?:
// c t f), where op is the text the operator table gives. Names print as their text, integer
// constants as their value, vector constants by describe(), anything else by its type name, and
// null operands as nil. Example: a binary node whose operator text is T, over names a and b, gives
// (T a b).
void shapeOf(Tn_VerilogNode* n, std::ostringstream& o) {
    if (!n) {
        o << "nil";
        return;
    }
    if (Tn_VerilogBinaryOp* b = Tn_VerilogNode::cast<Tn_VerilogBinaryOp>(n)) {
        o << '(' << Tn_Verilog::BinaryOpTypeInfo.text(b->OpType) << ' ';
        shapeOf(b->LOperand, o);
        o << ' ';
        shapeOf(b->ROperand, o);
        o << ')';
    } else if (Tn_VerilogUnaryOp* u = Tn_VerilogNode::cast<Tn_VerilogUnaryOp>(n)) {
        o << '(' << Tn_Verilog::UnaryOpTypeInfo.text(u->OpType) << ' ';
        shapeOf(u->Operand, o);
        o << ')';
    } else if (Tn_VerilogConditionalOp* c = Tn_VerilogNode::cast<Tn_VerilogConditionalOp>(n)) {
        o << "(?: ";
        shapeOf(c->Condition, o);
        o << ' ';
        shapeOf(c->TrueOperand, o);
        o << ' ';
        shapeOf(c->FalseOperand, o);
        o << ')';
    } else if (Tn_VerilogSimpleName* s = Tn_VerilogNode::cast<Tn_VerilogSimpleName>(n)) {
        o << s->Name.c_str();
    } else if (Tn_VerilogIntegerConst* i = Tn_VerilogNode::cast<Tn_VerilogIntegerConst>(n)) {
        o << i->Value;
    } else if (Tn_VerilogVectorConst* v = Tn_VerilogNode::cast<Tn_VerilogVectorConst>(n)) {
        o << v->Value.describe().c_str();
    } else {
        o << n->typeName();
    }
}

}  // namespace

// A new stream per call, so one result never carries text from an earlier call.
std::string shape(Tn_VerilogNode* e) {
    std::ostringstream o;
    shapeOf(e, o);
    return o.str();
}

// Dumps at depth 0; out.str() yields an object whose own str() gives the text.
std::string dumpOf(const Tn_VerilogNode* n, const char* label) {
    Tn_OStringStream out;
    n->dump(out, label, 0);
    return out.str().str();
}

// Every call rewrites t.v in the same directory, so several parses in one test reuse that file
// name; the file comes first, then the extra args. Clearing the sink first makes errors() and
// warnings() report only this parse.
ParseResult ParseTest::parse(const std::string& source, const std::vector<std::string>& args) {
    const std::string file = dir.write("t.v", source);
    std::vector<std::string> all{file};
    all.insert(all.end(), args.begin(), args.end());
    sink.clear();
    return parseArgs(all);
}

namespace {

// Drops at most one trailing newline per text; empty texts pass unchanged. Example: "x\n" becomes
// "x", "a\n\n" becomes "a\n", "b" stays "b".
Texts withoutNewlines(const std::vector<std::string>& texts) {
    Texts r;
    for (const std::string& t : texts) r.push_back(t.substr(0, t.size() - (t.empty() || t.back() != '\n' ? 0 : 1)));
    return r;
}

}  // namespace

std::vector<std::string> ParseTest::errors() const { return withoutNewlines(sink.errors()); }
std::vector<std::string> ParseTest::warnings() const { return withoutNewlines(sink.warnings()); }

// The result is kept in the fixture so the returned module outlives this call. EXPECT rather than
// ASSERT records unexpected messages but still returns the module named by the first compiled
// unit, or null when nothing compiled or that unit is not a module.
Tn_VerilogModule* ParseTest::clean(const std::string& source, const std::vector<std::string>& args) {
    result = parse(source, args);
    EXPECT_EQ(errors(), Texts{});
    EXPECT_EQ(warnings(), Texts{});
    if (result.compiled.empty()) return nullptr;
    return result.module(result.compiled.front().c_str());
}
