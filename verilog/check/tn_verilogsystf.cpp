/*
 * Builds tables that map each system function and task name to a type read from a short signature
 * text. The tables are built once per process, on first use, with one table per language mode, and
 * each mode's table holds only the names that mode adds. A lookup walks the modes from
 * Verilog-1995 up to the one asked for, so a later mode sees every earlier entry. SignatureReader
 * turns the text into types: one type per parameter, carrying its direction and marks, wrapped as
 * a task type, or as a function type when a result word follows the list.
 */
#include "verilog/check/tn_verilogsystf.h"

#include <cstring>
#include <string>
#include <unordered_map>

namespace {

// One row gives several system names that share a single signature text.
struct Signature {
    const char* names;  // blank-separated
    const char* text;
};

// Verilog-1995 functions.
const Signature kFunctions1995[] = {
    {"$fopen", "(u in, u in opt) u"},
    {"$realtime", "() real"},
    {"$stime $time", "() u"},
    {"$bitstoreal", "(u in) real"},
    {"$realtobits", "(real in) u"},
    {"$itor", "(s in) real"},
    {"$rtoi", "(real in) s"},
    {"$dist_chi_square $dist_exponential $dist_poisson $dist_t", "(s inout, s in) s"},
    {"$dist_erlang $dist_normal $dist_uniform", "(s inout, s in, s in) s"},
    {"$random", "(s inout opt) s"},
    {"$test$plusargs", "(u in) u"},
};

// Functions added by Verilog-2001. The scanned arguments of $fscanf and
// $sscanf are the variables that receive the values.
const Signature kFunctions2001[] = {
    {"$fgetc $rewind $ftell", "(u in) u"},
    {"$ungetc", "(u in, u in) u"},
    {"$ferror", "(u in, u out) u"},
    {"$fgets", "(u out, u in) u"},
    {"$fread", "(...) u"},
    {"$fscanf $sscanf", "(u in, u in, ... out) u"},
    {"$fseek", "(u in, u in, u in) u"},
    {"$sformat", "(u out, u in, ...) u"},
    {"$signed", "(u in) s"},
    {"$unsigned", "(s in) u"},
    {"$value$plusargs", "(u in, u out) u"},
};

// Verilog-1995 tasks. Display-like tasks take anything (strings, empty
// arguments, scopes for %m-less hierarchy printing); the memory of $readmem
// and the scopes of $dumpvars, $printtimescale and $sdf_annotate are names
// rather than values.
const Signature kTasks1995[] = {
    {"$display $displayb $displayh $displayo $monitor $monitorb $monitorh $monitoro "
     "$strobe $strobeb $strobeh $strobeo $write $writeb $writeh $writeo",
     "(... in opt any)"},
    {"$fdisplay $fdisplayb $fdisplayh $fdisplayo $fmonitor $fmonitorb $fmonitorh $fmonitoro "
     "$fstrobe $fstrobeb $fstrobeh $fstrobeo $fwrite $fwriteb $fwriteh $fwriteo",
     "(u in, ... in opt any)"},
    {"$fclose $dumpfile $dumplimit", "(u in)"},
    {"$readmemb $readmemh", "(u in, u in any, u in opt, u in opt)"},
    {"$sdf_annotate", "(u in, u in opt any, u in opt, u in opt, u in opt, u in opt, u in opt)"},
    {"$printtimescale", "(u in opt any)"},
    {"$finish $stop", "(u in opt)"},
    {"$monitoroff $monitoron $dumpall $dumpflush $dumpoff $dumpon", "()"},
    {"$timeformat", "(s in opt, u in opt, u in opt, u in opt)"},
    {"$dumpvars", "(u in opt, ... in opt any)"},
};

// Tasks added by Verilog-2001.
const Signature kTasks2001[] = {
    {"$fflush $dumpportson $dumpportsall $dumpportsoff $dumpportsflush", "(u in opt)"},
    {"$swrite $swriteb $swriteh $swriteo", "(u out, ... in opt any)"},
    {"$sformat", "(u out, u in, ... in opt any)"},
    {"$dumpports", "(... in opt any)"},
    {"$dumpportslimit", "(u in, u in opt)"},
};

// Functions added by Verilog-2005.
const Signature kFunctions2005[] = {
    {"$clog2", "(u in) s"},
};

// Tasks Verilog-2005 code commonly uses: the severity tasks (accepted as
// Verilog-2005 simulators accept them), a format and its arguments;
// $fatal's first argument is the $finish level.
const Signature kTasks2005[] = {
    {"$error $warning $info", "(... in opt any)"},
    {"$fatal", "(u in opt, ... in opt any)"},
};

// Keyed by the full name, "$" included, exactly as the rows spell it.
typedef std::unordered_map<std::string, Tn_VerilogTypePtr> Table;

// Splits each row's names on blanks; the next > pos test drops the empty pieces left by doubled or
// trailing blanks. For "$stime $time": pos 0 finds the blank at 6 and yields "$stime", pos 7
// reaches the end at 12 and yields "$time", and pos 13 ends the loop.
void fill(Table& table, const Signature* begin, const Signature* end) {
    for (const Signature* s = begin; s != end; ++s) {
        std::string names(s->names);
        size_t pos = 0;
        while (pos < names.size()) {
            size_t next = names.find(' ', pos);
            if (next == std::string::npos) next = names.size();
            // The text is parsed anew for each name, so names in one row get separate type
            // objects. A name repeated within one table keeps the last row's type, and a malformed
            // text stores a null pointer.
            if (next > pos) table[names.substr(pos, next - pos)] = Tn_VerilogSysTf::signature(s->text);
            pos = next + 1;
        }
    }
}

// Per mode, what it adds to the modes before it.
struct Tables {
    // Indexed by the Mode value: 0 is Verilog-1995, 1 is Verilog-2001, 2 is Verilog-2005.
    Table functions[3], tasks[3];
    Tables() {
        fill(functions[0], std::begin(kFunctions1995), std::end(kFunctions1995));
        fill(functions[1], std::begin(kFunctions2001), std::end(kFunctions2001));
        fill(functions[2], std::begin(kFunctions2005), std::end(kFunctions2005));
        fill(tasks[0], std::begin(kTasks1995), std::end(kTasks1995));
        fill(tasks[1], std::begin(kTasks2001), std::end(kTasks2001));
        fill(tasks[2], std::begin(kTasks2005), std::end(kTasks2005));
    }
};

// A function-local static, so the tables are built on the first lookup and C++11 makes that first
// construction thread-safe.
const Tables& tables() {
    static const Tables t;
    return t;
}

// The entry in the tables of the modes up to mode.
const Tn_VerilogType* find(const Table* tables, int mode, const Port_String& name) {
    // mode must be 0 to 2 to stay inside the arrays. The earliest mode that holds the name
    // supplies the entry.
    for (int m = 0; m <= mode; ++m) {
        auto it = tables[m].find(name.str());
        // An entry whose signature failed to parse holds null, so it reads the same as an absent
        // name.
        if (it != tables[m].end()) return it->second.get();
    }
    return nullptr;
}

// Reads the words of a signature text.
class SignatureReader {
public:
    explicit SignatureReader(const char* text) : p_(text) {}

    // Reads "(", then comma-separated parameters up to ")", then an optional result word. For "(u
    // in, u in opt) u": the first parameter is an unsigned scalar marked input; the second is also
    // marked optional; ")" ends the list; "u" becomes the result, giving a function. With no
    // result word the result is a task. A missing "(", a bad parameter or separator, an unknown
    // result, or any word after the result gives null.
    Tn_VerilogTypePtr read() {
        if (!punct('(')) return Tn_VerilogTypePtr();
        Tn_VerilogTypeList params;
        if (!punct(')')) {
            for (;;) {
                Tn_VerilogTypePtr t = parameter();
                if (!t) return Tn_VerilogTypePtr();
                params.push_back(t);
                if (punct(')')) break;
                if (!punct(',')) return Tn_VerilogTypePtr();
            }
        }
        std::string w = word();
        if (w.empty()) return Tn_VerilogType::createTask(params);
        Tn_VerilogTypePtr result = valueType(w);
        if (!result || !word().empty()) return Tn_VerilogTypePtr();
        return Tn_VerilogType::createFunction(result, params);
    }

private:
    // Only the space character counts as a blank; tabs would become part of a word.
    void blanks() {
        while (*p_ == ' ') ++p_;
    }
    bool punct(char c) {
        blanks();
        if (*p_ != c) return false;
        ++p_;
        return true;
    }
    // A word runs up to a blank, comma, parenthesis or the end of the text. It is empty when one
    // of these comes first, which is how callers detect punctuation.
    std::string word() {
        blanks();
        const char* start = p_;
        while (*p_ && !std::strchr(" ,()", *p_)) ++p_;
        return std::string(start, p_);
    }
    static Tn_VerilogTypePtr valueType(const std::string& w) {
        if (w == "u") return Tn_VerilogType::createScalar(false);
        if (w == "s") return Tn_VerilogType::createScalar(true);
        if (w == "real") return Tn_VerilogType::createReal();
        return Tn_VerilogTypePtr();
    }
    // Reads the type word ("..." is a word, since dots do not end one), then any number of marks.
    // An empty word means punctuation or the end is next, which ends the parameter. Any other word
    // makes the parameter, and with it the whole read, fail.
    Tn_VerilogTypePtr parameter() {
        std::string w = word();
        Tn_VerilogTypePtr t = w == "..." ? Tn_VerilogType::createEllipses() : valueType(w);
        if (!t) return t;
        for (;;) {
            const char* mark = p_;
            w = word();
            if (w == "in") t->setInput();
            else if (w == "out") t->setOutput();
            else if (w == "inout") t->setInout();
            else if (w == "opt") t->setOptional();
            else if (w == "any") t->setAcceptsAny();
            else if (w.empty()) return t;
            else {
                p_ = mark;
                return Tn_VerilogTypePtr();
            }
        }
    }

    const char* p_;
};

}  // namespace

// Each call parses the text again and returns new type objects.
Tn_VerilogTypePtr Tn_VerilogSysTf::signature(const char* text) { return SignatureReader(text).read(); }

const Tn_VerilogType* Tn_VerilogSysTf::function(const Port_String& name, Mode mode) {
    return find(tables().functions, mode, name);
}

const Tn_VerilogType* Tn_VerilogSysTf::task(const Port_String& name, Mode mode) {
    return find(tables().tasks, mode, name);
}

// The result equals the Mode value of the earliest table that holds the name, so callers can
// compare it with a Mode.
int32_t Tn_VerilogSysTf::firstMode(const Port_String& name, bool function) {
    const Table* t = function ? tables().functions : tables().tasks;
    for (int m = 0; m < 3; ++m)
        if (t[m].count(name.str())) return m;
    return -1;
}

// An exact name match: $clog2 is the only name that answers true.
bool Tn_VerilogSysTf::isConstantFunction(const Port_String& name) { return name == "$clog2"; }
