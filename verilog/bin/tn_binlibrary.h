// Libraries whose units live on disk: each unit written in the binary
// format and registered in its library's registry (LudLibMap), loaded by
// name when asked for.
//
// Placements: one file per unit (vlg<hash>/<unit>.bin) or, for compact
// libraries, every unit appended to one shared file (vlg.bin:<offset>).
// Every store is atomic: the bytes are made durable first (a temporary file
// renamed into place, or an append under an exclusive lock on the shared
// file, held until the registry has the unit), then the registry entry is
// committed. A crash leaves the old unit or the new one, never an entry
// that points at missing or partial bytes.
#ifndef TARN_TN_BINLIBRARY_H
#define TARN_TN_BINLIBRARY_H

#include <memory>
#include <unordered_set>

#include "library/tn_library.h"
#include "ludb/ludlibmap.h"
#include "options/tn_verilogoptions.h"

class Tn_BinLibraryManager;

class Tn_BinLibrary : public Tn_Library {
public:
    Tn_BinLibrary(const Port_String& name, Tn_BinLibraryManager& manager);
    ~Tn_BinLibrary() override;

    // Writes and registers the unit, then keeps it in memory. A unit that
    // cannot be stored (a VHDL unit, a failed registration) is an error
    // and is dropped. Throws Tn_BinLibOpenException when the library
    // cannot be opened for writing.
    bool add(std::unique_ptr<Tn_LibraryUnit> unit) override;
    // In memory, else loaded from disk (null when not registered). Throws
    // Tn_BinLibOpenException when the library cannot be read, and the file
    // exceptions when the unit's bytes are missing or bad.
    Tn_LibraryUnit* find(const Port_String& name, const Port_String& secondaryKey = Port_String()) override;
    // Every registered unit, loaded.
    Units units() override;
    // Forgets a unit (registry entry; its bytes stay until overwritten).
    bool remove(const Port_String& name, const Port_String& secondaryKey);

    const Port_String& path() const { return path_; }
    bool compact() const { return compact_; }
    // True once the registry could be read (loads it on first call).
    bool readable();

    // The placement's pieces, for users and tests.
    // "vlg%02X" of the unit name's hash.
    static Port_String hashDirectory(const Port_String& unitName);
    // Registry kind of a unit kind (0 when the kind is not stored).
    static int32_t registryType(int32_t unitKind);
    // Unit kind of a registry kind (-1 when not one this library reads).
    static int32_t unitKindOf(int32_t registryType);

    // Stores unit in the library directory dir (shared: appended to vlg.bin).
    // False when the unit's kind is not stored or registration failed.
    static bool store(LudLibMap& map, const Port_String& library, const Port_String& dir, Tn_LibraryUnit& unit,
                      bool shared);
    // Registers bytes already made (a unit of another tool) in the same way.
    static bool storeBytes(LudLibMap& map, const Port_String& library, const Port_String& dir, const std::string& bytes,
                           const LudLibUnit& entry, bool shared);
    // The unit the registry names, or null when it has none.
    static std::unique_ptr<Tn_LibraryUnit> load(LudLibMap& map, const Port_String& library, const Port_String& dir,
                                                const Port_String& name, const Port_String& secondary,
                                                const Tn_VerilogOptions& options);

private:
    bool writable();

    Tn_BinLibraryManager& manager_;
    Port_String path_;
    bool compact_;
    bool loadedChecked_ = false, loadedOk_ = false;
    bool openedChecked_ = false, openedOk_ = false;
    bool traversed_ = false;
    // Names the registry did not have: a search of all libraries asks every
    // library for every definition, so misses are remembered.
    std::unordered_set<Port_String> missing_;
};

class Tn_BinLibraryManager : public Tn_LibraryManager {
public:
    // A non-empty map file and root directory configure the registry map,
    // in that order. Loaded Verilog units take a copy of options.
    Tn_BinLibraryManager(const Port_String& iniFile, const Port_String& rootDir, bool compact,
                         const Tn_VerilogOptions& options);
    ~Tn_BinLibraryManager() override;

    // Every mapped library, in the map's order.
    std::vector<Port_String> libraryNames() const override;
    LudLibMap& map() { return map_; }
    bool compact() const { return compact_; }
    const Tn_VerilogOptions& options() const { return options_; }
    Tn_BinLibrary* openBinary(const Port_String& name) { return static_cast<Tn_BinLibrary*>(open(name)); }

protected:
    std::unique_ptr<Tn_Library> create(const Port_String& name) override;

private:
    LudLibMap map_;
    mutable std::unique_ptr<std::vector<Port_String>> names_;
    bool compact_;
    Tn_VerilogOptions options_;
};

#endif
