/*
 * Formats diagnostics and routes them to a sink. A Port_MsgManData records who issues a message
 * (facility, source file without extension, line, revision, identifier) and, through about(), the
 * design location it concerns. Each issue call formats the text printf-style, updates process-wide
 * error and warning counters, and hands one Port_MsgRecord to the installed sink, or to a default
 * sink writing to standard error. Port_MsgDispatcher reads those counters and can reset them.
 */
#include "tarn/port_msgmandata.h"

#include <cstdio>

namespace {

int g_errors = 0;
int g_warnings = 0;
Port_MsgSink* g_sink = nullptr;

// Default sink: one message per line on standard error, prefixed by its level.
class DefaultSink : public Port_MsgSink {
public:
    void receive(const Port_MsgRecord& m) override {
        // m.level is used directly as an index, so a level must lie in 0..4 to pick one of these
        // five prefixes.
        static const char* const prefix[] = {"", "Warning: ", "Error: ", "Internal error: ", "Note: "};
        std::FILE* out = stderr;
        std::fputs(prefix[m.level], out);
        std::fputs(m.text, out);
        const Port_String text(m.text);
        // A newline is added only when the text lacks one, so "done" and "done\n" both print as
        // one line; an empty text prints the prefix on a line of its own.
        if (text.IsEmpty() || text[text.GetLength() - 1] != '\n') std::fputc('\n', out);
    }
};

// "src/tn_vcidatacompiler.cpp" -> "src/tn_vcidatacompiler": messages name the
// issuing source file without its extension.
Port_String sourceName(const char* file) {
    Port_String f(file);
    // Only a dot after the last slash ends the name: "./lib.d/x" becomes "lib.d/x" unchanged, and
    // "a/b.c.cpp" becomes "a/b.c".
    if (f.StartsWith("./")) f.Remove(0, 2);
    int slash = -1;
    for (int i = 0; i < f.GetLength(); ++i)
        if (f[i] == '/') slash = i;
    for (int i = f.GetLength() - 1; i > slash; --i)
        if (f[i] == '.') {
            f.SetLength(i);
            break;
        }
    return f;
}

}  // namespace

Port_MsgSink::~Port_MsgSink() {}

Port_MsgManData::Port_MsgManData(const char* facility, const char* file, int line, const char* revision,
                                 const char* identifier)
    : facility_(facility ? facility : ""),
      file_(sourceName(file ? file : "")),
      line_(line),
      revision_(revision ? revision : ""),
      identifier_(identifier ? identifier : ""),
      location_{"", 0, 0},
      bodyOffset_(0),
      includedFrom_(nullptr),
      includeDepth_(0) {}

Port_MsgManData Port_MsgManData::createObject(const char* facility, const char* file, int line, const char* revision,
                                              const char* identifier) {
    return Port_MsgManData(facility, file, line, revision, identifier);
}

Port_MsgManData& Port_MsgManData::about(const Port_MsgLocation& location, int bodyOffset,
                                        const Port_MsgLocation* includedFrom, int depth) {
    location_ = location;
    // A null file name becomes "", so sinks can print it without a check.
    if (!location_.file) location_.file = "";
    // Negative offsets clamp to 0. The include chain is kept only for a positive depth, and a null
    // chain forces depth 0, so a record never reports a depth without a chain.
    bodyOffset_ = bodyOffset < 0 ? 0 : bodyOffset;
    includedFrom_ = depth > 0 ? includedFrom : nullptr;
    includeDepth_ = includedFrom_ ? depth : 0;
    return *this;
}

void Port_MsgManData::issueV(Port_MsgLevel level, const char* fmt, va_list ap) const {
    Port_String text;
    text.FormatV(fmt, ap);
    // Internal errors count as errors; status and note messages change no counter.
    if (level == PORT_MSG_ERROR || level == PORT_MSG_INTERNAL) ++g_errors;
    if (level == PORT_MSG_WARNING) ++g_warnings;
    // An offset beyond the formatted text falls back to 0, so the body pointer stays inside the
    // string: offset 7 on a 5-character text gives the whole text. The record points into text and
    // file_, so a sink must copy whatever it keeps after receive() returns.
    const int offset = bodyOffset_ <= text.GetLength() ? bodyOffset_ : 0;
    const Port_MsgRecord rec = {level,     facility_,     file_.c_str(),          line_,         revision_,
                                text.c_str(), identifier_, location_, text.c_str() + offset, includedFrom_,
                                includeDepth_};
    (g_sink ? *g_sink : defaultSink()).receive(rec);
}

// Defines one variadic issuer per level; each packs its arguments into a va_list for issueV.
#define TN_PORT_ISSUE(name, level)                        \
    void Port_MsgManData::name(const char* fmt, ...) const { \
        va_list ap;                                       \
        va_start(ap, fmt);                                \
        issueV(level, fmt, ap);                           \
        va_end(ap);                                       \
    }
TN_PORT_ISSUE(issueError, PORT_MSG_ERROR)
TN_PORT_ISSUE(issueWarning, PORT_MSG_WARNING)
TN_PORT_ISSUE(issueStatus, PORT_MSG_STATUS)
TN_PORT_ISSUE(issueInternal, PORT_MSG_INTERNAL)
TN_PORT_ISSUE(issueNote, PORT_MSG_NOTE)
#undef TN_PORT_ISSUE

Port_MsgSink* Port_MsgManData::setSink(Port_MsgSink* sink) {
    // Returns the previous sink so the caller can restore it; null brings back the default sink.
    Port_MsgSink* old = g_sink;
    g_sink = sink;
    return old;
}

Port_MsgSink& Port_MsgManData::defaultSink() {
    static DefaultSink sink;
    return sink;
}

int Port_MsgDispatcher::getErrCount(bool reset) {
    // With reset, the count so far is returned and counting restarts: after two errors
    // getErrCount(true) gives 2, and the next call gives 0.
    int n = g_errors;
    if (reset) g_errors = 0;
    return n;
}

int Port_MsgDispatcher::getWarnCount(bool reset) {
    int n = g_warnings;
    if (reset) g_warnings = 0;
    return n;
}
