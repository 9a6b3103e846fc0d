/*
 * Implements the fixed lookup tables, the two macro tables, the preparation of parameterised macro
 * bodies and the stack of conditional frames. Names, net types and time literals are found by
 * linear scans of constant arrays, widened by the language year. Plain and parameterised macros
 * are kept in separate maps that never share a name, because each define erases the name from the
 * other map. A body made by prepare holds markers that the scanner's substitution later fills with
 * the actual arguments. The stack of frames is paired with a count of inactive frames, so
 * conditionalsActive is a single comparison.
 */
#include "verilog/lex/tn_verilogdirectivestate.h"

#include <cctype>
#include <string_view>

namespace {

// Called for every macro reference: string_view compares lengths first.
template <size_t N>
bool inList(const std::string_view (&list)[N], const Port_String& name) {
    const std::string_view n(name.str());
    for (const std::string_view& entry : list)
        if (entry == n) return true;
    return false;
}

constexpr std::string_view kDirectives1995[] = {"celldefine", "default_nettype", "define", "else", "endcelldefine",
                                                "endif", "ifdef", "include", "nounconnected_drive", "resetall",
                                                "timescale", "unconnected_drive", "undef"};
constexpr std::string_view kDirectives2001[] = {"elsif", "ifndef", "line"};
constexpr std::string_view kDirectives2005[] = {"begin_keywords", "end_keywords", "pragma"};
constexpr std::string_view kNetTypes[] = {"wire", "tri", "tri0", "wand", "triand", "tri1", "wor", "trior", "trireg"};

struct TimeLiteral {
    const char* text;
    int32_t exponent;
};
// The exponent is the power of ten in seconds, so "10ns" is 10 × 10^-9 = 10^-8 and gives -8.
// Matching is exact, so the caller strips blanks first.
const TimeLiteral kTimeLiterals[] = {
    {"100s", 2},    {"10s", 1},     {"1s", 0},      {"100ms", -1},  {"10ms", -2},   {"1ms", -3},
    {"100us", -4},  {"10us", -5},   {"1us", -6},    {"100ns", -7},  {"10ns", -8},   {"1ns", -9},
    {"100ps", -10}, {"10ps", -11},  {"1ps", -12},   {"100fs", -13}, {"10fs", -14},  {"1fs", -15},
};

// Digits and '$' can continue an identifier but not start one, so prepare copies a word such as 1a
// whole and never takes it for a formal.
bool isIdentStart(char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_'; }
bool isIdentChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '$'; }

}  // namespace

// uselib, the frames and the macro maps start empty through their own constructors.
Tn_VerilogDirectiveState::Tn_VerilogDirectiveState() { resetAll(); }

void Tn_VerilogDirectiveState::resetAll() {
    defaultNetType_ = "wire";
    cellDefine_ = false;
    timescaleGiven_ = false;
    unconnectedDrive_ = "none";
    timeUnit_ = 0;
    timePrecision_ = 0;
}

// An entry is split at its first '=': "W=8=9" gives the name W and the body 8=9, and a bare NAME
// gets an empty body. Each name goes into commandLine_, which finishDefine and undef consult to
// refuse later changes to it. A repeated name keeps the last body.
void Tn_VerilogDirectiveState::reset(const Tn_StringList& commandLineMacros) {
    resetAll();
    commandLine_.clear();
    for (const Port_String& entry : commandLineMacros) {
        const int eq = entry.GetIndexOfString("=");
        const Port_String name = eq < 0 ? entry : entry.Extract(0, eq);
        const Port_String body = eq < 0 ? Port_String() : entry.Extract(eq + 1);
        commandLine_.insert(name);
        definePlain(name, body);
    }
}

void Tn_VerilogDirectiveState::setTimescale(int32_t unit, int32_t precision) {
    timeUnit_ = unit;
    timePrecision_ = precision;
    timescaleGiven_ = true;
}

// The lists add up by year: "elsif" is a directive name for 2001 and 2005 but not for 1995.
bool Tn_VerilogDirectiveState::isDirectiveName(const Port_String& name, int language) {
    return inList(kDirectives1995, name) || (language >= 2001 && inList(kDirectives2001, name)) ||
           (language >= 2005 && inList(kDirectives2005, name));
}

bool Tn_VerilogDirectiveState::is2005DirectiveName(const Port_String& name) { return inList(kDirectives2005, name); }

bool Tn_VerilogDirectiveState::is2001DirectiveName(const Port_String& name) { return inList(kDirectives2001, name); }

bool Tn_VerilogDirectiveState::isNetType(const Port_String& name, int language) {
    // "none" is accepted from 2001 on, "uwire" only from 2005 on.
    return inList(kNetTypes, name) || (language >= 2001 && name == "none") || (language >= 2005 && name == "uwire");
}

bool Tn_VerilogDirectiveState::timeLiteral(const Port_String& text, int32_t& exponent) {
    for (const TimeLiteral& t : kTimeLiterals)
        if (text == t.text) {
            exponent = t.exponent;
            return true;
        }
    return false;
}

// The pointer stays valid only until undefine or defineParam erases that name.
const Port_String* Tn_VerilogDirectiveState::plainMacro(const Port_String& name) const {
    auto it = plain_.find(name);
    return it == plain_.end() ? nullptr : &it->second;
}

const Tn_VerilogDirectiveState::ParamMacro* Tn_VerilogDirectiveState::paramMacro(const Port_String& name) const {
    auto it = param_.find(name);
    return it == param_.end() ? nullptr : &it->second;
}

// Erasing from the other map keeps the two maps disjoint, so only one of plainMacro and paramMacro
// can succeed for a name.
void Tn_VerilogDirectiveState::definePlain(const Port_String& name, const Port_String& body) {
    param_.erase(name);
    plain_[name] = body;
}

void Tn_VerilogDirectiveState::defineParam(const Port_String& name, const ParamMacro& m) {
    plain_.erase(name);
    param_[name] = m;
}

void Tn_VerilogDirectiveState::undefine(const Port_String& name) {
    plain_.erase(name);
    param_.erase(name);
}

// For example, the list "a, b" with the body a+b1+"a" gives two formals and the body 0x01 "0"
// +b1+"a": b1 is matched as a whole word, and quoted text is left alone. A trailing comma in "a,"
// makes an empty second formal.
Tn_VerilogDirectiveState::ParamMacro Tn_VerilogDirectiveState::prepare(const Port_String& parameterList,
                                                                       const Port_String& body) {
    std::vector<Port_String> formals;
    // Pieces between commas, trimmed of blanks and tabs; an empty piece is
    // still a formal (it just never matches a name).
    const std::string& list = parameterList.str();
    size_t from = 0;
    for (;;) {
        const size_t comma = list.find(',', from);
        Port_String f(list.substr(from, comma == std::string::npos ? std::string::npos : comma - from));
        formals.push_back(f.Trim(" \t"));
        if (comma == std::string::npos) break;
        from = comma + 1;
    }

    ParamMacro m;
    m.formals = static_cast<int>(formals.size());
    const std::string& b = body.str();
    std::string out;
    out.reserve(b.size());
    bool inString = false;
    for (size_t i = 0; i < b.size();) {
        const char c = b[i];
        // A raw marker is doubled so that substitute can tell it apart from a formal index.
        if (c == kFormalMarker) {
            out += kFormalMarker;
            out += kFormalMarker;
            ++i;
        } else if (inString || c == '"') {
            if (c == '"') inString = !inString;
            out += c;
            ++i;
        } else if (isIdentChar(c)) {
            size_t j = i;
            while (j < b.size() && isIdentChar(b[j])) ++j;
            const std::string word = b.substr(i, j - i);
            int index = -1;
            if (isIdentStart(c))
                for (size_t f = 0; f < formals.size() && index < 0; ++f)
                    if (formals[f].str() == word) index = static_cast<int>(f);
            if (index < 0)
                out += word;
            else {
                out += kFormalMarker;
                // The index needs no terminator: the word ended at a non-identifier character, so
                // the next byte of the body is never a digit.
                out += std::to_string(index);
            }
            i = j;
        } else {
            out += c;
            ++i;
        }
    }
    m.body = Port_String(std::move(out));
    return m;
}

// The reference points into the vector and is only good until the next frame is pushed, so the
// caller fills it in at once.
Tn_VerilogDirectiveState::Frame& Tn_VerilogDirectiveState::openConditional(bool condition) {
    Frame f;
    f.last = condition;
    f.falseConditions = condition ? 0 : 1;
    if (!condition) ++inactiveFrames_;
    conditionals_.push_back(f);
    return conditionals_.back();
}

namespace {

// Negates a frame's last condition and, for `elsif, appends another; the
// count of inactive frames follows the frame.
void negateLast(Tn_VerilogDirectiveState::Frame& f) {
    // When the last condition is true, negating it adds one false condition; when it is false,
    // negating it removes one.
    if (f.last)
        ++f.falseConditions;
    else
        --f.falseConditions;
    f.last = !f.last;
}

}  // namespace

// Take `ifdef A with A undefined (one false condition). Then `elsif B with B defined folds not-A
// (true) into the count and stores B, giving 0 false, so the frame turns active. A further `elsif
// C with C defined folds in not-B (false), giving 1 false, so the frame turns inactive.
bool Tn_VerilogDirectiveState::elsifBranch(bool condition) {
    if (conditionals_.empty() || conditionals_.back().elseSeen) return false;
    Frame& f = conditionals_.back();
    const bool wasActive = f.active();
    negateLast(f);
    f.last = condition;
    if (!condition) ++f.falseConditions;
    // The count of inactive frames moves only when this frame changes between active and inactive.
    if (wasActive != f.active()) wasActive ? ++inactiveFrames_ : --inactiveFrames_;
    return true;
}

bool Tn_VerilogDirectiveState::elseBranch() {
    if (conditionals_.empty() || conditionals_.back().elseSeen) return false;
    Frame& f = conditionals_.back();
    const bool wasActive = f.active();
    negateLast(f);
    // Setting elseSeen makes any later `elsif or `else on this frame return false.
    f.elseSeen = true;
    if (wasActive != f.active()) wasActive ? ++inactiveFrames_ : --inactiveFrames_;
    return true;
}

bool Tn_VerilogDirectiveState::closeConditional() {
    if (conditionals_.empty()) return false;
    // The frame's share of the count is removed before the frame goes, so the count matches the
    // frames that remain.
    if (!conditionals_.back().active()) --inactiveFrames_;
    conditionals_.pop_back();
    return true;
}

void Tn_VerilogDirectiveState::clearConditionals() {
    conditionals_.clear();
    inactiveFrames_ = 0;
}
