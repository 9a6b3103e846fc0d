// The design dump walks the public interface only: every line comes from an
// object type, relation, property or value a caller could ask for, so the
// dump shows exactly what the interface presents.
#include "access/tn_vpidumper.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <tuple>
#include <vector>

#include "tarn/tn_vpi.h"
#include "tarn/tn_vpiuser.h"

namespace {

// Frames the whole dump: it is written first, and again after the last section.
const char* const kDots = ".......................................";
// What every name lookup below gives for a code it has no name for.
const char* const kUndefined = "Undefined";

// Maps code at to table[at - first]. A code below first, past the table's end, or on a null entry
// gives "Undefined". With first 1, code 3 reads table[2]. The subtraction is done in 64 bits so
// extreme codes cannot overflow.
template <size_t N>
const char* pick(const char* const (&table)[N], int32_t at, int32_t first = 1) {
    const int64_t i = int64_t(at) - first;
    return i >= 0 && i < int64_t(N) && table[i] ? table[i] : kUndefined;
}

// Scans the iterator to its end and keeps every handle in order; a null iterator gives an empty
// list.
std::vector<Tn_VpiHandlePtr> drain(Tn_Vpi& vpi, const Tn_VpiIteratorPtr& it) {
    std::vector<Tn_VpiHandlePtr> out;
    if (it)
        while (Tn_VpiHandlePtr h = vpi.scan(it)) out.push_back(h);
    return out;
}

// Null strings from the interface become empty, so callers can concatenate without checks.
std::string text(const char* s) { return s ? s : ""; }

std::string number(int64_t v) { return std::to_string(v); }

// The shortest text that reads back as the same double.
std::string real(double v) {
    // Tries 6 to 17 significant digits and stops at the first text that strtod reads back as v:
    // 0.1 stops at 6 digits with "0.1". A value that never reads back equal, such as NaN, keeps
    // the 17-digit text.
    char buf[40];
    for (int digits = 6; digits <= 17; ++digits) {
        std::snprintf(buf, sizeof buf, "%.*g", digits, v);
        if (std::strtod(buf, nullptr) == v) break;
    }
    return buf;
}

std::string join(const std::vector<std::string>& parts, const char* sep) {
    std::string s;
    for (size_t i = 0; i < parts.size(); ++i) s += (i ? sep : "") + parts[i];
    return s;
}

// True when the binary text holds any x or z bit, in either case.
bool unknownBits(const std::string& bits) { return bits.find_first_of("xXzZ") != std::string::npos; }

}  // namespace

// ---------------------------------------------------------------- names

namespace Tn_VpiDumperNames {

// Standard codes index kTypes from 1, and codes from 1000 up index kOwn from
// tnVpiIndexedPartSelect. So tnVpiIndexedPartSelect itself names "IndexedPartSelect" and the code
// five above it names "GenerateScope". Null entries and codes outside either table give
// "Undefined".
const char* objectType(int32_t type) {
    static const char* const kTypes[] = {
        "Always", "AssignStmt", "Assignment", "Begin", "Case", "CaseItem", "Constant", "ContAssign", "Deassign",
        "DefParam", "DelayControl", "Disable", "EventControl", "EventStmt", "For", "Force", "Forever", "Fork",
        "FuncCall", "Function", "Gate", "If", "IfElse", "Initial", "IntegerVar", "InterModPath", "Iterator",
        "IODecl", "Memory", "MemoryWord", "ModPath", "Module", "NamedBegin", "NamedEvent", "NamedFork", "Net",
        "NetBit", "NullStmt", "Operation", "ParamAssign", "Parameter", "PartSelect", "PathTerm", "Port", "PortBit",
        "PrimTerm", "RealVar", "Reg", "RegBit", "Release", "Repeat", "RepeatControl", "SchedEvent", "SpecParam",
        "Switch", "SysFuncCall", "SysTaskCall", "TableEntry", "Task", "TaskCall", "Tchk", "TchkTerm", "TimeVar",
        "TimeQueue", "Udp", "UdpDefn", "UserSystf", "VarSelect", "Wait", "While",
        // 71 to 104: relations that IEEE 1364 numbers among the types.
        "Condition", "Delay", "ElseStmt", "ForIncStmt", "ForInitStmt", "HighConn", "Lhs", "Index", "LeftRange",
        "LowConn", "Parent", "Rhs", "RightRange", "Scope", "SysTfCall", "TchkDataTerm", "TchkNotifier",
        "TchkRefTerm", "Argument", "Bit", "Driver", "InternalScope", "Load", "ModDataPathIn", "ModPathIn",
        "ModPathOut", "Operand", "PortInst", "Process", "Variables", "Use", "Expr", "Primitive", "Stmt",
        // 105 to 129
        "Attribute", "BitSelect", "Callback", "DelayTerm", "DelayDevice", "Frame", "GateArray", "ModuleArray",
        "PrimitiveArray", "NetArray", "Range", "RegArray", "SwitchArray", "UdpArray", nullptr, nullptr, nullptr,
        nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "ContAssignBit", "NamedEventArray"};
    static const char* const kOwn[] = {"IndexedPartSelect", nullptr, nullptr, nullptr, nullptr, "GenerateScope",
                                       "GenerateScopeArray", "GenerateIf", "GenerateBlock", "GenerateCase",
                                       "GenerateCaseItem", "GenerateFor", "GenVar", "PortConnection", "UselibRef",
                                       nullptr, nullptr, nullptr, nullptr, nullptr, "PulseControl"};
    // tnVpiFile is tested before the split, as neither table holds it.
    if (type == tnVpiFile) return "File";
    return type >= 1000 ? pick(kOwn, type, tnVpiIndexedPartSelect) : pick(kTypes, type);
}

// This lookup, and the ones below that use pick, index their tables from code 1 unless a first
// code is passed.
const char* direction(int32_t d) {
    static const char* const k[] = {"Input", "Output", "Inout", "MixedIO", "NoDirection"};
    return pick(k, d);
}

const char* caseType(int32_t t) {
    static const char* const k[] = {"Case", "CaseX", "CaseZ"};
    return pick(k, t);
}

const char* constType(int32_t t) {
    static const char* const k[] = {"DecConst", "RealConst", "BinaryConst", "OctConst", "HexConst", "StringConst"};
    return pick(k, t);
}

const char* netType(int32_t t) {
    static const char* const k[] = {"Wire",   "Wand",   "Wor",   "Tri",     "Tri0",    "Tri1",
                                    "TriReg", "TriAnd", "TriOr", "Supply1", "Supply0", "None"};
    return pick(k, t);
}

const char* primType(int32_t t) {
    static const char* const k[] = {"And",    "Nand",     "Nor",      "Or",     "Xor",     "Xnor",    "Buf",
                                    "Not",    "Bufif0",   "Bufif1",   "Notif0", "Notif1",  "Nmos",    "Pmos",
                                    "Cmos",   "Rnmos",    "Rpmos",    "Rcmos",  "Rtran",   "Rtranif0", "Rtranif1",
                                    "Tran",   "Tranif0",  "Tranif1",  "Pullup", "Pulldown", "Seq",    "Comb"};
    return pick(k, t);
}

const char* funcType(int32_t t) {
    static const char* const k[] = {"IntFunc", "RealFunc", "TimeFunc", "SizedFunc", "SizedSignedFunc"};
    return pick(k, t);
}

const char* strength(int32_t s) {
    switch (s) {
    case vpiHiZ: return "HighZ";
    case vpiSupplyDrive: return "Supply";
    case vpiStrongDrive: return "Strong";
    case vpiPullDrive: return "Pull";
    case vpiWeakDrive: return "Weak";
    default: return kUndefined;
    }
}

const char* chargeStrength(int32_t c) {
    switch (c) {
    case vpiSmallCharge: return "Small";
    case vpiMediumCharge: return "Medium";
    case vpiLargeCharge: return "Large";
    default: return kUndefined;
    }
}

std::string edge(int32_t e) {
    switch (e) {
    case vpiNoEdge: return "NoEdge";
    case vpiPosedge: return "Posedge";
    case vpiNegedge: return "Negedge";
    case vpiAnyEdge: return "AnyEdge";
    default: break;
    }
    // A code that is not one of the four named edges is read as a set of edge bits. If it is
    // negative or has any bit outside vpiAnyEdge it is "Undefined"; otherwise each set bit is
    // named in table order, so vpiEdge01 | vpiEdge0x gives "Edge[01 0x]".
    if (e < 0 || (e & ~vpiAnyEdge)) return kUndefined;
    static const struct {
        int32_t bit;
        const char* name;
    } kEdges[] = {{vpiEdge01, "01"}, {vpiEdge10, "10"}, {vpiEdge0x, "0x"},
                  {vpiEdgex1, "x1"}, {vpiEdge1x, "1x"}, {vpiEdgex0, "x0"}};
    std::vector<std::string> parts;
    for (const auto& k : kEdges)
        if (e & k.bit) parts.push_back(k.name);
    return "Edge[" + join(parts, " ") + "]";
}

const char* eventOp(int32_t op) {
    switch (op) {
    // Returned with spaces, since operation uses it as the separator between or-ed events.
    case vpiEventOrOp: return " or ";
    case vpiPosedgeOp: return "Posedge";
    case vpiNegedgeOp: return "Negedge";
    case vpiNullOp: return "NullOp";
    default: return kUndefined;
    }
}

const char* pulseStyle(int32_t s) {
    static const char* const k[] = {"PulseStyleOnEvent", "PulseStyleOnDetect", "ShowCancelled", "NoShowCancelled"};
    return pick(k, s);
}

const char* tchkType(int32_t t) {
    static const char* const k[] = {"$setup",    "$hold",     "$period", "$width",  "$skew",    "$recovery",
                                    "$nochange", "$setuphold", "$fullskew", "$recrem", "$removal", "$timeskew"};
    return pick(k, t);
}

const char* unconnDrive(int32_t d) {
    switch (d) {
    case vpiHighZ: return "HighZ";
    case vpiPull0: return "Pull0";
    case vpiPull1: return "Pull1";
    default: return kUndefined;
    }
}

// Indexed from exponent -15: -15 gives "1fs", -9 gives "1ns" and 2 gives "100s"; exponents outside
// -15 to 2 give "Undefined".
const char* timeUnit(int32_t exponent) {
    static const char* const k[] = {"1fs",   "10fs",  "100fs", "1ps", "10ps", "100ps", "1ns", "10ns", "100ns",
                                    "1us",   "10us",  "100us", "1ms", "10ms", "100ms", "1s",  "10s",  "100s"};
    return pick(k, exponent, -15);
}

const char* paramType(int32_t t) {
    static const char* const k[] = {"NoTypeNoRangeParam", "SignedNoRangeParam", "UnsignedParam", "SignedParam",
                                    "IntegerParam",       "RealParam",          "TimeParam"};
    // Parameter types are indexed from 0, not 1.
    return pick(k, t, 0);
}

const char* opSymbol(int32_t op) {
    static const char* const k[] = {"-",  "+",  "!",  "~",  "&",  "~&", "|",       "~|",      "^",   "~^", "-",
                                    "/",  "%",  "==", "!=", "===", "!==", ">",     ">=",      "<",   "<=", "<<",
                                    ">>", "+",  "*",  "&&", "||", "&",  "|",       "^",       "~^",  "?:", "{}",
                                    "{{}}", "or", nullptr, ",", ":", "posedge", "negedge", "<<<", ">>>", "**"};
    // Unnamed codes come back as null rather than "Undefined", so operation can tell an operator
    // with no symbol from one with a symbol.
    const char* s = pick(k, op);
    return s == kUndefined ? nullptr : s;
}

}  // namespace Tn_VpiDumperNames

namespace N = Tn_VpiDumperNames;

// ---------------------------------------------------------------- ordered lists

Tn_VpiDumper_SortedItr::Tn_VpiDumper_SortedItr(Tn_Vpi& vpi, Tn_VpiIteratorPtr source)
    : Tn_VpiHandleItr([&] {
          // Collects every handle with its name and sorts by name. The stable sort keeps handles
          // of equal names in source order, and unnamed ones sort first as empty.
          std::vector<std::pair<std::string, Tn_VpiHandlePtr>> named;
          for (const Tn_VpiHandlePtr& h : drain(vpi, source)) named.emplace_back(text(vpi.get_str(vpiName, h)), h);
          std::stable_sort(named.begin(), named.end(),
                           [](const auto& a, const auto& b) { return a.first < b.first; });
          std::vector<Tn_VpiHandlePtr> out;
          for (auto& n : named) out.push_back(n.second);
          return out;
      }()) {}

Tn_VpiDumper_UniqueItr::Tn_VpiDumper_UniqueItr(Tn_Vpi& vpi, Tn_VpiIteratorPtr source)
    : Tn_VpiHandleItr([&] {
          // Handles are made afresh by every query, so sameness is what the
          // interface says about the object, not the handle's address.
          std::set<std::tuple<int32_t, std::string, std::string, int32_t>> seen;
          // Only the first handle of each key is kept; the key is the type, the full name (or the
          // plain name when the full name is empty), the file and the line.
          std::vector<Tn_VpiHandlePtr> out;
          for (const Tn_VpiHandlePtr& h : drain(vpi, source)) {
              const int32_t type = vpi.get_int(vpiType, h);
              std::string full = text(vpi.get_str(vpiFullName, h));
              if (full.empty()) full = text(vpi.get_str(vpiName, h));
              const std::string file = text(vpi.get_str(vpiFile, h));
              if (seen.emplace(type, full, file, vpi.get_int(vpiLineNo, h)).second) out.push_back(h);
          }
          return out;
      }()) {}

Tn_VpiDumper_ReversedItr::Tn_VpiDumper_ReversedItr(Tn_Vpi& vpi, Tn_VpiIteratorPtr source)
    : Tn_VpiHandleItr([&] {
          // The source's handles, last first.
          std::vector<Tn_VpiHandlePtr> out = drain(vpi, source);
          std::reverse(out.begin(), out.end());
          return out;
      }()) {}

// ---------------------------------------------------------------- the dumper

Tn_VpiDumper::Tn_VpiDumper(Tn_Vpi& vpi, std::ostream& out) : vpi_(vpi), out_(out) {
    // Every option is read once here, so the whole dump uses one setting.
    on_.xl = vpi.has_plusarg("tarn+vpidumper+xl");
    on_.udpDefs = vpi.has_plusarg("tarn+vpidumper+udpdefs");
    on_.files = vpi.has_plusarg("tarn+vpidumper+files");
    on_.timeStamps = vpi.has_plusarg("tarn+vpidumper+showtimestamps");
    on_.exprSize = vpi.has_plusarg("tarn+vpidumper+showexprsize");
    on_.exprSign = vpi.has_plusarg("tarn+vpidumper+showexprsign");
    on_.exprConst = vpi.has_plusarg("tarn+vpidumper+showexprconst");
    on_.exprType = vpi.has_plusarg("tarn+vpidumper+showexprtype");
}

// Static: gives the "tarn+dump=" plusarg's value, or "vpi" when that plusarg is absent.
std::string Tn_VpiDumper::mode(Tn_Vpi& vpi) {
    return vpi.has_plusarg("tarn+dump=") ? text(vpi.plusarg_value("tarn+dump=")) : "vpi";
}

// Between two dotted lines, writes the top modules, then UDP instances unless xl is on, then, when
// asked, UDP definitions sorted by name and the file list.
void Tn_VpiDumper::dump() {
    out_ << kDots << "\n\n";
    Tn_VpiIteratorPtr it = vpi_.iterate(vpiModule);
    while (Tn_VpiHandlePtr m = vpi_.scan(it)) scopeSection(m, 0);
    if (!on_.xl) {
        it = vpi_.iterate(vpiUdp);
        while (Tn_VpiHandlePtr p = vpi_.scan(it)) primitive(p, 0);
    }
    if (on_.udpDefs) {
        // The definitions come from a table of the design: by name for a stable order.
        it = Tn_VpiIteratorPtr(new Tn_VpiDumper_SortedItr(vpi_, vpi_.iterate(vpiUdpDefn)));
        while (Tn_VpiHandlePtr u = vpi_.scan(it)) udpDefn(u, 0);
    }
    if (on_.files) files();
    out_ << "\n" << kDots << "\n";
    // The walk's last failed query is no concern of the caller.
    vpi_.scan(Tn_VpiIteratorPtr());
}

Tn_VpiIteratorPtr Tn_VpiDumper::items(int32_t type, const Tn_VpiHandlePtr& ref) { return vpi_.iterate(type, ref); }

std::string Tn_VpiDumper::str(int32_t property, const Tn_VpiHandlePtr& h) { return text(vpi_.get_str(property, h)); }

// Unnamed objects print as "<anonymous>".
std::string Tn_VpiDumper::name(const Tn_VpiHandlePtr& h) {
    const std::string n = str(vpiName, h);
    return n.empty() ? "<anonymous>" : n;
}

// Each level indents two spaces.
void Tn_VpiDumper::line(int level, const std::string& t) {
    out_ << std::string(size_t(level) * 2, ' ') << t << '\n';
}

// ---------------------------------------------------------------- scopes

// Scopes nest as deep as the hierarchy (a chain of instances has no bound
// but memory), so they are walked from an explicit stack: a frame per open
// section, with the relation it is going through.
void Tn_VpiDumper::scopeSection(const Tn_VpiHandlePtr& top, int topLevel) {
    // The relations whose elements are sections of their own (or, for
    // generate items, lines), in the order they are written.
    static const struct {
        int32_t relation;
        const char* arrayLabel;  // arrays: their label and the relation of their elements
        int32_t elementType;
    } kChildren[] = {{vpiInternalScope, nullptr, 0},
                     {vpiModule, nullptr, 0},
                     {vpiModuleArray, "ModuleArray", vpiModule},
                     {tnVpiGenerateItem, nullptr, 0},
                     {tnVpiGenerateScope, nullptr, 0},
                     {tnVpiGenerateScopeArray, "GenerateArray", tnVpiGenerateScope}};
    // There are six relations. A scope frame's step runs from 1 to kSteps through them, and one
    // past the last means all are done.
    const size_t kSteps = sizeof kChildren / sizeof kChildren[0];
    // One open section. Step 0 means its header is not yet written. The frame holds the iterator
    // of the relation being scanned and, for a scope, the End line its header produced.
    struct Frame {
        Tn_VpiHandlePtr h;
        int level;
        const char* arrayLabel;  // null for a scope
        int32_t elementType;
        size_t step;
        Tn_VpiIteratorPtr it;
        std::string closer;
    };
    std::vector<Frame> stack;
    stack.push_back(Frame{top, topLevel, nullptr, 0, 0, Tn_VpiIteratorPtr(), std::string()});
    while (!stack.empty()) {
        // f refers into stack, so after any push_back the loop continues without touching f again,
        // because the push may move the frames.
        Frame& f = stack.back();
        if (f.arrayLabel) {
            // An array: its header, its elements one level deeper, its closer.
            if (f.step == 0) {
                line(f.level, attributes(f.h) + name(f.h) + " : " + f.arrayLabel + range(f.h));
                f.it = items(f.elementType, f.h);
                f.step = 1;
            }
            if (Tn_VpiHandlePtr e = vpi_.scan(f.it)) {
                stack.push_back(Frame{e, f.level + 1, nullptr, 0, 0, Tn_VpiIteratorPtr(), std::string()});
                continue;
            }
            line(f.level, std::string("End ") + f.arrayLabel);
            stack.pop_back();
            continue;
        }
        // A scope writes its header, and everything that comes before its nested sections, on the
        // first visit only.
        if (f.step == 0) {
            f.closer = scopeHeader(f.h, f.level);
            scopeContents(f.h, f.level + 1);
            f.step = 1;
        }
        bool pushed = false;
        // Moves through the relations until one yields a child section; generate items and skipped
        // generate scopes do not end the search.
        while (!pushed && f.step <= kSteps) {
            const auto& c = kChildren[f.step - 1];
            // Each relation's iterator opens lazily and is dropped when exhausted, so the next
            // step opens the next relation.
            if (!f.it) f.it = items(c.relation, f.h);
            Tn_VpiHandlePtr e = vpi_.scan(f.it);
            if (!e) {
                f.it = Tn_VpiIteratorPtr();
                ++f.step;
                continue;
            }
            // Generate items are written inline by generateItem, not pushed as frames.
            if (c.relation == tnVpiGenerateItem) {
                generateItem(e, f.level + 1);
                continue;
            }
            if (c.relation == vpiInternalScope) {
                // Generate scopes have their own place below.
                const int32_t t = num(vpiType, e);
                // Generate scopes met as internal scopes are skipped here, because the last two
                // relations list them.
                if (t == tnVpiGenerateScope || t == tnVpiGenerateScopeArray) continue;
            }
            // Array relations push a frame carrying the array label and the relation of its
            // elements.
            stack.push_back(Frame{e, f.level + 1, c.arrayLabel, c.elementType, 0, Tn_VpiIteratorPtr(), std::string()});
            pushed = true;
        }
        if (pushed) continue;
        // With every child done, the scope's specify items come last, then its End line.
        specify(f.h, f.level + 1);
        line(f.level, f.closer);
        stack.pop_back();
    }
}

// Writes the header line and returns the matching closer, such as "End Module" or "End Task"; any
// other kind uses its type name for both.
std::string Tn_VpiDumper::scopeHeader(const Tn_VpiHandlePtr& h, int level) {
    const int32_t type = num(vpiType, h);
    std::string head = attributes(h) + name(h) + " : ";
    std::string kind;
    switch (type) {
    case vpiModule: {
        kind = "Module";
        head += kind + " " + str(vpiDefName, h);
        const std::string secondary = str(tnVpiDefSecondaryName, h);
        if (!secondary.empty()) head += " " + secondary;
        break;
    }
    case tnVpiGenerateScope: kind = "Generate"; head += kind; break;
    case vpiTask:
    case vpiFunction:
        kind = type == vpiTask ? "Task" : "Function";
        head += kind;
        // A function type is shown only when the interface gives a positive one.
        if (type == vpiFunction && num(vpiFuncType, h) > 0) head += std::string(" : ") + N::funcType(num(vpiFuncType, h));
        if (num(vpiAutomatic, h) == 1) head += " : Automatic";
        break;
    default: kind = N::objectType(type); head += kind; break;
    }
    line(level, head);
    if (on_.timeStamps && type == vpiModule) line(level + 1, "TimeStamp " + number(num(tnVpiTimeStamp, h)));
    return "End " + kind;
}

// What a scope holds up to its nested sections.
void Tn_VpiDumper::scopeContents(const Tn_VpiHandlePtr& h, int level) {
    // The lines inside a scope come in this order: ports, IO declarations, parameter assignments,
    // genvars, declarations, continuous assignments, processes, a task or function body,
    // primitives, then primitive arrays.
    const int32_t type = num(vpiType, h);
    ports(h, level);
    ioDecls(h, level);
    paramAssigns(h, level);
    Tn_VpiIteratorPtr it = items(tnVpiGenVar, h);
    while (Tn_VpiHandlePtr g = vpi_.scan(it)) line(level, name(g) + " : GenVar : Value " + value(g));
    declarations(h, level);
    contAssigns(h, level);
    processes(h, level);
    // Only tasks and functions have a body statement here; a missing one prints as ";".
    if (type == vpiTask || type == vpiFunction) statementOrNull(one(vpiStmt, h), level);
    it = items(vpiPrimitive, h);
    while (Tn_VpiHandlePtr p = vpi_.scan(it)) primitive(p, level);
    it = items(vpiPrimitiveArray, h);
    while (Tn_VpiHandlePtr a = vpi_.scan(it)) {
        line(level, attributes(a) + name(a) + " : PrimitiveArray" + range(a));
        // The array's primitives are written one level deeper than its header.
        for (const Tn_VpiHandlePtr& p : drain(vpi_, items(vpiPrimitive, a))) primitive(p, level + 1);
        line(level, "End PrimitiveArray");
    }
}

void Tn_VpiDumper::ports(const Tn_VpiHandlePtr& h, int level) {
    Tn_VpiIteratorPtr it = items(vpiPort, h);
    while (Tn_VpiHandlePtr p = vpi_.scan(it)) {
        std::string t = "Port " + str(vpiName, p);
        // A negative index or size, and a direction that is not positive, are left out of the
        // line.
        const int32_t index = num(vpiPortIndex, p), size = num(vpiSize, p), dir = num(vpiDirection, p);
        if (index >= 0) t += " : Index " + number(index);
        if (size >= 0) t += " : Size " + number(size);
        if (dir > 0) t += std::string(" : ") + N::direction(dir);
        if (num(vpiConnByName, p) == 1) t += " : ConnectByName";
        t += " HighConn : " + exprOrNull(one(vpiHighConn, p));
        t += " LowConn : " + exprOrNull(one(vpiLowConn, p));
        line(level, t);
    }
}

void Tn_VpiDumper::ioDecls(const Tn_VpiHandlePtr& h, int level) {
    Tn_VpiIteratorPtr it = items(vpiIODecl, h);
    while (Tn_VpiHandlePtr d = vpi_.scan(it)) {
        std::string t = name(d) + " : IODecl";
        const int32_t dir = num(vpiDirection, d);
        if (dir > 0) t += std::string(" : ") + N::direction(dir);
        if (num(vpiSigned, d) == 1) t += " : Signed";
        t += range(d);
        const int32_t size = num(vpiSize, d);
        if (size >= 0) t += " : Size " + number(size);
        line(level, t);
    }
}

void Tn_VpiDumper::paramAssigns(const Tn_VpiHandlePtr& h, int level) {
    // Defparams come first, then parameter assignments, then port connections, one line each.
    Tn_VpiIteratorPtr it = items(vpiDefParam, h);
    while (Tn_VpiHandlePtr d = vpi_.scan(it))
        line(level, "DefParam " + exprOrNull(one(vpiLhs, d)) + " = " + exprOrNull(one(vpiRhs, d)));
    it = items(vpiParamAssign, h);
    while (Tn_VpiHandlePtr p = vpi_.scan(it)) {
        std::string t = "ParamAssign : " + str(vpiName, p) + " = " + exprOrNull(one(vpiRhs, p));
        if (num(vpiConnByName, p) == 1) t += " : ConnectByName";
        line(level, t);
    }
    it = items(tnVpiPortConnection, h);
    while (Tn_VpiHandlePtr c = vpi_.scan(it)) {
        std::string t = "PortConnection : " + str(vpiName, c) + " = " + exprOrNull(one(vpiRhs, c));
        if (num(vpiConnByName, c) == 1) t += " : ConnectByName";
        line(level, t);
    }
}

void Tn_VpiDumper::declarations(const Tn_VpiHandlePtr& h, int level) {
    static const struct {
        int32_t relation;
        const char* label;
    } kKinds[] = {{vpiParameter, "Parameter"}, {vpiNet, "Net"},       {vpiNetArray, "NetArray"},
                  {vpiReg, "Reg"},             {vpiRegArray, "RegArray"}, {vpiVariables, "Variable"},
                  {vpiMemory, "Memory"},       {vpiNamedEvent, "Event"}, {vpiNamedEventArray, "EventArray"}};
    for (const auto& k : kKinds) {
        Tn_VpiIteratorPtr it = items(k.relation, h);
        while (Tn_VpiHandlePtr d = vpi_.scan(it)) declaration(d, k.label, level);
    }
}

// One declared object: what the interface tells of it, in a fixed order;
// what it does not tell is left out.
void Tn_VpiDumper::declaration(const Tn_VpiHandlePtr& d, const char* label, int level) {
    const std::string kind(label);
    // Array kinds show bounds and an element count instead of a range and a size.
    const bool array = kind == "NetArray" || kind == "RegArray" || kind == "Memory" || kind == "EventArray";
    std::string t = attributes(d) + name(d) + " : ";
    if (kind == "Parameter")
        t += num(vpiLocalParam, d) == 1 ? "LocalParam" : "Parameter";
    else
        t += kind;
    if (kind == "Variable") t += std::string(" : ") + N::objectType(num(vpiType, d));
    if (kind == "Net") {
        const int32_t netType = num(vpiNetType, d);
        if (netType > 0) t += std::string(" : ") + N::netType(netType);
        const int32_t charge = num(vpiChargeStrength, d);
        if (charge > 0) t += std::string(" : ") + N::chargeStrength(charge);
    }
    if (num(vpiSigned, d) == 1) t += " : Signed";
    if (array) {
        const std::string bounds = range(d);
        // range returns " : range [l:r]"; dropping its first eight characters leaves " [l:r]", so
        // the line reads " : bounds [l:r]". An empty range adds nothing.
        if (!bounds.empty()) t += " : bounds" + bounds.substr(std::string(" : range").size());
        // The element count is tnVpiArrayWords, falling back to vpiSize when that is negative; a
        // count that is still negative is left out.
        int32_t words = num(tnVpiArrayWords, d);
        if (words < 0) words = num(vpiSize, d);
        if (words >= 0) t += " : Elements " + number(words);
    } else {
        t += range(d);
        const int32_t size = num(vpiSize, d);
        if (size >= 0) t += " : Size " + number(size);
    }
    // A parameter shows its value and its expression; other non-array objects, except events, show
    // only an initialising expression.
    if (kind == "Parameter") {
        const std::string v = value(d);
        if (!v.empty()) t += " : Value " + v;
        if (Tn_VpiHandlePtr e = one(vpiExpr, d)) t += " : Expr " + expr(e);
    } else if (!array && kind != "Event") {
        if (Tn_VpiHandlePtr e = one(vpiExpr, d)) t += " : Expr = " + expr(e);
    }
    line(level, t);
}

void Tn_VpiDumper::contAssigns(const Tn_VpiHandlePtr& h, int level) {
    Tn_VpiIteratorPtr it = items(vpiContAssign, h);
    while (Tn_VpiHandlePtr a = vpi_.scan(it)) {
        std::string t = attributes(a) + "assign ";
        // A delay is written before the left side, as in "assign #5 a = b".
        if (Tn_VpiHandlePtr d = one(vpiDelay, a)) t += "#" + expr(d) + " ";
        line(level, t + exprOrNull(one(vpiLhs, a)) + " = " + exprOrNull(one(vpiRhs, a)));
    }
}

void Tn_VpiDumper::processes(const Tn_VpiHandlePtr& h, int level) {
    Tn_VpiIteratorPtr it = items(vpiProcess, h);
    while (Tn_VpiHandlePtr p = vpi_.scan(it)) {
        line(level, attributes(p) + N::objectType(num(vpiType, p)));
        statementOrNull(one(vpiStmt, p), level + 1);
    }
}

void Tn_VpiDumper::primitive(const Tn_VpiHandlePtr& p, int level) {
    const int32_t type = num(vpiType, p);
    std::string t = attributes(p) + name(p) + " : " + N::objectType(type) + " ";
    // A UDP instance names its definition; a gate names its primitive type.
    t += type == vpiUdp ? str(vpiDefName, p) : N::primType(num(vpiPrimType, p));
    const int32_t s0 = num(vpiStrength0, p), s1 = num(vpiStrength1, p);
    // Strengths are shown only when both are positive.
    if (s0 > 0 && s1 > 0) t += std::string(" (") + N::strength(s0) + "0, " + N::strength(s1) + "1)";
    if (Tn_VpiHandlePtr d = one(vpiDelay, p)) t += " #" + expr(d);
    std::vector<std::string> terms;
    for (const Tn_VpiHandlePtr& term : drain(vpi_, items(vpiPrimTerm, p))) terms.push_back(exprOrNull(one(vpiExpr, term)));
    // A primitive with no terminals ends in " ()".
    line(level, t + (terms.empty() ? " ()" : " ( " + join(terms, ", ") + " )"));
}

// Recurses into then, else, case-item and loop bodies, each one level deeper.
void Tn_VpiDumper::generateItem(const Tn_VpiHandlePtr& g, int level) {
    const int32_t type = num(vpiType, g);
    switch (type) {
    case tnVpiGenerateIf: {
        line(level, "GenerateIf ( " + exprOrNull(one(vpiCondition, g)) + " )");
        if (Tn_VpiHandlePtr then = one(tnVpiGenerateItem, g)) generateItem(then, level + 1);
        if (Tn_VpiHandlePtr otherwise = one(tnVpiElseGenerateItem, g)) {
            line(level, "Else");
            generateItem(otherwise, level + 1);
        }
        break;
    }
    case tnVpiGenerateCase: {
        line(level, "GenerateCase ( " + exprOrNull(one(vpiCondition, g)) + " )");
        for (const Tn_VpiHandlePtr& item : drain(vpi_, items(tnVpiGenerateCaseItem, g))) {
            std::vector<std::string> labels;
            for (const Tn_VpiHandlePtr& e : drain(vpi_, items(vpiExpr, item))) labels.push_back(expr(e));
            // An item with no expressions is the default one.
            line(level + 1, labels.empty() ? "default:" : join(labels, ", ") + ":");
            if (Tn_VpiHandlePtr body = one(tnVpiGenerateItem, item)) generateItem(body, level + 2);
        }
        break;
    }
    case tnVpiGenerateFor: {
        // The loop header lists its genvar, its initial assignment, its condition and its
        // increment.
        std::string t = "GenerateFor ( GenVar " + name(one(tnVpiGenVar, g));
        t += " ; " + exprOrNull(one(tnVpiForInitAssign, g)) + " ; " + exprOrNull(one(vpiCondition, g)) + " ; " +
             exprOrNull(one(tnVpiForIncAssign, g)) + " )";
        line(level, t);
        if (Tn_VpiHandlePtr body = one(tnVpiGenerateItem, g)) generateItem(body, level + 1);
        break;
    }
    default: line(level, name(g) + " : " + N::objectType(type)); break;
    }
}

void Tn_VpiDumper::specify(const Tn_VpiHandlePtr& h, int level) {
    Tn_VpiIteratorPtr it = items(vpiSpecParam, h);
    while (Tn_VpiHandlePtr s = vpi_.scan(it)) {
        std::string t = name(s) + " : SpecParam";
        const std::string v = value(s);
        if (!v.empty()) t += " : Value " + v;
        line(level, t);
    }
    it = items(tnVpiPulseControl, h);
    while (Tn_VpiHandlePtr p = vpi_.scan(it)) {
        std::vector<std::string> outs;
        for (const Tn_VpiHandlePtr& o : drain(vpi_, items(vpiModPathOut, p))) outs.push_back(expr(o));
        line(level, std::string("PulseControl : ") + N::pulseStyle(num(tnVpiPulseStyle, p)) + " ( " + join(outs, ", ") +
                        " )");
    }
    // One path's terms, comma-separated: each is its edge, when positive, followed by its
    // expression, or the term's name when it has no expression.
    auto terms = [&](int32_t relation, const Tn_VpiHandlePtr& path) {
        std::vector<std::string> parts;
        for (const Tn_VpiHandlePtr& term : drain(vpi_, items(relation, path))) {
            const int32_t e = num(vpiEdge, term);
            std::string t = e > 0 ? N::edge(e) + " " : "";
            Tn_VpiHandlePtr x = one(vpiExpr, term);
            parts.push_back(t + (x ? expr(x) : name(term)));
        }
        return join(parts, ", ");
    };
    it = items(vpiModPath, h);
    while (Tn_VpiHandlePtr p = vpi_.scan(it)) {
        std::string t = "ModPath : ( " + terms(vpiModPathIn, p);
        // A parallel path is written with "=>", and every other path with "*>".
        t += num(vpiPathType, p) == vpiPathParallel ? " => " : " *> ";
        const std::string data = terms(vpiModDataPathIn, p);
        // With a data term, the outputs and the data term go in one bracket, as in "( q : d )".
        t += data.empty() ? terms(vpiModPathOut, p) : "( " + terms(vpiModPathOut, p) + " : " + data + " )";
        t += " )";
        if (Tn_VpiHandlePtr d = one(vpiDelay, p)) t += " = " + expr(d);
        // A condition is shown if there is one; failing that, an ifnone path is marked.
        if (Tn_VpiHandlePtr c = one(vpiCondition, p))
            t += " If ( " + expr(c) + " )";
        else if (num(vpiModPathHasIfNone, p) == 1)
            t += " IfNone";
        line(level, t);
    }
    it = items(vpiTchk, h);
    while (Tn_VpiHandlePtr c = vpi_.scan(it)) {
        // The reference and data events come first (as timing check terms);
        // then the limits, and the notifier (a reg) last.
        std::string t = N::tchkType(num(vpiTchkType, c));
        // Counts timing check terms; the first two read as Ref and Data. For example, terms over r
        // and d, a constant 10 and a reg n give "$setup Ref r, Data d, Delay 10, Notifier n".
        int termsSeen = 0;
        for (const Tn_VpiHandlePtr& a : drain(vpi_, items(vpiExpr, c))) {
            const int32_t type = num(vpiType, a);
            if (type == vpiTchkTerm && termsSeen < 2) {
                const int32_t e = num(vpiEdge, a);
                std::string term = e > 0 ? N::edge(e) + " " : "";
                term += exprOrNull(one(vpiExpr, a));
                if (Tn_VpiHandlePtr cond = one(vpiCondition, a)) term += " &&& " + expr(cond);
                t += termsSeen++ == 0 ? " Ref " + term : ", Data " + term;
            } else if (type == vpiReg || type == vpiNamedEvent) {
                t += ", Notifier " + expr(a);
            } else if (type == vpiTchkTerm || termsSeen == 0) {
                t += ", Expr ( " + expr(a) + " )";
            } else {
                t += ", Delay " + expr(a);
            }
        }
        line(level, t);
    }
}

void Tn_VpiDumper::udpDefn(const Tn_VpiHandlePtr& u, int level) {
    line(level, attributes(u) + "Udp " + name(u));
    if (on_.timeStamps) line(level + 1, "TimeStamp " + number(num(tnVpiTimeStamp, u)));
    // Every definition shows its input size, its initial value when present, and each table entry.
    line(level + 1, "Input size " + number(num(vpiSize, u)));
    if (Tn_VpiHandlePtr init = one(vpiInitial, u)) line(level + 1, "Initial " + value(init));
    line(level + 1, "Table:");
    for (const Tn_VpiHandlePtr& e : drain(vpi_, items(vpiTableEntry, u))) {
        s_vpi_value v;
        v.format = vpiStringVal;
        vpi_.get_value(e, &v);
        // A failed string read prints an empty entry text.
        line(level + 2, "String: " + (vpi_.chk_error(nullptr) ? std::string() : text(v.value.str)));
        line(level + 2, "Value: " + value(e));
    }
    line(level + 1, "End table");
    line(level, "End Udp");
}

void Tn_VpiDumper::files() {
    // A file read twice is listed once.
    Tn_VpiIteratorPtr it(new Tn_VpiDumper_UniqueItr(vpi_, vpi_.iterate(tnVpiFile)));
    // Each file is followed by the names in its order list and its include list, each list on a
    // line of its own.
    while (Tn_VpiHandlePtr f = vpi_.scan(it)) {
        line(0, "File: " + str(vpiName, f));
        std::string order = "  Order:", include = "  Include:";
        for (const Tn_VpiHandlePtr& o : drain(vpi_, items(tnVpiFileOrder, f))) order += " " + str(vpiName, o);
        for (const Tn_VpiHandlePtr& i : drain(vpi_, items(tnVpiIncludedFile, f))) include += " " + str(vpiName, i);
        line(0, order);
        line(0, include);
    }
}

// ---------------------------------------------------------------- statements

void Tn_VpiDumper::statementOrNull(const Tn_VpiHandlePtr& s, int level) {
    // A missing statement prints as ";", the same as a null statement.
    if (s)
        statement(s, level);
    else
        line(level, ";");
}

void Tn_VpiDumper::statement(const Tn_VpiHandlePtr& s, int level) {
    const int32_t type = num(vpiType, s);
    const std::string attrs = attributes(s);
    // Writes the statement reached by a relation, one level deeper.
    auto body = [&](int32_t relation) { statementOrNull(one(relation, s), level + 1); };
    // An assignment in one line: the left side, "<=" when vpiBlocking is 0 and "=" otherwise, any
    // delay or event control, then the right side, as in "a <= #5 b". A missing assignment prints
    // "<nullop>".
    auto assignment = [&](const Tn_VpiHandlePtr& a) {
        if (!a) return std::string("<nullop>");
        std::string rhs;
        if (Tn_VpiHandlePtr d = one(vpiDelayControl, a)) rhs += "#" + exprOrNull(one(vpiDelay, d)) + " ";
        if (Tn_VpiHandlePtr e = one(vpiEventControl, a)) rhs += "@( " + exprOrNull(one(vpiCondition, e)) + " ) ";
        return exprOrNull(one(vpiLhs, a)) + (num(vpiBlocking, a) == 0 ? " <= " : " = ") + rhs +
               exprOrNull(one(vpiRhs, a));
    };
    switch (type) {
    case vpiBegin:
    case vpiFork:
    case vpiNamedBegin:
    case vpiNamedFork: {
        const bool fork = type == vpiFork || type == vpiNamedFork;
        std::string head = fork ? "Fork" : "Begin";
        // Only named blocks and named forks add their name to the header.
        if (type == vpiNamedBegin || type == vpiNamedFork) head += ": " + name(s);
        line(level, attrs + head);
        for (const Tn_VpiHandlePtr& c : drain(vpi_, items(vpiStmt, s))) statement(c, level + 1);
        line(level, fork ? "Join" : "End");
        break;
    }
    case vpiAssignment: line(level, attrs + assignment(s)); break;
    case vpiAssignStmt:
    case vpiForce:
        line(level, attrs + (type == vpiForce ? "Force " : "assign ") + exprOrNull(one(vpiLhs, s)) + " = " +
                        exprOrNull(one(vpiRhs, s)));
        break;
    case vpiDeassign:
    case vpiRelease:
        line(level, attrs + (type == vpiRelease ? "Release " : "Deassign ") + exprOrNull(one(vpiLhs, s)));
        break;
    case vpiIf:
    case vpiIfElse:
        line(level, attrs + "If ( " + exprOrNull(one(vpiCondition, s)) + " )");
        body(vpiStmt);
        if (type == vpiIfElse) {
            line(level, "Else");
            body(vpiElseStmt);
        }
        break;
    case vpiCase: {
        // The case kind (Case, CaseX or CaseZ) opens the header.
        line(level, attrs + N::caseType(num(vpiCaseType, s)) + " ( " + exprOrNull(one(vpiCondition, s)) + " )");
        for (const Tn_VpiHandlePtr& item : drain(vpi_, items(vpiCaseItem, s))) {
            std::vector<std::string> labels;
            for (const Tn_VpiHandlePtr& e : drain(vpi_, items(vpiExpr, item))) labels.push_back(expr(e));
            line(level + 1, labels.empty() ? "default:" : join(labels, ", ") + ":");
            statementOrNull(one(vpiStmt, item), level + 2);
        }
        line(level, "EndCase");
        break;
    }
    case vpiFor:
        // The init and increment statements are written as assignments.
        line(level, attrs + "For ( " + assignment(one(vpiForInitStmt, s)) + " ; " + exprOrNull(one(vpiCondition, s)) +
                        " ; " + assignment(one(vpiForIncStmt, s)) + " )");
        body(vpiStmt);
        break;
    case vpiForever:
        line(level, attrs + "Forever");
        body(vpiStmt);
        break;
    case vpiRepeat:
    case vpiWhile:
    case vpiWait:
        line(level, attrs + (type == vpiRepeat ? "Repeat ( " : type == vpiWhile ? "While ( " : "Wait ( ") +
                        exprOrNull(one(vpiCondition, s)) + " )");
        body(vpiStmt);
        break;
    case vpiDelayControl:
        line(level, attrs + "#" + exprOrNull(one(vpiDelay, s)));
        body(vpiStmt);
        break;
    case vpiEventControl:
        line(level, attrs + "@( " + exprOrNull(one(vpiCondition, s)) + " )");
        body(vpiStmt);
        break;
    case vpiRepeatControl: {
        Tn_VpiHandlePtr e = one(vpiEventControl, s);
        // A repeat control with no event control prints "<nullop>" inside the "@( )".
        line(level, attrs + "Repeat ( " + exprOrNull(one(vpiExpr, s)) + " ) @( " +
                        (e ? exprOrNull(one(vpiCondition, e)) : std::string("<nullop>")) + " )");
        break;
    }
    case vpiEventStmt: {
        Tn_VpiHandlePtr e = one(vpiNamedEvent, s);
        line(level, attrs + "-> " + (e ? name(e) : std::string("<nullop>")));
        break;
    }
    case vpiDisable: {
        Tn_VpiHandlePtr e = one(vpiExpr, s);
        line(level, attrs + "Disable " + (e ? name(e) : std::string("<nullop>")));
        break;
    }
    case vpiSysTaskCall:
    // Task calls are written as expressions, without the expression notes.
    case vpiTaskCall: line(level, attrs + expr(s, false)); break;
    case vpiNullStmt: line(level, attrs + ";"); break;
    default: line(level, attrs + "<unknown statement " + N::objectType(type) + ">"); break;
    }
}

// ---------------------------------------------------------------- expressions

Tn_VpiDumper::Piece Tn_VpiDumper::literal(const std::string& text) {
    // A piece of fixed text; its operand stays null.
    Piece p;
    p.text = text;
    return p;
}

// Builds the text from an explicit stack, so deep expressions do not need deep recursion. A
// literal piece appends its text; an operand piece opens a frame for that operand. When a frame's
// pieces are spent, its text goes into the parent, in brackets if the piece asks. For a + b * c
// with the product bracketed, the result is "a + (b * c)".
std::string Tn_VpiDumper::expr(const Tn_VpiHandlePtr& e, bool annotated) {
    struct Frame {
        Tn_VpiHandlePtr node;
        Pieces pieces;
        size_t next = 0;
        std::string text;
    };
    std::vector<Frame> stack;
    stack.push_back(Frame{e, pieces(e), 0, std::string()});
    std::string done;
    while (!stack.empty()) {
        Frame& f = stack.back();
        if (f.next < f.pieces.size()) {
            Piece& p = f.pieces[f.next];
            // Literal pieces, and operand pieces whose handle is null (carrying "<nullop>"), are
            // appended as text.
            if (!p.operand) {
                f.text += p.text;
                ++f.next;
                continue;
            }
            // Not yet written: the operand's own frame goes first.
            Tn_VpiHandlePtr operand = p.operand;
            stack.push_back(Frame{operand, pieces(operand), 0, std::string()});
            continue;
        }
        // Notes follow every nested operand, but follow the outermost text only when annotated.
        std::string text = stack.size() > 1 || annotated ? f.text + notes(f.node) : f.text;
        stack.pop_back();
        if (stack.empty()) {
            done = text;
            break;
        }
        Frame& parent = stack.back();
        // The parent's operand piece is passed only now, after its text is done.
        Piece& p = parent.pieces[parent.next++];
        parent.text += p.bracket ? "(" + text + ")" : text;
    }
    return done;
}

// Each enabled option adds one item: with only size and sign on the result is "{size=8 signed=0}",
// and with none on it is empty.
std::string Tn_VpiDumper::notes(const Tn_VpiHandlePtr& e) {
    std::vector<std::string> n;
    if (on_.exprSize) n.push_back("size=" + number(num(vpiSize, e)));
    if (on_.exprSign) n.push_back("signed=" + number(num(vpiSigned, e)));
    if (on_.exprConst) n.push_back(std::string("const=") + N::constType(num(vpiConstType, e)));
    if (on_.exprType) n.push_back(std::string("type=") + N::objectType(num(vpiType, e)));
    return n.empty() ? "" : "{" + join(n, " ") + "}";
}

Tn_VpiDumper::Pieces Tn_VpiDumper::pieces(const Tn_VpiHandlePtr& e) {
    auto operand = [](const Tn_VpiHandlePtr& h) {
        Piece p;
        p.operand = h;
        if (!h) p.text = "<nullop>";
        return p;
    };
    const int32_t type = num(vpiType, e);
    switch (type) {
    case vpiOperation: return operation(e);
    case vpiConstant: return {literal(constant(e))};
    case vpiPartSelect:
        return {operand(one(vpiParent, e)), literal("["), operand(one(vpiLeftRange, e)), literal(":"),
                operand(one(vpiRightRange, e)), literal("]")};
    case tnVpiIndexedPartSelect:
        return {operand(one(vpiParent, e)), literal("["), operand(one(tnVpiBaseExpr, e)),
                literal(num(tnVpiIndexedDirection, e) == tnVpiNegIndexed ? " -: " : " +: "),
                operand(one(tnVpiWidthExpr, e)), literal("]")};
    case vpiBitSelect:
    case vpiVarSelect:
    case vpiMemoryWord:
    case vpiNetBit:
    case vpiRegBit: {
        Tn_VpiHandlePtr parent = one(vpiParent, e);
        // A select starts with its parent or, lacking one, its own name. One vpiIndex gives one
        // bracket; otherwise every index found by iteration gives a bracket each, as in m[1][2].
        Pieces out{parent ? operand(parent) : literal(str(vpiName, e))};
        if (Tn_VpiHandlePtr index = one(vpiIndex, e)) {
            out.insert(out.end(), {literal("["), operand(index), literal("]")});
            return out;
        }
        for (const Tn_VpiHandlePtr& i : drain(vpi_, items(vpiIndex, e)))
            out.insert(out.end(), {literal("["), operand(i), literal("]")});
        return out;
    }
    case vpiFuncCall:
    case vpiSysFuncCall:
    case vpiTaskCall:
    case vpiSysTaskCall: return call(e);
    default: {
        const std::string n = str(vpiName, e);
        if (!n.empty()) return {literal(n)};
        return {literal(std::string("<unknown expression ") + N::objectType(type) + ">")};
    }
    }
}

Tn_VpiDumper::Pieces Tn_VpiDumper::operation(const Tn_VpiHandlePtr& e) {
    const int32_t op = num(vpiOpType, e);
    Pieces operands;
    for (const Tn_VpiHandlePtr& o : drain(vpi_, items(vpiOperand, e))) {
        Piece p;
        p.operand = o;
        // Nested operations in brackets, so the text needs no precedence rules.
        if (num(vpiType, o) == vpiOperation) {
            // Only nested operations whose code lies from vpiSubOp to vpiConditionOp, or from
            // vpiArithLShiftOp to vpiPowerOp, are bracketed.
            const int32_t inner = num(vpiOpType, o);
            p.bracket = (inner >= vpiSubOp && inner <= vpiConditionOp) || (inner >= vpiArithLShiftOp && inner <= vpiPowerOp);
        }
        operands.push_back(p);
    }
    // A missing operand position reads "<nullop>".
    auto at = [&](size_t i) { return i < operands.size() ? operands[i] : literal("<nullop>"); };
    // The operands with sep between them, between open and close.
    auto joined = [&](const std::string& open, size_t from, const std::string& sep, const std::string& close) {
        Pieces out{literal(open)};
        for (size_t i = from; i < operands.size(); ++i) {
            if (i > from) out.push_back(literal(sep));
            out.push_back(operands[i]);
        }
        out.push_back(literal(close));
        return out;
    };
    const char* sym = N::opSymbol(op);
    switch (op) {
    // A null operation writes nothing.
    case vpiNullOp: return {};
    case vpiConditionOp: return {at(0), literal(" ? "), at(1), literal(" : "), at(2)};
    case vpiConcatOp: return joined("{", 0, ", ", "}");
    // The count goes right after the opening brace, and the operands follow in their own braces:
    // count 3 with a and b gives "{3{a, b}}".
    case vpiMultiConcatOp: {
        Pieces out{literal("{"), at(0)};
        const Pieces rest = joined("{", 1, ", ", "}}");
        out.insert(out.end(), rest.begin(), rest.end());
        return out;
    }
    case vpiEventOrOp: return joined("", 0, N::eventOp(op), "");
    case vpiListOp: return joined("", 0, ", ", "");
    case vpiMinTypMaxOp: return joined("", 0, ":", "");
    case vpiPosedgeOp:
    case vpiNegedgeOp: return {literal(std::string(sym) + " "), at(0)};
    default: break;
    }
    // Codes up to vpiUnaryXNorOp with at most one operand are prefix operators, as in "~a". Any
    // operator with two operands is infix, and anything else prints its code as unknown.
    if (sym && op <= vpiUnaryXNorOp && operands.size() <= 1) return {literal(sym), at(0)};
    if (sym && operands.size() == 2) return {operands[0], literal(std::string(" ") + sym + " "), operands[1]};
    return {literal("<unknown operation " + number(op) + ">")};
}

std::string Tn_VpiDumper::constant(const Tn_VpiHandlePtr& e) {
    const int32_t kind = num(vpiConstType, e);
    s_vpi_value v;
    auto read = [&](int32_t format) {
        v.format = format;
        vpi_.get_value(e, &v);
        // read reports whether the value was got without error.
        return vpi_.chk_error(nullptr) == 0;
    };
    // The size prefix is used only when positive: size 4 with bits 1010 gives "4'b1010", and an
    // unsized constant gives "'b1010".
    const std::string size = num(vpiSize, e) > 0 ? number(num(vpiSize, e)) : "";
    switch (kind) {
    case vpiDecConst: return read(vpiDecStrVal) ? text(v.value.str) : "<nullop>";
    case vpiRealConst: return read(vpiRealVal) ? real(v.value.real) : "<nullop>";
    case vpiBinaryConst: return read(vpiBinStrVal) ? size + "'b" + text(v.value.str) : "<nullop>";
    case vpiOctConst: return read(vpiOctStrVal) ? size + "'o" + text(v.value.str) : "<nullop>";
    case vpiHexConst: return read(vpiHexStrVal) ? size + "'h" + text(v.value.str) : "<nullop>";
    case vpiStringConst: return read(vpiStringVal) ? "\"" + text(v.value.str) + "\"" : "<nullop>";
    default: {
        // A constant whose kind the interface does not tell: its value as it comes.
        const std::string t = value(e);
        // With no value either, the kind's number is shown.
        return t.empty() ? "UNKNOWN<" + number(kind) + ">" : t;
    }
    }
}

Tn_VpiDumper::Pieces Tn_VpiDumper::call(const Tn_VpiHandlePtr& e) {
    // A call with no arguments is its bare name, as in "$finish"; otherwise the arguments follow
    // in one bracket, comma-separated.
    Pieces out{literal(str(vpiName, e))};
    const std::vector<Tn_VpiHandlePtr> args = drain(vpi_, items(vpiArgument, e));
    for (size_t i = 0; i < args.size(); ++i) {
        out.push_back(literal(i ? ", " : "("));
        Piece p;
        p.operand = args[i];
        out.push_back(p);
    }
    if (!args.empty()) out.push_back(literal(")"));
    return out;
}

std::string Tn_VpiDumper::value(const Tn_VpiHandlePtr& h) {
    s_vpi_value v;
    // Asks first for the object's own format; after the call, v.format tells which format came
    // back.
    v.format = vpiObjTypeVal;
    vpi_.get_value(h, &v);
    // Any failure gives an empty value, which callers read as nothing to show.
    if (vpi_.chk_error(nullptr)) return "";
    switch (v.format) {
    case vpiIntVal: return number(v.value.integer);
    case vpiRealVal: return real(v.value.real);
    case vpiStringVal: return "\"" + text(v.value.str) + "\"";
    default: break;
    }
    // A vector: decimal unless some bit is x or z.
    v.format = vpiBinStrVal;
    vpi_.get_value(h, &v);
    const std::string bits = text(v.value.str);
    // Four bits 10x1 give "4'b10x1"; bits without x or z are read again as decimal.
    if (unknownBits(bits)) return number(bits.size()) + "'b" + bits;
    v.format = vpiDecStrVal;
    vpi_.get_value(h, &v);
    return text(v.value.str);
}

std::string Tn_VpiDumper::range(const Tn_VpiHandlePtr& h) {
    // Range expressions are preferred. Without both of them, numeric bounds are used when
    // tnVpiIsRanged is 1; otherwise there is no range text.
    Tn_VpiHandlePtr left = one(vpiLeftRange, h), right = one(vpiRightRange, h);
    if (left && right) return " : range [" + expr(left) + ":" + expr(right) + "]";
    if (num(tnVpiIsRanged, h) == 1)
        return " : range [" + number(num(tnVpiLeftBound, h)) + ":" + number(num(tnVpiRightBound, h)) + "]";
    return "";
}

// Every attribute as name, or name = value, inside one "(* ... *) " prefix with a trailing space;
// empty when the object has none.
std::string Tn_VpiDumper::attributes(const Tn_VpiHandlePtr& h) {
    std::vector<std::string> parts;
    for (const Tn_VpiHandlePtr& a : drain(vpi_, items(vpiAttribute, h))) {
        const std::string v = value(a);
        parts.push_back(v.empty() ? str(vpiName, a) : str(vpiName, a) + " = " + v);
    }
    return parts.empty() ? "" : "(* " + join(parts, ", ") + " *) ";
}
