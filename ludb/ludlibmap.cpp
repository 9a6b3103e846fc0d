/*
 * Maps logical library names to directories and keeps one SQLite registry of units per library
 * directory, opened as a connection held in open_. A name resolves through the entries read from
 * the ini file, else to a directory of that name under root_. openLibRef (which creates the
 * directory and table) or loadLibRef (which only reads an existing file) must run before the
 * traversal, lookup, add and remove calls, which return false or null for a library without an
 * open connection. Rows of the units table become LudLibUnit values through the shared column list
 * kColumns. findLibUnit keeps its prepared statements in finds_, one per connection, and the
 * destructor finalizes them before closing the connections.
 */
#include "ludb/ludlibmap.h"

#include <sqlite3.h>

#include <algorithm>
#include <fstream>
#include <set>

#include "port/port_file.h"
#include "util/tn_message.h"

#include <dirent.h>

// Each Type value has its word; any other number, including the 0 of a default-built LudLibUnit,
// gives "unknown".
const char* LudLibUnit::typeText(int32_t type) {
    switch (type) {
    case VHDL_ENTITY: return "entity";
    case VHDL_ARCHITECTURE: return "architecture";
    case VHDL_CONFIGURATION: return "configuration";
    case VERILOG_UNIT: return "module";
    case VERILOG_UNIT_2: return "primitive";
    case VERILOG_DESIGN: return "design";
    default: return "unknown";
    }
}

// Prepared statement that finalizes itself.
class LudStatement {
public:
    // A failed prepare leaves s_ null, so operator bool reports it and the destructor finalizes
    // nothing.
    LudStatement(sqlite3* db, const char* sql) {
        if (sqlite3_prepare_v2(db, sql, -1, &s_, nullptr) != SQLITE_OK) s_ = nullptr;
    }
    ~LudStatement() { sqlite3_finalize(s_); }
    explicit operator bool() const { return s_ != nullptr; }
    sqlite3_stmt* get() const { return s_; }
    // SQLITE_TRANSIENT makes SQLite copy the text, so the Port_String may go away before the
    // statement is stepped.
    void text(int i, const Port_String& t) { sqlite3_bind_text(s_, i, t.c_str(), t.GetLength(), SQLITE_TRANSIENT); }
    void integer(int i, int64_t v) { sqlite3_bind_int64(s_, i, v); }
    // A NULL column gives an empty string rather than a null pointer being wrapped.
    Port_String column(int i) const {
        const unsigned char* t = sqlite3_column_text(s_, i);
        return t ? Port_String(reinterpret_cast<const char*>(t), sqlite3_column_bytes(s_, i)) : Port_String();
    }

private:
    sqlite3_stmt* s_ = nullptr;
};

namespace {

// Strips spaces, tabs and carriage returns at both ends: " \twork \r" gives "work", and a line of
// blanks only gives "".
std::string trim(const std::string& s) {
    size_t b = s.find_first_not_of(" \t\r");
    if (b == std::string::npos) return std::string();
    size_t e = s.find_last_not_of(" \t\r");
    return s.substr(b, e - b + 1);
}

// Column indexes 0 to 5 follow the order of kColumns; the kind is narrowed back to the 32 bits it
// was stored from.
LudLibUnit unitOf(const LudStatement& st) {
    return LudLibUnit(st.column(0), st.column(1), static_cast<int32_t>(sqlite3_column_int64(st.get(), 2)), st.column(3),
                      st.column(4), sqlite3_column_int64(st.get(), 5));
}

// Shared by the SELECT and INSERT statements so that unitOf's indexes 0..5 and addLibUnit's bind
// positions 1..6 name the same columns.
const char* const kColumns = "primary_name, secondary_name, kind, source, key, time";

}  // namespace

LudLibMap::LudLibMap() {}

// SQLite will not close a connection that still has unfinalized statements, hence the cached
// lookups are dropped first.
LudLibMap::~LudLibMap() {
    finds_.clear();  // statements go before their registries
    for (auto& o : open_) sqlite3_close(o.second);
}

// Relative paths are taken from the ini file's directory, kept with its trailing slash: for
// "/a/b/lib.ini" dir is "/a/b/", and "work = w" maps to "/a/b/w". A file name without a slash
// leaves dir empty, so relative paths stay relative to the current directory.
bool LudLibMap::setUserLudbIniFile(const char* file) {
    std::ifstream in(file);
    if (!in) {
        TN_ISSUE(LudbIniUnreadable, file);
        return false;
    }
    std::string dir(file);
    size_t slash = dir.rfind('/');
    dir = slash == std::string::npos ? std::string() : dir.substr(0, slash + 1);
    std::string line;
    int number = 0;
    bool ok = true;
    // Lines are numbered from 1 for messages; a bad line makes the result false but the rest of
    // the file is still read.
    while (std::getline(in, line)) {
        ++number;
        size_t hash = line.find('#');
        if (hash != std::string::npos) line.resize(hash);
        line = trim(line);
        if (line.empty()) continue;
        size_t eq = line.find('=');
        std::string name = eq == std::string::npos ? std::string() : trim(line.substr(0, eq));
        std::string path = eq == std::string::npos ? std::string() : trim(line.substr(eq + 1));
        if (name.empty() || path.empty()) {
            TN_ISSUE(LudbIniLine, file, number);
            ok = false;
            continue;
        }
        // Only a leading '/' counts as absolute.
        if (path[0] != '/') path = dir + path;
        // A vector with a linear search keeps the file's order, which traverseLibs reports names
        // in.
        auto it = std::find_if(mapped_.begin(), mapped_.end(), [&](const std::pair<Port_String, Port_String>& m) {
            return m.first == name.c_str();
        });
        // A later line for the same name wins, keeping the first one's place.
        if (it != mapped_.end())
            it->second = path;
        else
            mapped_.emplace_back(Port_String(name), Port_String(path));
    }
    return ok;
}

void LudLibMap::setLudbDir(const char* dir) { root_ = dir; }

// A mapped name wins; otherwise root_ is prefixed, so root "/r" and lib "work" give "/r/work", and
// with no root the name itself is a path relative to the current directory.
Port_String LudLibMap::physicalPathNameOfLib(const char* lib) const {
    for (const auto& m : mapped_)
        if (m.first == lib) return m.second;
    if (root_.IsEmpty()) return Port_String(lib);
    return root_ + "/" + lib;
}

// Null for any library not opened by openLibRef or loadLibRef; every public query and change
// checks this first.
sqlite3* LudLibMap::registry(const char* lib) const {
    auto it = open_.find(Port_String(lib));
    return it == open_.end() ? nullptr : it->second;
}

bool LudLibMap::exec(const char* lib, sqlite3* db, const char* sql) {
    char* error = nullptr;
    // Some lock conflicts are reported at once, not through the busy
    // handler (switching a registry that several writers create together
    // to WAL): try again for as long as the busy timeout would wait.
    int rc;
    // rc & 0xff drops the extended part of the result code so extended BUSY and LOCKED codes also
    // retry. Up to 6001 attempts with 10 ms sleeps come to about 60 seconds, the busy timeout set
    // when opening. The error text of a failed attempt is freed so only the last one is reported.
    for (int tries = 0;; ++tries) {
        rc = sqlite3_exec(db, sql, nullptr, nullptr, &error);
        const int primary = rc & 0xff;
        if ((primary != SQLITE_BUSY && primary != SQLITE_LOCKED) || tries == 6000) break;
        sqlite3_free(error);
        error = nullptr;
        sqlite3_sleep(10);
    }
    // The message prefers sqlite3_exec's own error text and falls back to the connection's.
    if (rc == SQLITE_OK) return true;
    TN_ISSUE(LudbRegistry, lib, error ? error : sqlite3_errmsg(db));
    sqlite3_free(error);
    return false;
}

// Makes dir and the directories above it.
static bool makeDirectories(const Port_String& dir) {
    // Recurses to the parent first: for "/a/b/c" with only "/a" present it makes "/a/b", then
    // "/a/b/c". slash > 0 stops at a top-level name such as "/x", and a name without any slash is
    // made directly.
    if (Port::File::isdir(dir.c_str())) return true;
    const std::string& d = dir.str();
    const size_t slash = d.find_last_of('/');
    if (slash != std::string::npos && slash > 0 && !makeDirectories(Port_String(d.substr(0, slash)))) return false;
    return Port::File::mkdir(dir.c_str());
}

bool LudLibMap::openLibRef(const char* lib) {
    const Port_String dir = physicalPathNameOfLib(lib);
    if (!makeDirectories(dir)) return false;
    sqlite3* db = registry(lib);
    if (!db) {
        const Port_String path = dir + "/" + registryFileName();
        // sqlite3_open_v2 can hand back a connection even when it fails, so it is closed here.
        if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
            sqlite3_close(db);
            return false;
        }
        // 60000 ms: a writer waits up to a minute for another process's lock before a call fails.
        sqlite3_busy_timeout(db, 60000);
        open_[Port_String(lib)] = db;
    }
    // && stops at the first failing step, so the table is only created after WAL and the
    // synchronous level are set; the connection stays in open_ even when this returns false.
    return exec(lib, db, "PRAGMA journal_mode=WAL") && exec(lib, db, "PRAGMA synchronous=NORMAL") &&
           exec(lib, db,
                "CREATE TABLE IF NOT EXISTS units (primary_name TEXT NOT NULL, secondary_name TEXT NOT NULL, "
                "kind INTEGER NOT NULL, source TEXT NOT NULL, key TEXT NOT NULL, time INTEGER NOT NULL, "
                "PRIMARY KEY (primary_name, secondary_name))");
}

// Never creates anything: false when the registry file is absent, and an open connection makes it
// true at once.
bool LudLibMap::loadLibRef(const char* lib) {
    if (registry(lib)) return true;
    const Port_String path = physicalPathNameOfLib(lib) + "/" + registryFileName();
    if (!Port::File::isfile(path.c_str())) return false;
    sqlite3* db = nullptr;
    // A library we may not write is still read.
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        db = nullptr;
        if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
            sqlite3_close(db);
            return false;
        }
    }
    // Registered before the probe, so a file that fails the probe still has its connection in
    // open_.
    sqlite3_busy_timeout(db, 60000);
    open_[Port_String(lib)] = db;
    // The probe fails when the file is not an SQLite database or has no units table.
    LudStatement probe(db, "SELECT count(*) FROM units");
    return probe && sqlite3_step(probe.get()) == SQLITE_ROW;
}

// Only reports whether the library has an open connection.
bool LudLibMap::saveLibRef(const char* lib) { return registry(lib) != nullptr; }

// Mapped names come first in ini-file order; then each entry under root_ (or "." without one) that
// holds a registry file and is not already mapped. readdir gives no set order, so these are sorted
// by name.
void LudLibMap::traverseLibs(const std::function<void(const Port_String&)>& f) const {
    std::set<Port_String> seen;
    for (const auto& m : mapped_) {
        seen.insert(m.first);
        f(m.first);
    }
    const Port_String root = root_.IsEmpty() ? Port_String(".") : root_;
    std::vector<Port_String> found;
    if (DIR* d = opendir(root.c_str())) {
        while (struct dirent* e = readdir(d)) {
            Port_String name(e->d_name);
            if (name == "." || name == ".." || seen.count(name)) continue;
            if (Port::File::isfile((root + "/" + name + "/" + registryFileName()).c_str())) found.push_back(name);
        }
        closedir(d);
    }
    std::sort(found.begin(), found.end());
    for (const Port_String& name : found) f(name);
}

// Errors during stepping produce a message and false, and then f is never called, not even for
// rows already read.
bool LudLibMap::traverseLibUnits(const char* lib, const std::function<void(const LudLibUnit&)>& f) {
    sqlite3* db = registry(lib);
    if (!db) return false;
    LudStatement st(db, (Port_String("SELECT ") + kColumns + " FROM units ORDER BY primary_name, secondary_name").c_str());
    if (!st) return false;
    std::vector<LudLibUnit> units;
    int rc;
    while ((rc = sqlite3_step(st.get())) == SQLITE_ROW) units.push_back(unitOf(st));
    if (rc != SQLITE_DONE) {
        TN_ISSUE(LudbRegistry, lib, sqlite3_errmsg(db));
        return false;
    }
    // The statement is done before the callers, which may query again.
    for (const LudLibUnit& u : units) f(u);
    return true;
}

// finds_[db] adds an empty slot on first use; a failed prepare clears it again so the next call
// tries once more.
std::unique_ptr<LudLibUnit> LudLibMap::findLibUnit(const char* lib, const char* primary, const char* secondary) {
    sqlite3* db = registry(lib);
    if (!db) return nullptr;
    // Elaboration and checks look up every unit of a library: the statement
    // is prepared once per registry (compiling it cost more than the lookup).
    std::unique_ptr<LudStatement>& st = finds_[db];
    if (!st) {
        st.reset(new LudStatement(
            db, (Port_String("SELECT ") + kColumns + " FROM units WHERE primary_name = ? AND secondary_name = ?").c_str()));
        if (!*st) {
            st.reset();
            return nullptr;
        }
    }
    // Reset at once, so that no read transaction outlives the lookup.
    struct Reset {
        sqlite3_stmt* s;
        ~Reset() {
            sqlite3_reset(s);
            sqlite3_clear_bindings(s);
        }
    } reset{st->get()};
    st->text(1, primary);
    st->text(2, secondary);
    // Null both for a missing unit and for a step error.
    if (sqlite3_step(st->get()) != SQLITE_ROW) return nullptr;
    return std::unique_ptr<LudLibUnit>(new LudLibUnit(unitOf(*st)));
}

// BEGIN is deferred in SQLite: the snapshot is taken by the first lookup that follows, and
// endRead's COMMIT releases it; errors from either are not reported.
bool LudLibMap::beginRead(const char* lib) {
    sqlite3* db = registry(lib);
    return db && sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr) == SQLITE_OK;
}

void LudLibMap::endRead(const char* lib) {
    if (sqlite3* db = registry(lib)) sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
}

// The table's primary key is (primary_name, secondary_name), so INSERT OR REPLACE overwrites a
// unit of the same names. The statement is prepared anew for each call.
bool LudLibMap::addLibUnit(const char* lib, const LudLibUnit& unit) {
    sqlite3* db = registry(lib);
    if (!db) return false;
    LudStatement st(db, (Port_String("INSERT OR REPLACE INTO units (") + kColumns + ") VALUES (?, ?, ?, ?, ?, ?)").c_str());
    if (!st) {
        TN_ISSUE(LudbRegistry, lib, sqlite3_errmsg(db));
        return false;
    }
    st.text(1, unit.primUnitName());
    st.text(2, unit.secUnitName());
    st.integer(3, unit.unitType());
    st.text(4, unit.sourceFile());
    st.text(5, unit.keyToParsedData());
    st.integer(6, unit.time());
    // One statement is one transaction; the busy timeout waits out other writers.
    if (sqlite3_step(st.get()) != SQLITE_DONE) {
        TN_ISSUE(LudbRegistry, lib, sqlite3_errmsg(db));
        return false;
    }
    return true;
}

// True only when a row was deleted: sqlite3_changes counts the rows of this DELETE, so a unit that
// is not registered gives false.
bool LudLibMap::removeLibUnit(const char* lib, const char* primary, const char* secondary) {
    sqlite3* db = registry(lib);
    if (!db) return false;
    LudStatement st(db, "DELETE FROM units WHERE primary_name = ? AND secondary_name = ?");
    if (!st) return false;
    st.text(1, primary);
    st.text(2, secondary);
    return sqlite3_step(st.get()) == SQLITE_DONE && sqlite3_changes(db) > 0;
}
