// data: read the sources with the data compiler (modules, parameters,
// ports, nets and variables, instances; no elaboration) and print what it
// found as JSON, or with -format text as an indented outline. -deps prints
// instead the files that define the modules of the hierarchy and the
// modules nobody defines. The schema is in README.md.
#include <cstdio>
#include <cstring>
#include <nlohmann/json.hpp>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "tools/tarn_commands.h"
#include "verilog/driver/tn_verilogdatacompiler.h"
#include "verilog/driver/tn_verilogdatadependencies.h"
#include "verilog/model/tn_verilogdesign.h"
#include "verilog/model/tn_verilogexpressionwriter.h"
#include "verilog/model/tn_verilognodes.h"
#include "verilog/parse/tn_verilogdataparser.h"

namespace V = Tn_Verilog;
using Json = nlohmann::ordered_json;
// W gives the source text of the expressions and ranges written as JSON values.
typedef Tn_VerilogExpressionWriter W;

namespace {

// Empty text becomes JSON null, so absent names, ranges and expressions read as null rather than
// "".
Json textOrNull(const std::string& s) { return s.empty() ? Json(nullptr) : Json(s); }

std::string str(const Tn_Symbol& s) { return s.str().str(); }

// The type keyword of a net or variable.
std::string kindOf(const Tn_VerilogTypeDef* t) {
    if (!t) return "wire";
    if (const Tn_VerilogNet* n = Tn_VerilogNode::cast<Tn_VerilogNet>(const_cast<Tn_VerilogTypeDef*>(t)))
        return V::NetTypeInfo.text(static_cast<int32_t>(V::NetType(n->NetType)));
    if (t->isA(V::Reg)) return "reg";
    if (t->isA(V::IntegerVar)) return "integer";
    if (t->isA(V::TimeVar)) return "time";
    if (t->isA(V::RealVar)) return "real";
    if (t->isA(V::Event)) return "event";
    return "wire";
}

// Null when the type definition is not a signal; callers then write a null range and signed false.
const Tn_VerilogSignal* signalOf(const Tn_VerilogTypeDef* t) {
    return Tn_VerilogNode::cast<Tn_VerilogSignal>(const_cast<Tn_VerilogTypeDef*>(t));
}

// type is null for a parameter declared without integer, real or time; range is null when none is
// given.
Json parameterJson(Tn_VerilogParameter* p) {
    Json j;
    j["name"] = str(p->Name);
    j["local"] = bool(p->LocalFlag);
    j["value"] = W::text(p->Expr);
    j["range"] = textOrNull(W::rangeText(p->Range));
    j["signed"] = bool(p->SignedFlag);
    const V::ParamDeclType type = p->DeclType;
    j["type"] = type == V::IntegerParam ? Json("integer")
                : type == V::RealParam  ? Json("real")
                : type == V::TimeParam  ? Json("time")
                                        : Json(nullptr);
    return j;
}

// ios maps declared port names to their declarations. Range and signedness come from the
// declaration named by the port's connection, so for a port .a(b) they are those of b and
// expression is "b"; for a plain port a, expression is null. A port whose connection is not a
// simple name gets a null range and signed false.
Json portJson(Tn_VerilogPort* p, const std::unordered_map<Tn_Symbol, Tn_VerilogIODeclaration*>& ios) {
    Json j;
    j["name"] = textOrNull(str(p->Name));
    j["direction"] = textOrNull(V::PortDirectionTypeInfo.text(static_cast<int32_t>(V::PortDirectionType(p->Direction))));
    Tn_VerilogSimpleName* simple = Tn_VerilogNode::cast<Tn_VerilogSimpleName>(p->LoConn);
    auto io = simple ? ios.find(simple->Name) : ios.end();
    j["range"] = io != ios.end() ? textOrNull(W::rangeText(io->second->Range)) : Json(nullptr);
    j["signed"] = io != ios.end() && io->second->SignedFlag;
    // What the port stands for when it is not simply the name of a port
    // declaration (a select, a concatenation, another name).
    const std::string expression = W::text(p->LoConn);
    j["expression"] = simple && simple->Name == p->Name ? Json(nullptr) : textOrNull(expression);
    return j;
}

// dimensions lists the unpacked ranges of an array variable in order, and stays an empty array for
// anything else.
Json signalJson(Tn_VerilogVariable* v) {
    Json j;
    j["name"] = str(v->Name);
    j["kind"] = kindOf(v->TypeDef);
    const Tn_VerilogSignal* s = signalOf(v->TypeDef);
    j["range"] = s ? textOrNull(W::rangeText(s->Range)) : Json(nullptr);
    j["signed"] = s && s->SignedFlag;
    Json dims = Json::array();
    if (Tn_VerilogArrayVar* a = Tn_VerilogNode::cast<Tn_VerilogArrayVar>(v))
        for (Tn_VerilogRange* r : a->Range) dims.push_back(W::rangeText(r));
    j["dimensions"] = dims;
    return j;
}

// item is a module instance or an array of instances; for an array, range and connections come
// from the array node. generate is true when the instance's parent is not the module itself,
// unless it belongs to an array placed directly in the module.
Json instanceJson(Tn_VerilogNode* item, Tn_VerilogModule* m) {
    Tn_VerilogModuleInstance* inst = Tn_VerilogDataParser::instanceOf(item);
    Tn_VerilogModuleArray* array = Tn_VerilogNode::cast<Tn_VerilogModuleArray>(item);
    Json j;
    j["name"] = textOrNull(str(inst->Name));
    j["module"] = str(inst->DefName);
    j["line"] = inst->location().line();
    j["range"] = array ? textOrNull(W::rangeText(array->Range)) : Json(nullptr);
    j["generate"] = inst->Parent != m && !(array && array->Parent == m);
    Json params = Json::array();
    for (Tn_VerilogParamAssignment* p : inst->ParamAssignment) {
        Json a;
        // Positional assignments get a null name; the outline then writes the bare value.
        a["name"] = p->NamedParamAssignmentFlag ? Json(str(p->Name)) : Json(nullptr);
        a["value"] = textOrNull(W::text(p->Value));
        params.push_back(a);
    }
    j["parameters"] = params;
    Json connections = Json::array();
    for (Tn_VerilogPortConnection* c : array ? array->PortConnection : inst->PortConnection) {
        Json a;
        a["port"] = c->NamedPortConnectionFlag ? Json(str(c->Name)) : Json(nullptr);
        a["value"] = textOrNull(W::text(c->Value));
        connections.push_back(a);
    }
    j["connections"] = connections;
    return j;
}

// A module's name, place, parameters and ports (its signals and instances
// are written one by one: writeModule).
Json moduleHeadJson(Tn_VerilogModule* m) {
    Json j;
    j["name"] = str(m->Name);
    j["file"] = str(m->location().file());
    j["line"] = m->location().line();
    Json params = Json::array();
    for (Tn_VerilogParameter* p : m->Parameter) params.push_back(parameterJson(p));
    j["parameters"] = params;
    // Keyed by name so that portJson can find a port's declaration; on duplicate names emplace
    // keeps the first.
    std::unordered_map<Tn_Symbol, Tn_VerilogIODeclaration*> ios;
    for (Tn_VerilogIODeclaration* io : m->IODeclaration) ios.emplace(io->Name, io);
    Json ports = Json::array();
    for (Tn_VerilogPort* p : m->Port) ports.push_back(portJson(p, ios));
    j["ports"] = ports;
    return j;
}

Json primitivesJson(const Tn_VerilogDataCompiler& compiler) {
    Json primitives = Json::array();
    for (const Tn_VerilogDataCompiler::Primitive& p : compiler.primitives())
        primitives.push_back(Json{{"name", p.name.str()}, {"file", p.file.str()}, {"line", p.line}});
    return primitives;
}

// A null reads as an empty string, which spaced then drops together with its trailing blank.
std::string value(const Json& v) { return v.is_null() ? std::string() : v.get<std::string>(); }
std::string spaced(const std::string& s) { return s.empty() ? s : s + " "; }

// The outline: one line for a module, and one per item, indented.
std::string outlineHead(const Json& m) {
    // A parameter line reads, for example, "  localparam integer signed [7:0] W = 8"; the words of
    // absent fields vanish along with their spaces.
    std::string out = "module " + value(m["name"]) + " \"" + value(m["file"]) + "\" line " +
                      std::to_string(m["line"].get<int>()) + "\n";
    for (const Json& p : m["parameters"])
        out += std::string("  ") + (p["local"].get<bool>() ? "localparam " : "parameter ") +
               spaced(p["type"].is_null() ? std::string() : value(p["type"])) + (p["signed"].get<bool>() ? "signed " : "") +
               spaced(value(p["range"])) + value(p["name"]) + " = " + value(p["value"]) + "\n";
    // A port with no direction shows "(no direction)", an unnamed one "(unnamed)", and a port that
    // stands for an expression ends in " = " and that expression.
    for (const Json& p : m["ports"])
        out += "  port " + spaced(p["direction"].is_null() ? std::string("(no direction)") : value(p["direction"])) +
               (p["signed"].get<bool>() ? "signed " : "") + spaced(value(p["range"])) +
               (p["name"].is_null() ? std::string("(unnamed)") : value(p["name"])) +
               (p["expression"].is_null() ? std::string() : " = " + value(p["expression"])) + "\n";
    return out;
}

// For example "  reg signed [7:0] mem [0:255]", the unpacked dimensions following the name.
std::string outlineSignal(const Json& s) {
    std::string out = "  " + value(s["kind"]) + " " + (s["signed"].get<bool>() ? "signed " : "") +
                      spaced(value(s["range"])) + value(s["name"]);
    for (const Json& d : s["dimensions"]) out += " " + value(d);
    return out + "\n";
}

std::string outlineInstance(const Json& i) {
    std::string out = "  instance " + value(i["module"]);
    if (!i["parameters"].empty()) {
        out += " #(";
        bool first = true;
        for (const Json& p : i["parameters"]) {
            out += first ? "" : ", ";
            first = false;
            out += p["name"].is_null() ? value(p["value"]) : "." + value(p["name"]) + "(" + value(p["value"]) + ")";
        }
        out += ")";
    }
    out += " " + (i["name"].is_null() ? std::string("(unnamed)") : value(i["name"])) + value(i["range"]) + " (";
    bool first = true;
    for (const Json& c : i["connections"]) {
        out += first ? "" : ", ";
        first = false;
        out += c["port"].is_null() ? value(c["value"]) : "." + value(c["port"]) + "(" + value(c["value"]) + ")";
    }
    out += ")";
    if (i["generate"].get<bool>()) out += " generate";
    return out + " line " + std::to_string(i["line"].get<int>()) + "\n";
}

// Written with fwrite, so a % in a name or value is never read as a format directive.
void print(const std::string& text) { std::fwrite(text.data(), 1, text.size(), stdout); }

// Writes a module as JSON (one line) or as its outline. Its signals and
// instances are written one at a time: a flat netlist module holds
// hundreds of thousands of them.
void writeModule(Tn_VerilogModule* m, bool text) {
    const Json head = moduleHeadJson(m);
    if (text) {
        print(outlineHead(head));
    } else {
        // dump() without indentation gives a single line that ends in the object's closing brace.
        std::string h = head.dump();
        h.pop_back();  // the closing brace: the lists follow
        print(h + ",\"signals\":[");
    }
    bool first = true;
    // Only entries that are variables are written; first is the comma guard of the JSON list and
    // changes nothing in text.
    for (const auto& e : m->Variable.entries())
        if (Tn_VerilogVariable* v = Tn_VerilogNode::cast<Tn_VerilogVariable>(e.node)) {
            const Json j = signalJson(v);
            print(text ? outlineSignal(j) : (first ? "" : ",") + j.dump());
            first = false;
        }
    if (!text) print("],\"instances\":[");
    first = true;
    // Instances whose parent is not m are included here; instanceJson marks them as generate.
    for (Tn_VerilogNode* item : Tn_VerilogDataParser::instancesOf(m)) {
        const Json j = instanceJson(item, m);
        print(text ? outlineInstance(j) : (first ? "" : ",") + j.dump());
        first = false;
    }
    if (!text) print("]}");
}

std::string primitivesOutline(const Json& primitives) {
    std::string out;
    for (const Json& p : primitives)
        out += "primitive " + value(p["name"]) + " \"" + value(p["file"]) + "\" line " + std::to_string(p["line"].get<int>()) + "\n";
    return out;
}

}  // namespace

// Takes -deps and -format <json|text> out of the arguments and passes the rest, program name
// first, to the data compiler. A bad -format is a usage mistake (2) before anything is read;
// compile errors give 1, but the output is still printed.
int tarnData(TarnRun& run) {
    TarnArgs rest;
    bool deps = false;
    std::string format = "json";
    for (size_t i = 0; i < run.args.size(); ++i) {
        const Port_String& a = run.args[i];
        // Index 0 is the program name and always goes to rest.
        if (i > 0 && a == "-deps") {
            deps = true;
        } else if (i > 0 && a == "-format") {
            if (i + 1 >= run.args.size()) {
                std::fprintf(stderr, "tarn: -format requires a value (json or text)\n");
                return 2;
            }
            format = run.args[++i].str();
        } else {
            rest.push_back(a);
        }
    }
    if (format != "json" && format != "text") {
        std::fprintf(stderr, "tarn: unknown -format '%s' (json or text)\n", format.c_str());
        return 2;
    }
    Tn_VerilogDataCompiler compiler;
    // The error count decides only the return value, not whether anything is printed.
    const int errors = compiler.compile(rest);
    if (deps) {
        // Text gives one "top", "file" or "undefined" line per entry; JSON gives those three lists
        // in one indented object.
        Tn_VerilogDataDependencies dependencies(compiler);
        dependencies.compute();
        if (format == "text") {
            std::string out;
            for (const Port_String& t : dependencies.tops()) out += "top " + t.str() + "\n";
            for (const Port_String& f : dependencies.files()) out += "file " + f.str() + "\n";
            for (const Port_String& u : dependencies.undefined()) out += "undefined " + u.str() + "\n";
            print(out);
        } else {
            Json j;
            Json tops = Json::array(), files = Json::array(), undefined = Json::array();
            for (const Port_String& t : dependencies.tops()) tops.push_back(t.str());
            for (const Port_String& f : dependencies.files()) files.push_back(f.str());
            for (const Port_String& u : dependencies.undefined()) undefined.push_back(u.str());
            j["tops"] = tops;
            j["files"] = files;
            j["undefined"] = undefined;
            print(j.dump(2) + "\n");
        }
    } else {
        // {"modules": [ one module a line ], "primitives": [...]}, written
        // as it is made.
        const bool text = format == "text";
        // Modules are separated by a comma and newline; the closing part starts with a newline
        // only after some module was written, so an empty design gives an empty list with no blank
        // line.
        if (!text) print("{\"modules\": [\n");
        bool first = true;
        Tn_VerilogDesign* design = compiler.result();
        // A missing design or root writes no modules, leaving only the primitives.
        if (design && design->root())
            for (Tn_VerilogModuleInstance* i : design->root()->ModuleInstance) {
                if (!text && !first) print(",\n");
                writeModule(i->Module, text);
                first = false;
            }
        // In text the primitives follow the module outlines as lines of their own; in JSON they
        // close the object.
        const Json primitives = primitivesJson(compiler);
        print(text ? primitivesOutline(primitives) : (first ? "" : "\n") + std::string("],\n\"primitives\": ") + primitives.dump() + "}\n");
    }
    // What -M lists: -f files, then every file read (library files too).
    std::unordered_set<Port_String> seen;
    // seen keeps each file at its first place, so -f files come first and a file read twice is
    // listed once.
    for (const Port_String& f : compiler.options().optionFiles())
        if (seen.insert(f).second) run.filesRead.push_back(f);
    for (const Tn_VerilogFileList::Entry& e : compiler.sourceFiles().entries())
        if (seen.insert(e.file).second) run.filesRead.push_back(e.file);
    return errors > 0 ? 1 : 0;
}
