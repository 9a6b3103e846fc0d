// Message manager: every diagnostic of Tarn is issued through this layer.
// A tool embedding the library (or a test) may install its own sink.
#ifndef TARN_PORT_MSGMANDATA_H
#define TARN_PORT_MSGMANDATA_H

#include <cstdarg>

#include "tarn/port_stringbase.h"
#include "tarn/tn_export.h"

// Notes tell more about the message before them (where a name was first
// defined, say); they count neither as errors nor as warnings.
enum Port_MsgLevel {
    PORT_MSG_STATUS = 0,
    PORT_MSG_WARNING = 1,
    PORT_MSG_ERROR = 2,
    PORT_MSG_INTERNAL = 3,
    PORT_MSG_NOTE = 4
};

// A place in the Verilog source (or in an -f option file).
struct Port_MsgLocation {
    const char* file;  // as the compilation names it; "" when unknown
    int line;          // 1-based; 0 when unknown
    int column;        // 1-based byte column; 0 when unknown
};

// One issued message, as a sink receives it. The text is the formatted text,
// usually ending in a newline.
struct Port_MsgRecord {
    Port_MsgLevel level;
    const char* facility;
    const char* file;      // issuing source file, e.g. "verilog/tn_verilogcompiler"
    int line;              // issuing source line
    const char* revision;
    const char* text;
    const char* identifier;  // the message's identifier in the issuer's table ("" when none)
    // The place the message is about (file "" when it is about none). A text
    // about a place begins with its location text ("\"f.v\" line 3 "); body
    // is the text after it (the whole text when there is no such prefix).
    Port_MsgLocation location;
    const char* body;
    // Where location.file was included: includedFrom[0] is the include
    // directive that read it, includedFrom[1] the one that read that file...
    const Port_MsgLocation* includedFrom;
    int includeDepth;
};

class TARN_EXPORT Port_MsgSink {
public:
    virtual ~Port_MsgSink();
    virtual void receive(const Port_MsgRecord& msg) = 0;
};

// A message object: who issues (facility, source file, line, revision); each
// issue operation formats and delivers one message of its level.
class TARN_EXPORT Port_MsgManData {
public:
    static Port_MsgManData createObject(const char* facility, const char* file, int line, const char* revision,
                                        const char* identifier = nullptr);

    // The place the next messages are about: the text's first bodyOffset
    // characters are its location text; includedFrom (depth entries, kept
    // by the caller until the message is issued) is its include chain.
    Port_MsgManData& about(const Port_MsgLocation& location, int bodyOffset,
                           const Port_MsgLocation* includedFrom = nullptr, int depth = 0);

    void issueError(const char* fmt, ...) const __attribute__((format(printf, 2, 3)));
    void issueWarning(const char* fmt, ...) const __attribute__((format(printf, 2, 3)));
    void issueStatus(const char* fmt, ...) const __attribute__((format(printf, 2, 3)));
    void issueInternal(const char* fmt, ...) const __attribute__((format(printf, 2, 3)));
    void issueNote(const char* fmt, ...) const __attribute__((format(printf, 2, 3)));
    void issueV(Port_MsgLevel level, const char* fmt, va_list ap) const;

    // Installs a sink (null restores the default one, which prints on standard
    // error) and returns the previous sink (null for the default).
    static Port_MsgSink* setSink(Port_MsgSink* sink);
    // The default sink: "Error: "/"Warning: "/"Note: " and the text on
    // standard error, as the library prints when no sink is installed.
    static Port_MsgSink& defaultSink();

private:
    Port_MsgManData(const char* facility, const char* file, int line, const char* revision, const char* identifier);
    const char* facility_;
    Port_String file_;
    int line_;
    const char* revision_;
    const char* identifier_;
    Port_MsgLocation location_;
    int bodyOffset_;
    const Port_MsgLocation* includedFrom_;
    int includeDepth_;
};

// Process-wide counts of issued errors and warnings. Internal errors count as
// errors. With reset true the count is read and then set back to zero.
class TARN_EXPORT Port_MsgDispatcher {
public:
    static int getErrCount(bool reset = false);
    static int getWarnCount(bool reset = false);
};

#endif
