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

// The place a message is about: a file of the compilation (or an -f file),
// a line and a column, each unknown when empty or 0. The file text must
// outlive the issue call (symbols and the scanner's names do).
struct Place {
    const char* file = "";
    int line = 0;
    int column = 0;
    Place() {}
    Place(const char* f, int l, int c = 0) : file(f ? f : ""), line(l), column(c) {}
};

// The location text that begins every message about a place: "\"f\" line 3 ",
// "\"f\" " without a line, "line 3 " without a file, empty without either.
Port_String locationText(const char* file, int line);
inline Port_String locationText(const Place& p) { return locationText(p.file, p.line); }

// Whether a message's text begins with the location text of its place.
constexpr bool aboutPlace(const char* text) { return text[0] == '%' && text[1] == 's'; }
constexpr bool aboutPlace(Id id) { return aboutPlace(kMessages[id].text); }

// Include chains of the current compilation: the scanner records where each
// include file was read (the first time), and messages about a place in it
// carry the chain. Forgotten when a compilation starts.
void recordInclude(const char* file, const Place& directive);
void forgetIncludes();

// Issues message identity, its text (or the text of format, when given)
// formatted with the arguments; line is the issuing source line.
void issue(Id identity, int line, const char* checkedFormat, ...) __attribute__((format(printf, 3, 4)));
void issueAs(Port_MsgLevel level, Id identity, int line, const char* checkedFormat, ...)
    __attribute__((format(printf, 4, 5)));
void issueWrapped(Id identity, Id format, int line, ...);
// The same about a place: issueAt is given the arguments after the leading
// location text (which the place supplies); issueWrappedAt all of them.
void issueAt(Id identity, Port_MsgLevel level, const Place& place, int line, ...);
// A message whose text names no place, about a place all the same (a source
// file named in an -f file: the record carries the -f file's line).
void issuePlaced(Id identity, const Place& place, int line, const char* checkedFormat, ...)
    __attribute__((format(printf, 4, 5)));
void issueWrappedAt(Id identity, Id format, const Place& place, int line, ...);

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

// A message about a place in the source: its location text (the leading %s
// of the text) comes from the place, which the record carries as well:
// TN_ISSUE_LOC(Name, place, args...), where place is a Tn_Msg::Place or
// converts to one (Tn_Location).
#define TN_ISSUE_LOC(Name, place, ...) TN_ISSUE_LOC_AT(::Tn_Msg::kMessages[::Tn_Msg::Name].level, Name, place, ##__VA_ARGS__)
#define TN_ISSUE_LOC_AT(level, Name, place, ...)                                                              \
    do {                                                                                                      \
        static_assert(::Tn_Msg::aboutPlace(::Tn_Msg::Name), #Name " does not begin with its location text");   \
        if (false) ::Tn_Msg::issue(::Tn_Msg::Name, 0, ::Tn_Msg::kMessages[::Tn_Msg::Name].text, "", ##__VA_ARGS__); \
        ::Tn_Msg::issueAt(::Tn_Msg::Name, (level), (place), __LINE__, ##__VA_ARGS__);                           \
    } while (0)
#define TN_ISSUE_LOC_ONE_OF(id, Proto, place, ...)                                                              \
    do {                                                                                                        \
        static_assert(::Tn_Msg::aboutPlace(::Tn_Msg::Proto), #Proto " does not begin with its location text");    \
        if (false) ::Tn_Msg::issue(::Tn_Msg::Proto, 0, ::Tn_Msg::kMessages[::Tn_Msg::Proto].text, "", ##__VA_ARGS__); \
        const ::Tn_Msg::Id tn_id_ = (id);                                                                        \
        ::Tn_Msg::issueAt(tn_id_, ::Tn_Msg::kMessages[tn_id_].level, (place), __LINE__, ##__VA_ARGS__);         \
    } while (0)
#define TN_ISSUE_PLACED(Name, place, ...) \
    ::Tn_Msg::issuePlaced(::Tn_Msg::Name, (place), __LINE__, ::Tn_Msg::kMessages[::Tn_Msg::Name].text, ##__VA_ARGS__)
#define TN_ISSUE_WRAPPED_LOC(id, Format, place, ...)                                                            \
    (false ? ::Tn_Msg::issue(::Tn_Msg::Format, 0, ::Tn_Msg::kMessages[::Tn_Msg::Format].text, ##__VA_ARGS__)      \
           : ::Tn_Msg::issueWrappedAt((id), ::Tn_Msg::Format, (place), __LINE__, ##__VA_ARGS__))

#endif
