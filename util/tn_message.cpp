#include "util/tn_message.h"

#include <cstdarg>
#include <cstring>
#include <string>
#include <unordered_map>
#include <vector>

namespace Tn_Msg {

namespace {

struct IncludeSite {
    std::string file;
    int line;
    int column;
};

std::unordered_map<std::string, IncludeSite>& includeSites() {
    static std::unordered_map<std::string, IncludeSite>* sites = new std::unordered_map<std::string, IncludeSite>;
    return *sites;
}

// Include files nest no deeper than the scanner allows; the bound only
// guards against a cycle of names (`line can rename a file).
const int kMaxChain = 256;

std::vector<Port_MsgLocation> includeChain(const char* file) {
    std::vector<Port_MsgLocation> chain;
    const auto& sites = includeSites();
    if (sites.empty()) return chain;
    for (std::string f = file; static_cast<int>(chain.size()) < kMaxChain;) {
        auto it = sites.find(f);
        if (it == sites.end()) break;
        chain.push_back(Port_MsgLocation{it->second.file.c_str(), it->second.line, it->second.column});
        f = it->second.file;
    }
    return chain;
}

void issueLevel(const Port_MsgManData& m, Port_MsgLevel level, const char* fmt, ...) {
    va_list ap;
    va_start(ap, fmt);
    m.issueV(level, fmt, ap);
    va_end(ap);
}

// Delivers a formatted text; a place gives the record its location, the
// offset of the text after the location text and the include chain.
void send(Port_MsgLevel level, Id identity, int line, const Port_String& text, const Place* place) {
    const Info& m = kMessages[identity];
    Port_MsgManData data = Port_MsgManData::createObject(TN_FACILITY, m.issuer, line, TN_REVISION, m.name);
    std::vector<Port_MsgLocation> chain;
    if (place && (*place->file || place->line > 0)) {
        const Port_String prefix = locationText(*place);
        chain = includeChain(place->file);
        data.about(Port_MsgLocation{place->file, place->line, place->column},
                   text.StartsWith(prefix) ? prefix.GetLength() : 0, chain.data(), static_cast<int>(chain.size()));
    }
    issueLevel(data, level, "%s", text.c_str());
}

void deliver(Port_MsgLevel level, Id identity, int line, const char* text, va_list ap, const Place* place = nullptr) {
    Port_String s;
    s.FormatV(text, ap);
    send(level, identity, line, s, place);
}

}  // namespace

Port_String locationText(const char* file, int line) {
    if (file && *file) {
        if (line < 1) return Port_String::doFormat("\"%s\" ", file);
        return Port_String::doFormat("\"%s\" line %d ", file, line);
    }
    if (line >= 1) return Port_String::doFormat("line %d ", line);
    return Port_String();
}

void recordInclude(const char* file, const Place& directive) {
    includeSites().emplace(file, IncludeSite{directive.file, directive.line, directive.column});
}

void forgetIncludes() { includeSites().clear(); }

void issue(Id identity, int line, const char* checkedFormat, ...) {
    // The identity's own text: for a group chosen at run time, checkedFormat
    // is the prototype the arguments were checked against.
    (void)checkedFormat;
    va_list ap;
    va_start(ap, checkedFormat);
    deliver(kMessages[identity].level, identity, line, kMessages[identity].text, ap);
    va_end(ap);
}

void issueAs(Port_MsgLevel level, Id identity, int line, const char* checkedFormat, ...) {
    (void)checkedFormat;
    va_list ap;
    va_start(ap, checkedFormat);
    deliver(level, identity, line, kMessages[identity].text, ap);
    va_end(ap);
}

void issueWrapped(Id identity, Id format, int line, ...) {
    va_list ap;
    va_start(ap, line);
    deliver(kMessages[identity].level, identity, line, kMessages[format].text, ap);
    va_end(ap);
}

void issueAt(Id identity, Port_MsgLevel level, const Place& place, int line, ...) {
    const char* text = kMessages[identity].text;
    if (!aboutPlace(text)) {
        // A member of a group that does not begin with the location text: its
        // arguments cannot be told apart, so say that instead of misreading them.
        send(PORT_MSG_INTERNAL, identity, line,
             Port_String::doFormat("%sMessage %s cannot be issued about a place\n", locationText(place).c_str(),
                                   kMessages[identity].name),
             &place);
        return;
    }
    va_list ap;
    va_start(ap, line);
    Port_String body;
    body.FormatV(text + 2, ap);
    va_end(ap);
    send(level, identity, line, locationText(place) + body, &place);
}

void issuePlaced(Id identity, const Place& place, int line, const char* checkedFormat, ...) {
    (void)checkedFormat;
    va_list ap;
    va_start(ap, checkedFormat);
    deliver(kMessages[identity].level, identity, line, kMessages[identity].text, ap, &place);
    va_end(ap);
}

void issueWrappedAt(Id identity, Id format, const Place& place, int line, ...) {
    va_list ap;
    va_start(ap, line);
    deliver(kMessages[identity].level, identity, line, kMessages[format].text, ap, &place);
    va_end(ap);
}

Port_String text(Id id, const char* checkedFormat, ...) {
    (void)checkedFormat;
    va_list ap;
    va_start(ap, checkedFormat);
    Port_String s;
    s.FormatV(kMessages[id].text, ap);
    va_end(ap);
    return s;
}

Id find(const char* name) {
    for (int i = 0; i < kCount; ++i)
        if (std::strcmp(kMessages[i].name, name) == 0) return static_cast<Id>(i);
    return kCount;
}

}  // namespace Tn_Msg
