/*
 * Runs the data compiler over a command line and turns a module into text lines for comparing the
 * two parsers. DataResult holds the compiler, and design() reads the compiler's result through it
 * on each call. structureOf writes parameters and ports in declaration order, then instance lines.
 * It collects instances either from the data parser's list or by walking the full parser's regions
 * and generate constructs. Both ways format instances with instanceLine, so lines from either
 * parser match when their contents match.
 */
#include "tests/support/data.h"

#include <algorithm>
#include <unordered_set>

#include "verilog/model/tn_verilogexpressionwriter.h"
#include "verilog/model/tn_verilognodes.h"
#include "verilog/parse/tn_verilogdataparser.h"

namespace V = Tn_Verilog;
typedef Tn_VerilogExpressionWriter W;

std::vector<Tn_VerilogModule*> DataResult::modules() const {
    std::vector<Tn_VerilogModule*> r;
    // Without a design or a root the list is empty; otherwise it holds the module of each root
    // instance, in the root's instance order.
    if (design() && design()->root())
        for (Tn_VerilogModuleInstance* i : design()->root()->ModuleInstance) r.push_back(i->Module);
    return r;
}

Tn_VerilogModule* DataResult::module(const std::string& name) const {
    // A linear search, so when two modules share a name the first in root order wins.
    for (Tn_VerilogModule* m : modules())
        if (m->Name.str() == name.c_str()) return m;
    return nullptr;
}

DataResult readData(const std::vector<std::string>& args) {
    // The program name goes first, as in an argv, so args are only the arguments after it.
    Tn_StringList list{Port_String("tarn")};
    for (const std::string& a : args) list.push_back(Port_String(a.c_str()));
    DataResult r;
    r.compiler.reset(new Tn_VerilogDataCompiler());
    r.errors = r.compiler->compile(list);
    return r;
}

namespace {

// Tn_Symbol text as a std::string, for building the lines.
std::string str(const Tn_Symbol& s) { return s.str().str(); }

std::string instanceLine(Tn_VerilogModuleInstance* inst, Tn_VerilogModuleArray* array) {
    // Lines take the form instance <def> <name>[range] #(params) (ports). For example, a named
    // parameter W with value 8 and positional ports a and b give instance buf u1 #(.W=8;) (a;b;).
    std::string s = "instance " + str(inst->DefName) + " " + str(inst->Name);
    // Only an array has a range after the name.
    if (array) s += W::rangeText(array->Range);
    s += " #(";
    for (Tn_VerilogParamAssignment* p : inst->ParamAssignment)
        s += (p->NamedParamAssignmentFlag ? "." + str(p->Name) + "=" : std::string()) + W::text(p->Value) + ";";
    s += ") (";
    // An array's port connections come from the array node, not from the instance passed in.
    for (Tn_VerilogPortConnection* c : array ? array->PortConnection : inst->PortConnection)
        s += (c->NamedPortConnectionFlag ? "." + str(c->Name) + "=" : std::string()) + W::text(c->Value) + ";";
    return s + ")";
}

// The instances of a region of the full parser's module, and those of the
// generate constructs inside it, however deep.
void fullInstances(Tn_VerilogNode* n, std::vector<std::string>& out, std::unordered_set<Tn_VerilogNode*>& seen) {
    // The seen set keeps a node reached by two paths from being listed twice; a null child ends
    // that branch.
    if (!n || !seen.insert(n).second) return;
    if (Tn_VerilogConcurrentRegion* r = Tn_VerilogNode::cast<Tn_VerilogConcurrentRegion>(n)) {
        for (Tn_VerilogModuleInstance* i : r->ModuleInstance) out.push_back(instanceLine(i, nullptr));
        for (Tn_VerilogModuleArray* a : r->ModuleArray)
            if (!a->ModuleInstance.empty()) out.push_back(instanceLine(a->ModuleInstance[0], a));
        for (Tn_VerilogGenerate* g : r->Generate) fullInstances(g, out, seen);
        for (Tn_VerilogGenerateArray* g : r->GenerateArray) fullInstances(g, out, seen);
        for (Tn_VerilogGenerateStatement* g : r->GenerateStatement) fullInstances(g, out, seen);
    } else if (Tn_VerilogGenerateArray* a = Tn_VerilogNode::cast<Tn_VerilogGenerateArray>(n)) {
        // Only the second member of each raw() pair, the generate node, is walked.
        for (const auto& e : a->Generate.raw()) fullInstances(e.second, out, seen);
    } else if (Tn_VerilogGenerateIf* i = Tn_VerilogNode::cast<Tn_VerilogGenerateIf>(n)) {
        fullInstances(i->TrueStatement, out, seen);
        fullInstances(i->FalseStatement, out, seen);
    } else if (Tn_VerilogGenerateCase* c = Tn_VerilogNode::cast<Tn_VerilogGenerateCase>(n)) {
        for (Tn_VerilogGenerateCaseItem* item : c->CaseItem) fullInstances(item, out, seen);
    } else if (Tn_VerilogGenerateCaseItem* c = Tn_VerilogNode::cast<Tn_VerilogGenerateCaseItem>(n)) {
        fullInstances(c->Statement, out, seen);
    } else if (Tn_VerilogGenerateFor* f = Tn_VerilogNode::cast<Tn_VerilogGenerateFor>(n)) {
        fullInstances(f->GenerateArray, out, seen);
    } else if (Tn_VerilogGenerateBlock* b = Tn_VerilogNode::cast<Tn_VerilogGenerateBlock>(n)) {
        fullInstances(b->Generate, out, seen);
    }
}

}  // namespace

std::vector<std::string> structureOf(Tn_VerilogModule* m, bool dataParser) {
    std::vector<std::string> lines;
    // The first line names the module; dataParser changes only how instances are found.
    lines.push_back("module " + str(m->Name));
    for (Tn_VerilogParameter* p : m->Parameter)
        lines.push_back(std::string(p->LocalFlag ? "localparam " : "parameter ") +
                        V::ParamDeclTypeInfo.name(static_cast<int32_t>(V::ParamDeclType(p->DeclType))) + " " +
                        W::rangeText(p->Range) + " " + str(p->Name) + " = " + W::text(p->Expr));
    for (Tn_VerilogPort* p : m->Port) {
        std::string line = "port " + std::to_string(p->Index) + " " + str(p->Name) + " " +
                           V::PortDirectionTypeInfo.text(static_cast<int32_t>(V::PortDirectionType(p->Direction))) +
                           " " + W::text(p->LoConn);
        // The port line takes its type, sign and range from the first IO declaration with the same
        // name; a port without one keeps only its index, name, direction and connection.
        for (Tn_VerilogIODeclaration* io : m->IODeclaration)
            if (io->Name == p->Name) {
                line += std::string(" ") + io->typeName() + (io->SignedFlag ? " signed " : " ") + W::rangeText(io->Range);
                break;
            }
        lines.push_back(line);
    }
    std::vector<std::string> instances;
    if (dataParser) {
        for (Tn_VerilogNode* item : Tn_VerilogDataParser::instancesOf(m))
            instances.push_back(instanceLine(Tn_VerilogDataParser::instanceOf(item),
                                             Tn_VerilogNode::cast<Tn_VerilogModuleArray>(item)));
    } else {
        std::unordered_set<Tn_VerilogNode*> seen;
        fullInstances(m, instances, seen);
    }
    // Only the instance lines are sorted, so the order in which the two walks find instances does
    // not matter; parameters and ports stay in declaration order.
    std::sort(instances.begin(), instances.end());
    lines.insert(lines.end(), instances.begin(), instances.end());
    return lines;
}
