// How the tarn command shows messages: in the form of compilers
// ("file:line:col: error: text", the source line and a caret), as the
// library prints them ("classic"), or as JSON Lines; progress messages only
// when asked for, and the closing summary.
#ifndef TARN_TOOLS_TARN_DIAGNOSTICS_H
#define TARN_TOOLS_TARN_DIAGNOSTICS_H

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "tarn/port_msgmandata.h"

class TarnDiagnostics : public Port_MsgSink {
public:
    enum Format { GCC, CLASSIC, JSON };

    TarnDiagnostics(Format format, bool verbose, std::FILE* out = stderr);
    ~TarnDiagnostics() override;
    TarnDiagnostics(const TarnDiagnostics&) = delete;
    TarnDiagnostics& operator=(const TarnDiagnostics&) = delete;

    // The format of a -diag-format value; false when it names none.
    static bool formatNamed(const std::string& name, Format& format);

    void receive(const Port_MsgRecord& m) override;
    // "tarn: 1 error, 0 warnings; top: a b" (a JSON object in that format).
    void summary(int errors, int warnings, const std::vector<std::string>* tops);

private:
    struct Source;
    void gcc(const Port_MsgRecord& m);
    void json(const Port_MsgRecord& m);
    void excerpt(const Port_MsgLocation& at);
    // A note line after message m.
    void hint(const Port_MsgRecord& m, const char* text);
    // The text of a line of a file ("" with false when it cannot be read).
    bool sourceLine(const std::string& file, int line, std::string& text);
    bool afterUwire(const Port_MsgRecord& m);

    Format format_;
    bool verbose_;
    std::FILE* out_;
    Port_MsgSink* previous_;
    std::map<std::string, std::unique_ptr<Source>> sources_;
};

#endif
