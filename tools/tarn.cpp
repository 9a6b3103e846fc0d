// tarn: the command-line front end of libtarn.
#include <cstdio>
#include <cstring>
#include <new>
#include <string>

#include "options/tn_verilogoptions.h"
#include "port/kor_memory.h"
#include "port/port_file.h"
#include "tarn/port_msgmandata.h"
#include "tarn/tn_version.h"
#include "tools/tarn_commands.h"
#include "tools/tarn_diagnostics.h"
#include "util/tn_message.h"

namespace {

// One entry of the command table: main matches the word after tarn's own options against name, and
// run receives the remaining arguments once tarn's options are taken out.
struct Command {
    const char* name;
    const char* synopsis;
    // Returns the exit status; main raises a 0 to 1 when the message dispatcher counted errors.
    int (*run)(TarnRun& run);
    const char* missing;  // what is not built yet, for a command that cannot run
    const char* usage;    // its first usage line
    bool verilogArgs;     // whether it takes a Verilog command line
};

// The order here is the order of the list printed by usage; a command word that matches no entry
// ends in the unknown-command message and exit status 2.
const Command kCommands[] = {
    {"compile", "parse the sources in memory and elaborate the top-level units", tarnCompile,
     nullptr, "tarn compile [-E] [-M <file>] ARGS...", true},
    {"preprocess", "write the sources as the parser reads them, with `line directives (as compile -E)",
     tarnPreprocess, nullptr, "tarn preprocess [-M <file>] ARGS...", true},
    {"parse", "parse the sources into the binary work library, checking each unit by itself", tarnParse, nullptr,
     "tarn parse [-work <lib>] [-root <dir>] [-ini <file>] [-compact] ARGS...", true},
    {"elaborate", "elaborate units stored in binary libraries (parses nothing)", tarnElaborate, nullptr,
     "tarn elaborate -top <unit> [-work <lib>] [-L <lib>]... [-root <dir>] [-ini <file>] ARGS...", true},
    {"lib", "list, show, check or remove the units of binary libraries; register VHDL units", tarnLib, nullptr,
     "tarn lib list|show|remove|check|add-vhdl [-work <lib>] [-root <dir>] [-ini <file>] [-compact] [UNIT]", false},
    {"data", "read only modules, parameters, ports, nets and instances; print them as JSON (-format text: "
     "an outline; -deps: the files and missing modules of the hierarchy)", tarnData, nullptr,
     "tarn data [-format json|text] [-deps] ARGS...", true},
    {"dump", "compile, then write the design as indented text (tarn+dump=node: the node dump)", tarnDump,
     nullptr, "tarn dump [-elaborate] ARGS...", true},
    {"eval", "evaluate constant expressions as Tarn does", tarnEval, nullptr,
     "tarn eval [-95|-2001|-2005] [+define+<name>[=<value>]...] EXPR...", false},
    {"tokens", "preprocess and scan the sources, print every token as JSON (-count: only count)", tarnTokens,
     nullptr, "tarn tokens [-count] [-M <file>] ARGS...", true},
    {"tree", "compile, then print the elaborated hierarchy (-count: instances per module)", tarnTree, nullptr,
     "tarn tree [-count] [-elaborate] ARGS...", true},
};

// Printed at the end of both usage texts, ending in a newline so that commandUsage can append the
// -E line for compile after it.
const char kToolOptions[] =
    "Options of tarn itself (before or after the command):\n"
    "  -q, --quiet             no summary line\n"
    "  --verbose               progress messages too (also -v, before the command)\n"
    "  -diag-format <format>   gcc (default): file:line:col: error: text, the line and a caret;\n"
    "                          classic: as libtarn prints them; json: one JSON object per line\n"
    "  -M <file>               write the files read as a make rule (-MT <target>: its target)\n"
    "  -V, --version           versions of tarn and of the libraries it is built with\n";

// Names are padded to ten columns so the synopses line up; main passes stdout when help was asked
// for and stderr after a usage mistake.
void usage(std::FILE* out) {
    std::fprintf(out, "Usage: tarn [options] <command> ARGS...\n\nCommands:\n");
    for (const Command& c : kCommands) std::fprintf(out, "  %-10s %s\n", c.name, c.synopsis);
    std::fprintf(out,
                 "\nARGS is a Verilog command line: source files, -f files, -y/-v libraries,\n"
                 "+incdir+, +define+, -top, -G overrides and plus-arguments ('tarn compile -h'\n"
                 "lists them). Exit status: 0 without errors, 1 with errors, 2 on a usage mistake.\n\n%s",
                 kToolOptions);
}

// Help for one command, always on stdout: the Verilog option lines come from Tn_VerilogOptions
// only for commands with verilogArgs, followed by the options tarn reads itself.
void commandUsage(const Command& c) {
    std::printf("Usage: %s\n", c.usage);
    if (c.missing) std::printf("(not built yet: it needs %s)\n", c.missing);
    if (c.verilogArgs) {
        std::printf("\nARGS:\n");
        size_t n = 0;
        // usageLines sets n to the number of lines in the returned array.
        const char* const* lines = Tn_VerilogOptions::usageLines(n);
        for (size_t i = 0; i < n; ++i) std::printf("          %s\n", lines[i]);
        std::printf("          -F <file>  -f file whose paths are relative to it; $VAR, ${VAR}, $(VAR) in -f files\n"
                    "          -I<dir>  -D<name>[=<value>]  (as +incdir+ and +define+)\n");
    }
    std::printf("\n%s", kToolOptions);
    // -E is taken by toolOption only after the command word, and only compile lists it.
    if (!std::strcmp(c.name, "compile")) std::printf("  -E                      preprocess only (as tarn preprocess)\n");
}

// Each of these spellings sets ToolOptions::help, which main answers with usage or with
// commandUsage, depending on whether a command word was found.
bool isHelp(const char* a) {
    return !std::strcmp(a, "-h") || !std::strcmp(a, "--help") || !std::strcmp(a, "-help") || !std::strcmp(a, "-?");
}

// Settings gathered from both sides of the command word; main reads them only after the whole line
// is scanned, so a later -diag-format replaces an earlier one.
struct ToolOptions {
    bool quiet = false;
    bool verbose = false;
    TarnDiagnostics::Format format = TarnDiagnostics::GCC;
    std::string depFile, depTarget;
    bool preprocess = false;
    bool help = false;
};

// Takes argv[i] when it is an option of tarn itself (with its value);
// returns the number of arguments used, 0 when it is none, -1 after a
// mistake (reported).
int toolOption(int argc, char** argv, int i, bool beforeCommand, ToolOptions& o) {
    const char* a = argv[i];
    // Consumes the next argument as the option's value: returns 2 (option and value), or -1 when
    // the option is the last argument.
    auto value = [&](const char* name, std::string& target) {
        if (i + 1 >= argc) {
            std::fprintf(stderr, "tarn: %s requires a value\n", name);
            return -1;
        }
        target = argv[i + 1];
        return 2;
    };
    if (!std::strcmp(a, "-q") || !std::strcmp(a, "--quiet")) return o.quiet = true, 1;
    // -v belongs to tarn only before the command; after it, -v reaches the command as a Verilog
    // library option.
    if (!std::strcmp(a, "--verbose") || (beforeCommand && !std::strcmp(a, "-v"))) return o.verbose = true, 1;
    if (isHelp(a)) return o.help = true, 1;
    std::string format;
    int used = 0;
    if (!std::strcmp(a, "-diag-format") || !std::strcmp(a, "--diag-format")) {
        used = value(a, format);
    } else if (!std::strncmp(a, "-diag-format=", 13) || !std::strncmp(a, "--diag-format=", 14)) {
        format = std::strchr(a, '=') + 1;
        used = 1;
    }
    // used is -1 only when the detached form had no value; that message is already printed, so the
    // name check is skipped and -1 is returned.
    if (used) {
        if (used > 0 && !TarnDiagnostics::formatNamed(format, o.format)) {
            std::fprintf(stderr, "tarn: unknown -diag-format '%s' (gcc, classic or json)\n", format.c_str());
            return -1;
        }
        return used;
    }
    if (!std::strcmp(a, "-M")) return value(a, o.depFile);
    if (!std::strcmp(a, "-MT")) return value(a, o.depTarget);
    // Anything else, including every unknown dash option after the command, returns 0 and is left
    // for the command.
    if (!std::strcmp(a, "-E") && !beforeCommand) return o.preprocess = true, 1;
    return 0;
}

// A file name as make reads it in a rule.
std::string makeEscaped(const std::string& name) {
    std::string s;
    for (char c : name) {
        if (c == ' ' || c == '#' || c == '\\') s += '\\';
        if (c == '$') s += '$';
        s += c;
    }
    return s;
}

// target: every file read, then an empty rule for each (so that a file
// that goes away does not stop make).
bool writeDependencies(const ToolOptions& o, const std::vector<Port_String>& files) {
    // With -M x.d and files a.v b.v, the rule is "x.d:" followed by a.v and b.v on continuation
    // lines, then "a.v:" and "b.v:", each after a blank line; without -MT the dependency file is
    // its own target.
    std::string text = makeEscaped(o.depTarget.empty() ? o.depFile : o.depTarget) + ":";
    for (const Port_String& f : files) text += " \\\n  " + makeEscaped(f.str());
    text += "\n";
    for (const Port_String& f : files) text += "\n" + makeEscaped(f.str()) + ":\n";
    Port::Stream* out = Port::File::open(o.depFile.c_str(), Port::File::WRITE);
    if (!out) return false;
    // A short write counts as failure, which main reports as DependencyFileUnwritable.
    const bool ok = out->write(text.data(), text.size()) == text.size();
    Port::File::close(out);
    return ok;
}

int version() {
    std::printf("tarn %s\nlibtarn %s\n", Tn_Version::library(), Tn_Version::library());
    std::string components = Tn_Version::components();
    // Each component line is printed indented by two spaces; a line is printed only once its
    // newline has been found.
    for (size_t start = 0, nl; (nl = components.find('\n', start)) != std::string::npos; start = nl + 1)
        std::printf("  %s\n", components.substr(start, nl - start).c_str());
    std::printf("  heap: %s\n", kor_hugePageHeap() ? "transparent huge pages (glibc.malloc.hugetlb=1)" : "4 KB pages");
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    kor_restartWithHugePageHeap(argv);
    ToolOptions o;
    int i = 1;
    // Tool options are read until the first argument that does not start with a dash, which is
    // taken as the command word; --version answers at once, whatever came before it.
    for (; i < argc && argv[i][0] == '-'; ++i) {
        if (!std::strcmp(argv[i], "--version") || !std::strcmp(argv[i], "-V")) return version();
        const int used = toolOption(argc, argv, i, true, o);
        if (used < 0) return 2;
        if (used == 0) {
            std::fprintf(stderr, "tarn: unknown option '%s'\n\n", argv[i]);
            usage(stderr);
            return 2;
        }
        // The loop's own increment adds the last step, so a two-argument option such as -M x.d
        // advances i by 2.
        i += used - 1;
    }
    // No command word: help alone prints usage with status 0; anything else is a usage mistake
    // (status 2).
    if (i >= argc) {
        if (o.help) {
            usage(stdout);
            return 0;
        }
        usage(stderr);
        return 2;
    }
    const char* name = argv[i];
    if (!std::strcmp(name, "help")) {
        usage(stdout);
        return 0;
    }
    for (const Command& c : kCommands) {
        if (std::strcmp(name, c.name)) continue;
        TarnRun run;
        // args[0] is the program name, as in argv; tarnData never takes index 0 as one of its own
        // options.
        run.args.push_back(Port_String("tarn"));
        // The tool's own options come off the command line; the rest is the
        // command's (options inside -f files are all Verilog options).
        for (int k = i + 1; k < argc; ++k) {
            const int used = toolOption(argc, argv, k, false, o);
            if (used < 0) return 2;
            if (used == 0) run.args.push_back(Port_String(argv[k]));
            // Skips the value of a two-argument option such as -MT; an argument left for the
            // command (used 0) adds nothing.
            k += used > 0 ? used - 1 : 0;
        }
        // Checked only after the whole line is scanned, so -h before or after the command word
        // shows that command's usage instead of running it.
        if (o.help) {
            commandUsage(c);
            return 0;
        }
        if (c.missing) {
            std::fprintf(stderr, "tarn: '%s' is not built yet: it needs %s\n", c.name, c.missing);
            return 2;
        }
        run.preprocess = o.preprocess;
        // Constructed here so its sink is installed only while the command runs, and removed when
        // main returns.
        TarnDiagnostics diagnostics(o.format, o.verbose);
        // Stays 1 when the command is cut short by bad_alloc.
        int status = 1;
        // What a command made is freed as the exception leaves it, so the
        // message has the memory it needs.
        try {
            status = c.run(run);
        } catch (const std::bad_alloc&) {
            TN_ISSUE(OutOfMemory);
        }
        // Written even when the command failed, from whatever files the command recorded.
        if (!o.depFile.empty() && !writeDependencies(o, run.filesRead)) TN_ISSUE(DependencyFileUnwritable, o.depFile.c_str());
        // Counts come from the message dispatcher, so an error reported under a zero return still
        // makes status 1.
        const int errors = Port_MsgDispatcher::getErrCount(false);
        const int warnings = Port_MsgDispatcher::getWarnCount(false);
        if (errors && status == 0) status = 1;
        // The command's stdout is flushed before the summary goes to the diagnostics stream.
        std::fflush(stdout);
        if (!o.quiet) {
            std::vector<std::string> tops;
            for (const Port_String& t : run.tops) tops.push_back(t.str());
            // The top list appears in the summary only when the command set topsChosen.
            diagnostics.summary(errors, warnings, run.topsChosen ? &tops : nullptr);
        }
        return status;
    }
    std::fprintf(stderr, "tarn: unknown command '%s'\n\n", name);
    usage(stderr);
    return 2;
}
