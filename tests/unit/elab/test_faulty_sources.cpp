// Faulty sources: every tests/data/faults/**/*.v is compiled as tarn compile
// compiles it, and its errors and warnings must be exactly those its
// comments expect, in order:
//
//   // args: <further compile arguments>          (optional, first line)
//   // expect: <line>: <error|warning>: <text>    (one per message)
//
// <line> is the source line the message is placed at (0 when none), <text>
// the message without its location and final newline (a place named inside
// the text names the file without its directory). A file without an
// expect line must compile silently.
#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/capturesink.h"
#include "tests/support/testfiles.h"
#include "verilog/driver/tn_verilogcompiler.h"

namespace {

const std::string kFaults = std::string(TARN_TEST_DATA) + "/faults";

void collect(const std::string& dir, std::vector<std::string>& files) {
    DIR* d = opendir(dir.c_str());
    if (!d) return;
    std::vector<std::string> names;
    while (dirent* e = readdir(d)) {
        const std::string name = e->d_name;
        if (name != "." && name != "..") names.push_back(name);
    }
    closedir(d);
    std::sort(names.begin(), names.end());
    for (const std::string& name : names) {
        const std::string path = dir + "/" + name;
        struct stat st;
        if (stat(path.c_str(), &st) != 0) continue;
        if (S_ISDIR(st.st_mode))
            collect(path, files);
        else if (name.size() > 2 && name.compare(name.size() - 2, 2, ".v") == 0)
            files.push_back(path.substr(kFaults.size() + 1));
    }
}

std::vector<std::string> faultFiles() {
    std::vector<std::string> files;
    collect(kFaults, files);
    return files;
}

struct Expectation {
    std::vector<std::string> args;
    std::vector<std::string> messages;
};

Expectation expectationOf(const std::string& text) {
    Expectation x;
    std::istringstream in(text);
    std::string line;
    bool first = true;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (first && line.compare(0, 9, "// args: ") == 0) {
            std::istringstream words(line.substr(9));
            std::string w;
            while (words >> w) x.args.push_back(w);
        }
        first = false;
        const std::string::size_type at = line.find("// expect: ");
        if (at != std::string::npos) x.messages.push_back(line.substr(at + 11));
    }
    return x;
}

// The line a message is placed at, from "file:line:column".
int lineOf(const std::string& where) {
    if (where.empty()) return 0;
    const std::string::size_type column = where.rfind(':');
    const std::string::size_type line = where.rfind(':', column - 1);
    return std::atoi(where.substr(line + 1, column - line - 1).c_str());
}

// A message issued with its location as text: the text after it, and the
// line it names ("\"file\" line 3 ", "\"file\" ", "line 3 ").
std::string withoutLocationText(const std::string& text, int& line) {
    std::string::size_type at = 0;
    if (!text.empty() && text[0] == '"') {
        const std::string::size_type close = text.find('"', 1);
        if (close == std::string::npos || close + 1 >= text.size() || text[close + 1] != ' ') return text;
        at = close + 2;
    }
    if (text.compare(at, 5, "line ") == 0) {
        std::string::size_type end = at + 5;
        while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end]))) ++end;
        if (end > at + 5 && end < text.size() && text[end] == ' ') {
            line = std::atoi(text.substr(at + 5, end - at - 5).c_str());
            at = end + 1;
        }
    }
    return text.substr(at);
}

std::vector<std::string> compileAndReport(const std::string& file, const std::vector<std::string>& args) {
    CaptureSink sink;
    Tn_StringList list{Port_String("tarn"), Port_String(file.c_str())};
    for (const std::string& a : args) list.push_back(Port_String(a.c_str()));
    Tn_VerilogCompiler compiler;
    compiler.compile(list);
    std::vector<std::string> r;
    for (const CaptureSink::Message& m : sink.messages) {
        if (m.level != PORT_MSG_ERROR && m.level != PORT_MSG_WARNING) continue;
        int line = lineOf(m.where);
        std::string text = m.where.empty() ? withoutLocationText(m.text, line) : m.body;
        while (!text.empty() && text.back() == '\n') text.pop_back();
        // Places named inside a text name the file as the source does.
        const std::string dir = file.substr(0, file.rfind('/') + 1);
        for (std::string::size_type at; (at = text.find(dir)) != std::string::npos;) text.erase(at, dir.size());
        r.push_back(std::to_string(line) + ": " + (m.level == PORT_MSG_ERROR ? "error" : "warning") + ": " + text);
    }
    return r;
}

class FaultySource : public ::testing::TestWithParam<std::string> {};

TEST_P(FaultySource, GivesExactlyItsExpectedMessages) {
    const std::string file = kFaults + "/" + GetParam();
    const Expectation x = expectationOf(readFile(file));
    EXPECT_EQ(compileAndReport(file, x.args), x.messages) << GetParam();
}

std::string testName(const ::testing::TestParamInfo<std::string>& info) {
    std::string name = info.param.substr(0, info.param.size() - 2);
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(Faults, FaultySource, ::testing::ValuesIn(faultFiles()), testName);

// The structural set is there, whole: the runner finds what is written.
TEST(FaultySources, StructuralSetIsComplete) {
    size_t structural = 0;
    for (const std::string& f : faultFiles())
        if (f.compare(0, 11, "structural/") == 0) ++structural;
    EXPECT_GE(structural, 50u);
}

}  // namespace
