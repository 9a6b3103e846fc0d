// Logical library names mapped to directories, and the registry of units
// each library directory holds (an SQLite database beside the unit files).
//
// Names map through the -ini file (lines "name = directory", '#' comments;
// a relative directory is taken from the file's own directory), else to
// a directory of the library's own name under the -root directory (the
// current directory without one). Registries are shared by processes: every
// change is one transaction, readers never block writers (WAL) and a busy
// registry is waited for.
#ifndef TARN_LUDLIBMAP_H
#define TARN_LUDLIBMAP_H

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "ludb/ludlibunit.h"

struct sqlite3;
class LudStatement;

class LudLibMap {
public:
    LudLibMap();
    ~LudLibMap();
    LudLibMap(const LudLibMap&) = delete;
    LudLibMap& operator=(const LudLibMap&) = delete;

    // Reads the map file; false (after a message) when it cannot be read or
    // has a line that is not a mapping.
    bool setUserLudbIniFile(const char* file);
    void setLudbDir(const char* dir);
    // The directory of a library.
    Port_String physicalPathNameOfLib(const char* lib) const;

    // Opens the registry for writing, making the directory and the registry
    // when missing.
    bool openLibRef(const char* lib);
    // Opens an existing registry for reading.
    bool loadLibRef(const char* lib);
    // Nothing is kept back: every change was committed when made.
    bool saveLibRef(const char* lib);

    // Every library name: the map file's, in its order, then the libraries
    // found under the root directory, by name.
    void traverseLibs(const std::function<void(const Port_String&)>& f) const;
    // Every unit registered in a library (opened by loadLibRef or
    // openLibRef), by primary and secondary name.
    bool traverseLibUnits(const char* lib, const std::function<void(const LudLibUnit&)>& f);
    // Null when the library has no such unit.
    std::unique_ptr<LudLibUnit> findLibUnit(const char* lib, const char* primary, const char* secondary);
    // Lookups between beginRead and endRead see one snapshot of the registry
    // and take its locks once (for a reader that looks up every unit; it
    // must not change the library meanwhile). False when it cannot begin.
    bool beginRead(const char* lib);
    void endRead(const char* lib);
    // Registers the unit, replacing an entry of the same names.
    bool addLibUnit(const char* lib, const LudLibUnit& unit);
    bool removeLibUnit(const char* lib, const char* primary, const char* secondary);

    // The registry's file name in a library directory.
    static const char* registryFileName() { return "ludb.sqlite"; }

private:
    sqlite3* registry(const char* lib) const;
    bool exec(const char* lib, sqlite3* db, const char* sql);

    std::vector<std::pair<Port_String, Port_String>> mapped_;
    Port_String root_;
    std::map<Port_String, sqlite3*> open_;
    std::map<sqlite3*, std::unique_ptr<LudStatement>> finds_;  // findLibUnit's, per registry
};

#endif
