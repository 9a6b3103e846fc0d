#include "util/tn_message.h"

#include <cstdarg>
#include <cstring>

namespace Tn_Msg {

namespace {

void deliver(Port_MsgLevel level, Id identity, int line, const char* text, va_list ap) {
    const Info& m = kMessages[identity];
    Port_MsgManData::createObject(TN_FACILITY, m.issuer, line, TN_REVISION, m.name).issueV(level, text, ap);
}

}  // namespace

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
