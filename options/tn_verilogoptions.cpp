/*
 * Reads one call's arguments into a Record that copies of Tn_VerilogOptions share through a
 * shared_ptr; parse makes a fresh Record, so earlier copies keep the old one. The first token is
 * the program name; each later token goes to Parser::argument, which dispatches on a leading '+'
 * or '-' and treats anything else as a source file. Options that need a value take the next token
 * of the same argument list or option file, and -f and -F splice a file's tokens in after the
 * current one. Problems become messages, and parse returns the errors issued since it began plus
 * the help requests, so nonzero means the call asked for no run.
 */
#include "options/tn_verilogoptions.h"

#include <algorithm>
#include <boost/regex.hpp>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "port/port_file.h"
#include "options/tn_optionstream.h"
#include "util/tn_message.h"
#include "util/tn_messagecheckpoint.h"

namespace {

// "dir/" and "dir\" name dir; a lone "/" stays the root.
Port_String withoutTrailingSeparators(Port_String s) {
    while (s.GetLength() > 1 && (s[s.GetLength() - 1] == '/' || s[s.GetLength() - 1] == '\\')) s.SetLength(s.GetLength() - 1);
    // "inc//" and "inc\" give "inc"; a lone "/" is left as the root.
    return s;
}

// Printed one per line by printUsage and handed out by usageLines.
const char* const kUsageLines[] = {
    "[-verilog2001 yes|no]",
    "[+pls_client]",
    "{-f <file>}",
    "[-ini <inifile>]",
    "[-root <dir>]",
    "{-work <library>}",
    "{-y <libdir>}",
    "{-v <libfile>}",
    "{-top <topdesignunit>}",
    "{-G[<parameter>=]<value>}",
    "[-timestamp <timestamp>]",
    "[-[no]recursive",
    "[-iteration_limit <iteration_limit>]",
    "[-recursion_limit <recursion_limit>]",
    "[-instance_limit <instance_limit>]",
    "[-compact]",
    "{+incdir+<incdir>{+<incdir>}}",
    "{+libext+<libext>{+<libext>}}",
    "{+define+<name>[=<value>]{+<name>[=<value>]}}",
    "[+mindelays | +typdelays | +maxdelays]",
    "{+<user-plusarg>}",
    "<file> {<file>}",
};

// Edit distance of two texts (insertions, deletions, substitutions).
size_t editDistance(const std::string& a, const std::string& b) {
    // One row suffices: diagonal keeps the previous row's value at j - 1 before it is overwritten.
    // "incdri" against "incdir" gives 2, two substitutions.
    std::vector<size_t> row(b.size() + 1);
    for (size_t j = 0; j <= b.size(); ++j) row[j] = j;
    for (size_t i = 1; i <= a.size(); ++i) {
        size_t diagonal = row[0];
        row[0] = i;
        for (size_t j = 1; j <= b.size(); ++j) {
            const size_t above = row[j];
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
            diagonal = above;
        }
    }
    return row[b.size()];
}

// A non-negative decimal integer that fits 32 bits, and nothing else.
bool decimalValue(const Port_String& s, int32_t& value) {
    // At most ten digits keeps v within int64 (9999999999 at worst) before the INT32_MAX check:
    // "2147483648" fails, and "", "+5" and "-1" fail on their characters.
    if (s.IsEmpty() || s.GetLength() > 10) return false;
    int64_t v = 0;
    for (int i = 0; i < s.GetLength(); ++i) {
        if (s[i] < '0' || s[i] > '9') return false;
        v = v * 10 + (s[i] - '0');
    }
    if (v > INT32_MAX) return false;
    value = static_cast<int32_t>(v);
    return true;
}

}  // namespace

// Reads the tokens of one call into a record.
class Tn_VerilogOptions::Parser {
public:
    typedef Tn_OptionStream::Token Token;

    // r_ refers to the Record that parse has just made.
    Parser(Tn_VerilogOptions& opts, Tn_OptionStream& ts) : o_(opts), r_(*opts.r_), ts_(ts) {}

    int helpRequests = 0;

    void argument(const Token& tok) {
        // Broken tokens were reported when read.
        if (tok.broken) return;
        at_ = &tok;
        if (tok.text.GetAt(0) == '+')
            plus(tok.text);
        else if (tok.text.GetAt(0) == '-')
            dash(tok.text);
        else
            sourceFile(tok);
    }

private:
    void sourceFile(const Token& tok) {
        // Relative names resolve against the token's -F directory; only an existing file is kept.
        const Port_String path = tok.path();
        if (Port::File::isfile(path.c_str()))
            r_.sourceFiles.push_back(path);
        else if (Port::File::isdir(path.c_str()))
            TN_ISSUE_PLACED(SourceFileIsDirectory, tok.place(), path.c_str());
        else
            TN_ISSUE_PLACED(SourceFileMissing, tok.place(), path.c_str());
    }

    // A path given by the current token (relative to its -F file).
    Port_String path(const Port_String& text) const {
        // Copies the current token to reuse its base, so a value from an -F file resolves against
        // that file's directory.
        Token t = *at_;
        t.text = text;
        return t.path();
    }

    void plus(Port_String arg) {
        // "+incdir+a+b" becomes "incdir+a+b": the key is "incdir" and the pieces are "a" and "b".
        arg.Trim("+", Port::TRIM_LEFT);
        int pos = 0;
        Port_String key;
        if (!arg.NextToken("+", pos, key, Port::PARSE_TRIMMED)) return;
        Port_String piece;
        if (key == "incdir") {
            while (arg.NextToken("+", pos, piece, Port::PARSE_TRIMMED)) includeDirectory(piece);
        } else if (key == "libext") {
            while (arg.NextToken("+", pos, piece, Port::PARSE_VERBATIM)) r_.libraryExtensions.push_back(piece);
        } else if (key == "define") {
            while (arg.NextToken("+", pos, piece, Port::PARSE_TRIMMED)) r_.macroDefinitions.push_back(piece);
        } else if (key == "mindelays") {
            r_.delaySelection = 0;
        } else if (key == "typdelays") {
            r_.delaySelection = 1;
        } else if (key == "maxdelays") {
            r_.delaySelection = 2;
        } else {
            // A user's plus-argument; one that looks like a misspelt option is
            // kept all the same, with a hint.
            Port_String lower = key;
            // "+Incdr+x" lowers to "incdr", 1 from "incdir", so it gets the hint and is still
            // stored as the plus argument "Incdr+x". The names are tried in order and only the
            // first within 2 is named.
            lower.MakeLower();
            for (const char* option : {"incdir", "define", "libext"})
                if (editDistance(lower.str(), option) <= 2) {
                    TN_ISSUE_PLACED(PlusArgLooksLikeOption, at_->place(), arg.c_str(), option);
                    break;
                }
            r_.plusArgs.push_back(arg);
        }
    }

    void includeDirectory(const Port_String& piece) {
        // A missing directory is reported and left out of the list.
        const Port_String dir = path(withoutTrailingSeparators(piece));
        if (Port::File::isdir(dir.c_str()))
            r_.includeDirectories.push_back(dir);
        else
            TN_ISSUE_PLACED(IncludeDirMissing, at_->place(), dir.c_str());
    }

    typedef void (Parser::*Handler)(const Port_String& opt);
    struct Option {
        const char* name;
        Handler handler;
    };

    void dash(Port_String opt) {
        // Every leading '-' goes, so "--top" is read as "-top".
        opt.Trim("-", Port::TRIM_LEFT);
        // The prefix forms come before the table, since "-Gw=8", "-Iinc" and "-DX" match no name
        // exactly.
        if (opt.GetAt(0) == 'G') return paramOverride(opt);
        // -I<dir> and -D<name>[=<value>], as other tools write +incdir+ and +define+.
        if (opt.GetAt(0) == 'I') return includeOption(opt);
        if (opt.GetAt(0) == 'D') return defineOption(opt);
        static const Option table[] = {
            {"f", &Parser::optionFile},
            {"F", &Parser::relativeOptionFile},
            {"top", &Parser::top},
            {"L", &Parser::searchLibrary},
            {"ini", &Parser::ini},
            {"root", &Parser::root},
            {"work", &Parser::work},
            {"y", &Parser::libraryDirectory},
            {"v", &Parser::libraryFile},
            {"verilog2001", &Parser::verilog2001},
            {"verilog2005", &Parser::verilog2005},
            {"2001", &Parser::mode2001},
            {"2005", &Parser::mode2005},
            {"95", &Parser::mode1995},
            {"1995", &Parser::mode1995},
            {"timestamp", &Parser::timestamp},
            {"recursive", &Parser::recursive},
            {"norecursive", &Parser::noRecursive},
            {"iteration_limit", &Parser::iterationLimit},
            {"recursion_limit", &Parser::recursionLimit},
            {"instance_limit", &Parser::instanceLimit},
            {"compact", &Parser::compact},
            {"help", &Parser::help},
            {"h", &Parser::help},
            {"?", &Parser::help},
        };
        // Names must match exactly; the first entry that does handles it.
        for (const Option& o : table)
            if (opt == o.name) return (this->*o.handler)(opt);
        TN_ISSUE_PLACED(UnrecognizedOption, at_->place(), opt.c_str());
    }

    // The value of option opt: the next token of the same argument list or
    // -f file. Another option is no value, and neither is nothing at all:
    // both are errors (a value broken by an unset variable was reported).
    bool value(const Port_String& opt, Port_String& v, bool mayBeNegative = false) {
        // peekValue is null at the end of the current list or file, so a value is never taken from
        // another file.
        const Token* next = ts_.peekValue();
        const char c = next ? next->text.GetAt(0) : '\0';
        if (!next || (c == '-' && !mayBeNegative) || c == '+') {
            TN_ISSUE_PLACED(OptionValueMissing, at_->place(), opt.c_str());
            return false;
        }
        // The value is kept in value_ so that at_ and the token handed to pushOptionFile stay
        // valid once the stream moves on; a broken value is still consumed.
        value_ = ts_.next();
        at_ = &value_;
        if (value_.broken) return false;
        v = value_.text;
        return true;
    }
    bool pathValue(const Port_String& opt, Port_String& v) {
        if (!value(opt, v)) return false;
        // Resolved against the value token's base, not the option's.
        v = value_.path();
        return true;
    }
    bool decimal(const Port_String& opt, int32_t& target) {
        Port_String v;
        // Negative-looking values are taken, so "-5" is reported as not decimal rather than as
        // missing.
        if (!value(opt, v, true)) return false;
        if (decimalValue(v, target)) return true;
        TN_ISSUE_PLACED(OptionNotDecimal, at_->place(), v.c_str(), opt.c_str());
        return false;
    }

    void optionFile(const Port_String& opt) {
        Port_String file;
        if (pathValue(opt, file)) ts_.pushOptionFile(file, &value_, false);
    }
    void relativeOptionFile(const Port_String& opt) {
        Port_String file;
        if (pathValue(opt, file)) ts_.pushOptionFile(file, &value_, true);
    }
    void top(const Port_String& opt) {
        Port_String unit;
        if (!value(opt, unit)) return;
        // A repeated unit is reported and only its first mention kept.
        if (std::find(r_.topUnits.begin(), r_.topUnits.end(), unit) != r_.topUnits.end())
            TN_ISSUE_PLACED(TopUnitRepeated, at_->place(), unit.c_str());
        else
            r_.topUnits.push_back(unit);
    }
    void searchLibrary(const Port_String& opt) {
        Port_String v;
        if (value(opt, v)) r_.searchLibraries.push_back(v);
    }
    // Both the ini file and the root directory are resolved as paths; the work library name is
    // kept as given.
    void ini(const Port_String& opt) { pathValue(opt, r_.iniFile); }
    void root(const Port_String& opt) { pathValue(opt, r_.rootDirectory); }
    void work(const Port_String& opt) { value(opt, r_.workLibrary); }
    void libraryDirectory(const Port_String& opt) {
        Port_String dir;
        if (!value(opt, dir)) return;
        dir = path(withoutTrailingSeparators(dir));
        if (Port::File::isdir(dir.c_str()))
            r_.librarySearchList.push_back("dir:" + dir);
        else
            TN_ISSUE_PLACED(LibraryDirMissing, at_->place(), dir.c_str());
    }
    void libraryFile(const Port_String& opt) {
        Port_String file;
        if (!pathValue(opt, file)) return;
        if (Port::File::isfile(file.c_str()))
            r_.librarySearchList.push_back("file:" + file);
        else
            TN_ISSUE_PLACED(LibraryFileMissing, at_->place(), file.c_str());
    }
    void includeOption(const Port_String& opt) {
        // "-Iinc" gives "inc"; a bare "-I" takes the next token instead.
        Port_String dir = opt.Extract(1);
        if (dir.IsEmpty() && !value(opt, dir)) return;
        includeDirectory(dir);
    }
    void defineOption(const Port_String& opt) {
        // The definition is stored as given, as +define+ pieces are.
        Port_String definition = opt.Extract(1);
        if (definition.IsEmpty() && !value(opt, definition)) return;
        r_.macroDefinitions.push_back(definition);
    }
    // yes or no; another word is no value and stays an argument of its own.
    bool yesNo(const Port_String& opt, bool& isYes) {
        // Whole-token matches: "y", "ye", "yes", "n" and "no", each letter in either case. Any
        // other token is reported and left unread, so it is then handled as an argument of its
        // own.
        static const boost::regex yes("[Yy]([Ee]([Ss])?)?"), no("[Nn][Oo]?");
        const Token* next = ts_.peekValue();
        if (!next) {
            TN_ISSUE_PLACED(OptionValueMissing, at_->place(), opt.c_str());
            return false;
        }
        isYes = boost::regex_match(next->text.str(), yes);
        if (!isYes && !boost::regex_match(next->text.str(), no)) {
            TN_ISSUE_PLACED(OptionNotYesNo, at_->place(), opt.c_str(), next->text.c_str());
            return false;
        }
        ts_.next();
        return true;
    }
    // The language modes: 1364-1995, 1364-2001 (the default) and 1364-2005,
    // which extends 2001.
    void verilog2001(const Port_String& opt) {
        bool isYes = false;
        // no to -verilog2001 means 1995; no to -verilog2005 falls back to 2001.
        if (yesNo(opt, isYes)) isYes ? mode2001(opt) : mode1995(opt);
    }
    void verilog2005(const Port_String& opt) {
        bool isYes = false;
        if (yesNo(opt, isYes)) isYes ? mode2005(opt) : mode2001(opt);
    }
    void mode2005(const Port_String&) {
        // 2005 extends 2001, so the 2001 flag is set as well.
        r_.verilog2001 = 1;
        r_.verilog2005 = true;
    }
    void mode2001(const Port_String&) {
        r_.verilog2001 = 1;
        r_.verilog2005 = false;
    }
    void mode1995(const Port_String&) {
        r_.verilog2001 = 0;
        r_.verilog2005 = false;
    }
    void timestamp(const Port_String& opt) { decimal(opt, r_.timestamp); }
    void recursive(const Port_String&) { r_.recursive = true; }
    void noRecursive(const Port_String&) { r_.recursive = false; }
    void iterationLimit(const Port_String& opt) { decimal(opt, r_.iterationLimit); }
    void recursionLimit(const Port_String& opt) { decimal(opt, r_.recursionLimit); }
    void instanceLimit(const Port_String& opt) { decimal(opt, r_.instanceLimit); }
    void compact(const Port_String&) { r_.compact = true; }
    void help(const Port_String&) {
        // Counted so that parse returns nonzero after a help request.
        o_.printUsage();
        ++helpRequests;
    }

    // -Gname=value, -Gvalue, or -G followed by the override as the next token.
    void paramOverride(const Port_String& opt) {
        // The optional "name=" part cannot cross an '=': "-Gw=8" gives name "w" and value "8",
        // "-Ga=b=c" gives "a" and "b=c", and "-G8" gives an empty name and "8". A bare "-G" takes
        // the next token, which may start with '-'.
        static const boost::regex split("(([^=]*)=)?(.*)");
        Port_String text;
        if (opt.GetLength() == 1) {
            if (!value(opt, text, true)) return;
        } else {
            text = opt.Extract(1);
        }
        boost::smatch m;
        boost::regex_match(text.str(), m, split);  // always matches
        r_.paramOverrides.emplace_back(Port_String(m[2].str()), Port_String(m[3].str()));
    }

    Tn_VerilogOptions& o_;
    Record& r_;
    Tn_OptionStream& ts_;
    // The token being read (an option, or the value it took).
    const Token* at_ = nullptr;
    Token value_;
};

// Copies and assignments share this Record rather than duplicating it.
Tn_VerilogOptions::Tn_VerilogOptions() : r_(std::make_shared<Record>()) {}

Tn_VerilogOptions::Tn_VerilogOptions(const Tn_VerilogOptions& o) : r_(o.r_) {}

Tn_VerilogOptions& Tn_VerilogOptions::operator=(const Tn_VerilogOptions& o) {
    r_ = o.r_;
    return *this;
}

Tn_VerilogOptions::~Tn_VerilogOptions() {}

int Tn_VerilogOptions::parse(const Tn_StringList& args) {
    // Counts only the errors issued after this point.
    Tn_MessageCheckpoint checkpoint;
    // A record of its own, which the parser fills.
    r_ = std::make_shared<Record>();
    Tn_OptionStream ts(args);
    r_->programName = ts.nextToken();
    Parser p(*this, ts);
    while (ts.moreTokens()) {
        const Tn_OptionStream::Token t = ts.next();
        p.argument(t);
    }
    // Taken after the loop, once every -f file has been read.
    r_->optionFiles = ts.filesRead();
    return checkpoint.errorCount() + p.helpRequests;
}

bool Tn_VerilogOptions::hasPlusArg(const Port_String& prefix) const {
    // Plus arguments are stored without their leading '+'; the prefix must match at position 0.
    for (const Port_String& a : r_->plusArgs)
        if (a.GetIndexOfString(prefix, Port::COMPARE_EXACT) == 0) return true;
    return false;
}

Port_String Tn_VerilogOptions::plusArgValue(const Port_String& prefix) const {
    // With "seed=5" stored, prefix "seed=" gives "5"; the first match wins, and an empty string
    // means none.
    for (const Port_String& a : r_->plusArgs)
        if (a.GetIndexOfString(prefix, Port::COMPARE_EXACT) == 0) return a.Extract(prefix.GetLength());
    return Port_String();
}

const char* const* Tn_VerilogOptions::usageLines(size_t& count) {
    count = sizeof kUsageLines / sizeof kUsageLines[0];
    return kUsageLines;
}

void Tn_VerilogOptions::printUsage() const {
    // The usage lines are framed by blank status lines.
    TN_ISSUE(StatusBlank);
    TN_ISSUE(UsageHeader, r_->programName.c_str());
    for (const char* line : kUsageLines) TN_ISSUE(UsageLine, line);
    TN_ISSUE(StatusBlank);
}
