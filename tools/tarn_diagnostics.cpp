/*
 * Turns libtarn's message records into tarn's output. Constructing a TarnDiagnostics installs it
 * as the message sink, and destroying it puts the previous sink back, so it must live across the
 * command it reports on. receive drops progress messages unless verbose is set, then prints each
 * record in one of three formats: classic hands it to the default sink, gcc writes place, severity
 * and body with the source line and a caret, and json writes one object per line. Source files are
 * read once per name and split into lines lazily, both for those excerpts and for the uwire check
 * behind the -2005 hint.
 */
#include "tools/tarn_diagnostics.h"

#include <algorithm>
#include <cctype>
#include <cstring>

#include "port/port_file.h"
#include "util/tn_json.h"
#include "verilog/check/tn_verilogsystf.h"
#include "verilog/lex/tn_verilogdirectivestate.h"

namespace {

// Progress messages: shown with --verbose only.
bool isProgress(const Port_MsgRecord& m) {
    // Compared by identifier; receive asks only about status-level records.
    static const char* const ids[] = {"CompilingFile", "CompilingFileInLibrary", "CompilingIncludeFile",
                                       "ModuleCompiled", "UdpCompiled"};
    for (const char* id : ids)
        if (std::strcmp(m.identifier, id) == 0) return true;
    return false;
}

// Status falls out of the switch to "status"; gcc never prints that as a severity, because it
// writes status text bare.
const char* severity(Port_MsgLevel level) {
    switch (level) {
    case PORT_MSG_ERROR: return "error";
    case PORT_MSG_WARNING: return "warning";
    case PORT_MSG_NOTE: return "note";
    case PORT_MSG_INTERNAL: return "internal error";
    case PORT_MSG_STATUS: break;
    }
    return "status";
}

// The body without the blanks before it and the newline after it.
std::string bodyOf(const Port_MsgRecord& m) {
    // body is preferred over the full text when the record has one. Only spaces are stripped in
    // front, and CR and LF at the end: "  x\r\n" gives "x", and an all-space body gives "".
    std::string body = m.body ? m.body : m.text;
    const size_t start = body.find_first_not_of(' ');
    body.erase(0, start == std::string::npos ? body.size() : start);
    while (!body.empty() && (body.back() == '\n' || body.back() == '\r')) body.pop_back();
    return body;
}

// "a.v:12:5" with line and column, "a.v:12" without a column, and just "a.v" without a line; a
// column is never shown without a line.
std::string place(const Port_MsgLocation& at) {
    std::string s = at.file;
    if (at.line > 0) s += ":" + std::to_string(at.line);
    if (at.line > 0 && at.column > 0) s += ":" + std::to_string(at.column);
    return s;
}

// Source lines longer than this are shown as a window around the column.
const size_t kLongLine = 400;
// The window's width in characters; excerpt centres it on the column where it can and marks the
// cut text with "...".
const size_t kWindow = 160;

}  // namespace

// A file's text, with the offsets of its lines found as far as asked.
struct TarnDiagnostics::Source {
    // readable stays false when the file could not be opened; the entry is kept, so the file is
    // not tried again.
    bool readable = false;
    std::string text;
    // starts[k] is the offset where line k+1 begins; sourceLine extends it only as far as the
    // requested line.
    std::vector<size_t> starts{0};
};

// setSink returns the sink it replaces, which is kept in previous_ for the destructor.
TarnDiagnostics::TarnDiagnostics(Format format, bool verbose, std::FILE* out)
    : format_(format), verbose_(verbose), out_(out), previous_(Port_MsgManData::setSink(this)) {}

TarnDiagnostics::~TarnDiagnostics() { Port_MsgManData::setSink(previous_); }

// Leaves format unchanged and returns false for any other name.
bool TarnDiagnostics::formatNamed(const std::string& name, Format& format) {
    if (name == "gcc") format = GCC;
    else if (name == "classic") format = CLASSIC;
    else if (name == "json") format = JSON;
    else return false;
    return true;
}

namespace {

// Whether an error is about a construct Verilog-2005 allows: unnamed
// generate loop blocks, the system functions and tasks it adds, and its
// directives (whose use reads as an undefined macro, a warning unless
// preprocessing is strict).
bool acceptedWith2005(const Port_MsgRecord& m) {
    if (!m.identifier) return false;
    const std::string id = m.identifier;
    // Undefined-macro messages count at any level: the word after the first backtick, up to the
    // next space, is checked against the 2005 directive names. A body with no backtick, or with no
    // space after it, gives false.
    if (id == "MacroUndefined" || id == "MacroNotDefined") {
        const std::string body = m.body ? m.body : "";
        const size_t tick = body.find('`');
        const size_t end = body.find(' ', tick);
        return tick != std::string::npos && end != std::string::npos &&
               Tn_VerilogDirectiveState::is2005DirectiveName(Port_String(body.substr(tick + 1, end - tick - 1).c_str()));
    }
    if (m.level != PORT_MSG_ERROR) return false;
    if (id == "GenerateBlockUnnamed" || id == "ConditionalGenerateUnnamed") return true;
    if (id != "UnknownSystemFunction" && id != "UnknownSystemTask") return false;
    const std::string body = m.body ? m.body : "";
    // The function or task name is taken between the first and last single quotes, so '$clog2'
    // gives $clog2; it counts only if Verilog-2005 is the first mode to know it.
    const size_t open = body.find('\''), close = body.rfind('\'');
    if (open == std::string::npos || close <= open) return false;
    const Port_String name(body.substr(open + 1, close - open - 1).c_str());
    return Tn_VerilogSysTf::firstMode(name, id == "UnknownSystemFunction") == Tn_VerilogSysTf::V2005;
}

}  // namespace

void TarnDiagnostics::receive(const Port_MsgRecord& m) {
    // Progress is filtered before any format is chosen, so in classic format it too appears only
    // with --verbose.
    if (m.level == PORT_MSG_STATUS && isProgress(m) && !verbose_) return;
    switch (format_) {
    case CLASSIC: Port_MsgManData::defaultSink().receive(m); break;
    case JSON: json(m); break;
    case GCC: gcc(m); break;
    }
    // The hint follows the message it belongs to, in the same format.
    if (acceptedWith2005(m) || afterUwire(m)) hint(m, "accepted with -2005");
}

// A syntax error right after the word uwire, a net type only for Verilog-2005.
bool TarnDiagnostics::afterUwire(const Port_MsgRecord& m) {
    if (m.level != PORT_MSG_ERROR || !m.identifier || std::strcmp(m.identifier, "SyntaxError") != 0) return false;
    std::string line;
    // A message without a column, or whose source line cannot be read, gets no hint.
    if (m.location.column < 1 || !sourceLine(m.location.file, m.location.line, line)) return false;
    // What a net declaration goes on with: a range, a delay or a name.
    const size_t at = static_cast<size_t>(m.location.column - 1);
    const char next = at < line.size() ? line[at] : '\0';
    if (!(std::isalpha(static_cast<unsigned char>(next)) || next == '_' || next == '\\' || next == '[' || next == '#'))
        return false;
    std::string before = line.substr(0, at);
    before.erase(before.find_last_not_of(" \t") + 1);
    static const std::string word = "uwire";
    if (before.size() < word.size() || before.compare(before.size() - word.size(), word.size(), word) != 0) return false;
    // uwire must be a whole word: the character before it may not belong to an identifier, so
    // xuwire does not match.
    const size_t start = before.size() - word.size();
    return start == 0 || !(std::isalnum(static_cast<unsigned char>(before[start - 1])) || before[start - 1] == '_' ||
                           before[start - 1] == '$' || before[start - 1] == '\\');
}

void TarnDiagnostics::hint(const Port_MsgRecord& m, const char* text) {
    // An empty file name means the record has no location; gcc then prefixes the note with "tarn",
    // and json writes null.
    const bool located = *m.location.file != '\0';
    switch (format_) {
    case CLASSIC: std::fprintf(out_, "Note: %s\n", text); break;
    case GCC: std::fprintf(out_, "%s: note: %s\n", located ? place(m.location).c_str() : "tarn", text); break;
    case JSON: {
        std::string s = "{\"file\":" + (located ? Tn_Json::quote(m.location.file) : std::string("null"));
        s += ",\"line\":" + (m.location.line > 0 ? std::to_string(m.location.line) : std::string("null"));
        s += ",\"column\":" + (m.location.column > 0 ? std::to_string(m.location.column) : std::string("null"));
        s += ",\"severity\":\"note\",\"identifier\":\"Hint\",\"text\":" + Tn_Json::quote(text) + "}\n";
        std::fputs(s.c_str(), out_);
        break;
    }
    }
}

void TarnDiagnostics::gcc(const Port_MsgRecord& m) {
    if (m.level == PORT_MSG_STATUS) {
        std::fputs(m.text, out_);
        const size_t n = std::strlen(m.text);
        if (n == 0 || m.text[n - 1] != '\n') std::fputc('\n', out_);
        return;
    }
    // The include chain comes first, in the layout gcc uses: "In file included from" on the first
    // line and aligned "from" lines after it.
    for (int i = 0; i < m.includeDepth; ++i)
        std::fprintf(out_, "%s %s:\n", i == 0 ? "In file included from" : "                 from",
                     place(Port_MsgLocation{m.includedFrom[i].file, m.includedFrom[i].line, 0}).c_str());
    const bool located = *m.location.file != '\0';
    std::fprintf(out_, "%s: %s: %s\n", located ? place(m.location).c_str() : "tarn", severity(m.level),
                 bodyOf(m).c_str());
    if (located) excerpt(m.location);
}

void TarnDiagnostics::excerpt(const Port_MsgLocation& at) {
    std::string line;
    if (at.line < 1 || !sourceLine(at.file, at.line, line)) return;
    // 0 means no column: the line is shown without a caret.
    size_t column = at.column > 0 ? static_cast<size_t>(at.column) : 0;
    std::string prefix;
    if (line.size() > kLongLine) {
        // A window of the line around the column.
        const size_t from = column > kWindow / 2 ? column - kWindow / 2 : 0;
        line = line.substr(from, kWindow);
        if (from > 0) {
            line = "..." + line;
            if (column) column = column - from + 3;
        }
        line += "...";
    }
    std::fprintf(out_, "%5d | %s\n", at.line, line.c_str());
    // A caret one past the end is allowed, for errors at the end of a line; beyond that, no caret
    // is drawn.
    if (column == 0 || column > line.size() + 1) return;
    // Tabs of the line before the column keep the caret under it.
    std::string pad;
    for (size_t i = 0; i + 1 < column; ++i) pad += line[i] == '\t' ? '\t' : ' ';
    std::fprintf(out_, "      | %s^\n", pad.c_str());
}

bool TarnDiagnostics::sourceLine(const std::string& file, int line, std::string& text) {
    // operator[] creates an empty entry on first use, so each file is opened at most once per
    // TarnDiagnostics.
    std::unique_ptr<Source>& s = sources_[file];
    if (!s) {
        s.reset(new Source);
        if (Port::File::isfile(file.c_str())) {
            if (Port::Stream* in = Port::File::open(file.c_str(), Port::File::READ)) {
                char buf[1 << 16];
                for (size_t n; (n = in->read(buf, sizeof buf)) > 0;) s->text.append(buf, n);
                Port::File::close(in);
                s->readable = true;
            }
        }
    }
    if (!s->readable) return false;
    // Scans forward from the last known start; a file with fewer lines than asked for gives false.
    while (static_cast<int>(s->starts.size()) < line) {
        const size_t nl = s->text.find('\n', s->starts.back());
        if (nl == std::string::npos) return false;
        s->starts.push_back(nl + 1);
    }
    const size_t begin = s->starts[static_cast<size_t>(line) - 1];
    if (begin > s->text.size() || (begin == s->text.size() && line > 1)) return false;
    size_t end = s->text.find('\n', begin);
    if (end == std::string::npos) end = s->text.size();
    // A line from a CRLF file is returned without its CR.
    if (end > begin && s->text[end - 1] == '\r') --end;
    text = s->text.substr(begin, end - begin);
    return true;
}

void TarnDiagnostics::json(const Port_MsgRecord& m) {
    const bool located = *m.location.file != '\0';
    std::string s = "{\"file\":" + (located ? Tn_Json::quote(m.location.file) : std::string("null"));
    s += ",\"line\":" + (m.location.line > 0 ? std::to_string(m.location.line) : std::string("null"));
    s += ",\"column\":" + (m.location.column > 0 ? std::to_string(m.location.column) : std::string("null"));
    s += ",\"severity\":" + Tn_Json::quote(severity(m.level));
    s += ",\"identifier\":" + Tn_Json::quote(m.identifier ? m.identifier : "");
    // Status records keep their whole text; the others use the trimmed body.
    s += ",\"text\":" + Tn_Json::quote(m.level == PORT_MSG_STATUS ? std::string(m.text) : bodyOf(m));
    if (m.includeDepth > 0) {
        s += ",\"included_from\":[";
        for (int i = 0; i < m.includeDepth; ++i)
            s += std::string(i ? "," : "") + "{\"file\":" + Tn_Json::quote(m.includedFrom[i].file) +
                 ",\"line\":" + std::to_string(m.includedFrom[i].line) + "}";
        s += "]";
    }
    s += "}\n";
    std::fputs(s.c_str(), out_);
}

void TarnDiagnostics::summary(int errors, int warnings, const std::vector<std::string>* tops) {
    // Flushed so that the summary follows whatever the command wrote to stdout.
    std::fflush(stdout);
    // For example "1 error, 2 warnings; top: a b"; "; top:" is added whenever tops is given, even
    // when the list is empty.
    std::string text = std::to_string(errors) + (errors == 1 ? " error, " : " errors, ") + std::to_string(warnings) +
                       (warnings == 1 ? " warning" : " warnings");
    std::string list;
    if (tops)
        for (const std::string& t : *tops) list += (list.empty() ? "" : " ") + t;
    if (tops) text += "; top: " + list;
    if (format_ != JSON) {
        std::fprintf(out_, "tarn: %s\n", text.c_str());
        return;
    }
    // In json the summary is one more object on its own line, with a null location, severity
    // "summary" and the counts as numbers.
    std::string s = "{\"file\":null,\"line\":null,\"column\":null,\"severity\":\"summary\",\"identifier\":\"Summary\"";
    s += ",\"text\":" + Tn_Json::quote(text) + ",\"errors\":" + std::to_string(errors) +
         ",\"warnings\":" + std::to_string(warnings);
    if (tops) {
        s += ",\"top\":[";
        for (size_t i = 0; i < tops->size(); ++i) s += (i ? "," : "") + Tn_Json::quote((*tops)[i]);
        s += "]";
    }
    s += "}\n";
    std::fputs(s.c_str(), out_);
}
