// How Tarn issues a message: by its identifier in the message table
// (util/tn_messages.def), which holds each message once with its severity,
// its issuing source file and its exact text.
//
//   TN_ISSUE(UndeclaredName, loc.c_str(), name.c_str());
//
// The compiler checks the arguments against the table's text as it checks a
// printf format. The record a sink receives carries the identifier's name.
#ifndef TARN_TN_MESSAGE_H
#define TARN_TN_MESSAGE_H

#include "tarn/port_msgmandata.h"

#define TN_FACILITY "ZORIveravaro"
#define TN_REVISION "$Revision: 0.1 $"

namespace Tn_Msg {

enum Id : int {
#define TN_MESSAGE(Name, Level, Issuer, Text) Name,
#include "util/tn_messages.def"
#undef TN_MESSAGE
    kCount
};

struct Info {
    const char* name;      // the identifier, as sinks and tests see it
    Port_MsgLevel level;
    const char* issuer;    // issuing source file, independent of where code lives
    const char* text;      // printf format
};

inline constexpr Info kMessages[] = {
#define TN_MESSAGE(Name, Level, Issuer, Text) {#Name, PORT_MSG_##Level, Issuer, Text},
#include "util/tn_messages.def"
#undef TN_MESSAGE
};

// Whether two formats take the same arguments (the same conversions in the
// same order): messages chosen at run time among a group must.
constexpr bool sameArguments(const char* a, const char* b) {
    auto next = [](const char*& p) -> char {
        for (; *p; ++p) {
            if (*p != '%') continue;
            ++p;
            if (*p == '%') continue;
            while (*p && !((*p >= 'a' && *p <= 'z' && *p != 'l' && *p != 'h' && *p != 'z') || (*p >= 'A' && *p <= 'Z')))
                ++p;
            return *p ? *p++ : '\0';
        }
        return '\0';
    };
    for (;;) {
        const char ca = next(a), cb = next(b);
        if (ca != cb) return false;
        if (!ca) return true;
    }
}
constexpr bool sameArguments(Id a, Id b) { return sameArguments(kMessages[a].text, kMessages[b].text); }

// Issues message identity, its text (or the text of format, when given)
// formatted with the arguments; line is the issuing source line.
void issue(Id identity, int line, const char* checkedFormat, ...) __attribute__((format(printf, 3, 4)));
void issueAs(Port_MsgLevel level, Id identity, int line, const char* checkedFormat, ...)
    __attribute__((format(printf, 4, 5)));
void issueWrapped(Id identity, Id format, int line, ...);

// The text of message id formatted with the arguments (an exception's
// description, say), without issuing it.
Port_String text(Id id, const char* checkedFormat, ...) __attribute__((format(printf, 2, 3)));

// The identifier of a name (tests, tools); kCount when there is none.
Id find(const char* name);

}  // namespace Tn_Msg

// A message by its identifier: TN_ISSUE(Name, args...).
#define TN_ISSUE(Name, ...) \
    ::Tn_Msg::issue(::Tn_Msg::Name, __LINE__, ::Tn_Msg::kMessages[::Tn_Msg::Name].text, ##__VA_ARGS__)
// The text of a message, formatted: TN_TEXT(Name, args...).
#define TN_TEXT(Name, ...) ::Tn_Msg::text(::Tn_Msg::Name, ::Tn_Msg::kMessages[::Tn_Msg::Name].text, ##__VA_ARGS__)
// The same at another severity than the table's (a setting makes it an error).
#define TN_ISSUE_AT(level, Name, ...) \
    ::Tn_Msg::issueAs(level, ::Tn_Msg::Name, __LINE__, ::Tn_Msg::kMessages[::Tn_Msg::Name].text, ##__VA_ARGS__)
// One message of a group chosen at run time (id): the arguments are checked
// against Proto, whose arguments every member of the group shares (assert it
// with sameArguments where the group is made).
#define TN_ISSUE_ONE_OF(id, Proto, ...) \
    ::Tn_Msg::issue((id), __LINE__, ::Tn_Msg::kMessages[::Tn_Msg::Proto].text, ##__VA_ARGS__)
// Message id (an exception's, say) reported in the words of Format, which
// frames it ("\"%s\" line %d %s\n"): the record carries id's identity.
#define TN_ISSUE_WRAPPED(id, Format, ...)                                                              \
    (false ? ::Tn_Msg::issue(::Tn_Msg::Format, 0, ::Tn_Msg::kMessages[::Tn_Msg::Format].text, ##__VA_ARGS__) \
           : ::Tn_Msg::issueWrapped((id), ::Tn_Msg::Format, __LINE__, ##__VA_ARGS__))

#endif
