/*
 * Stores Verilog units of a registry-backed library on disk and loads them back by name. add goes
 * through writable, then store: registryType filters the kind, Tn_BinSerializer makes the bytes,
 * and storeOwnFile or storeShared makes them durable before LudLibMap registers the key. find
 * tries memory first, then readable, the missing_ cache, load, parseKey and Tn_BinDeserializer.
 * The library's open and load checks against the registry run once and are cached. The manager
 * owns the map, the options and the cached library names that every library shares.
 */
#include "verilog/bin/tn_binlibrary.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>

#include "port/port_file.h"
#include "port/ut_time.h"
#include "util/tn_message.h"
#include "verilog/bin/tn_bindeserializer.h"
#include "verilog/bin/tn_binexception.h"
#include "verilog/bin/tn_binserializer.h"
#include "verilog/model/tn_verilogdesignunit.h"
#include "verilog/model/tn_verilogscopes.h"

namespace {

const char* const kSharedFile = "vlg.bin";

// Loops because write may take only part of the buffer. An interrupted call is retried, and any
// other error or a zero-byte write gives false.
bool writeAll(int fd, const std::string& bytes) {
    const char* p = bytes.data();
    size_t left = bytes.size();
    while (left) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        p += n;
        left -= static_cast<size_t>(n);
    }
    return true;
}

// Flushes the directory entry so a finished rename survives a crash. A directory that cannot be
// opened is skipped without error.
void syncDirectory(const Port_String& dir) {
    int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// Closes a descriptor on every path.
struct Descriptor {
    // A negative value, from a failed open, is left alone by the destructor.
    int fd;
    explicit Descriptor(int f) : fd(f) {}
    ~Descriptor() {
        if (fd >= 0) ::close(fd);
    }
};

// One file per unit: written beside its place under a name no other writer
// uses, made durable, renamed over the old unit, then registered.
bool storeOwnFile(LudLibMap& map, const Port_String& library, const Port_String& dir, const std::string& bytes,
                  const LudLibUnit& entry) {
    const Port_String sub = Tn_BinLibrary::hashDirectory(entry.primUnitName());
    const Port_String subPath = dir + "/" + sub;
    if (!Port::File::mkdir(subPath.c_str())) throw Tn_BinLibFileOpenException(subPath);
    const Port_String fileName = entry.primUnitName() + ".bin";
    const Port_String path = subPath + "/" + fileName;
    // The process id together with this per-process counter keeps temporary names apart across
    // processes and threads. O_EXCL below still refuses a name that already exists.
    static std::atomic<unsigned> serial(0);
    // The leading dot and the same directory keep the temporary file on the target's filesystem,
    // so the rename cannot turn into a copy.
    const Port_String temp = Port_String::doFormat("%s/.%s.%ld.%u.tmp", subPath.c_str(), fileName.c_str(),
                                                   static_cast<long>(::getpid()), serial++);
    {
        // The inner scope closes the descriptor before the rename.
        Descriptor out(::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
        if (out.fd < 0) throw Tn_BinLibFileOpenException(path);
        // The data is synced before the rename. Without that, the rename could publish a name
        // whose bytes were never written out.
        if (!writeAll(out.fd, bytes) || ::fdatasync(out.fd) != 0) {
            ::unlink(temp.c_str());
            throw Tn_BinLibFileWriteException(path);
        }
    }
    // The rename replaces any old unit file in one step, so readers see the old bytes or the new
    // ones.
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        ::unlink(temp.c_str());
        throw Tn_BinLibFileWriteException(path);
    }
    syncDirectory(subPath);
    // The key is relative to the library directory, for example "vlg47/ab.bin". It has no colon,
    // so parseKey reads it as a whole file at offset 0.
    LudLibUnit registered(entry.primUnitName(), entry.secUnitName(), entry.unitType(), entry.sourceFile(),
                          sub + "/" + fileName, entry.time());
    return map.addLibUnit(library.c_str(), registered);
}

// Shared file: appended under an exclusive lock held until the registry
// names the new bytes, so appenders never interleave and the offset is the
// size before this append.
bool storeShared(LudLibMap& map, const Port_String& library, const Port_String& dir, const std::string& bytes,
                 const LudLibUnit& entry) {
    const Port_String path = dir + "/" + kSharedFile;
    Descriptor out(::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666));
    if (out.fd < 0) throw Tn_BinLibFileOpenException(path);
    // The wait for the lock is retried when a signal interrupts it. Any other failure is reported
    // as an open error.
    while (::flock(out.fd, LOCK_EX) != 0)
        if (errno != EINTR) throw Tn_BinLibFileOpenException(path);
    struct stat st;
    // The file is opened without O_APPEND, so the end is found and sought only after the lock is
    // held. No other appender can move it in between.
    if (::fstat(out.fd, &st) != 0 || ::lseek(out.fd, st.st_size, SEEK_SET) < 0) throw Tn_BinLibFileWriteException(path);
    // The unit starts at the size before the append. A 1000-byte file gives the key
    // "vlg.bin:1000".
    const long long offset = static_cast<long long>(st.st_size);
    if (!writeAll(out.fd, bytes) || ::fdatasync(out.fd) != 0) {
        // Partial bytes past every registered offset harm nobody; cut them
        // off when we can.
        if (::ftruncate(out.fd, st.st_size) == 0) ::fsync(out.fd);
        throw Tn_BinLibFileWriteException(path);
    }
    LudLibUnit registered(entry.primUnitName(), entry.secUnitName(), entry.unitType(), entry.sourceFile(),
                          Port_String::doFormat("%s:%lld", kSharedFile, offset), entry.time());
    // The lock is released only after registration. The next appender therefore reads a size that
    // already covers these bytes.
    const bool ok = map.addLibUnit(library.c_str(), registered);
    ::flock(out.fd, LOCK_UN);
    return ok;
}

// "file:offset" or "file".
void parseKey(const Port_String& key, Port_String& file, uint64_t& offset) {
    // Examples: "vlg.bin:1000" gives "vlg.bin" and 1000. ":5", "vlg.bin:", "a:1x" and a digit run
    // that could overflow keep the whole key and offset 0.
    const std::string& k = key.str();
    const size_t colon = k.rfind(':');
    file = key;
    offset = 0;
    if (colon == std::string::npos || colon == 0 || colon + 1 == k.size()) return;
    uint64_t v = 0;
    for (size_t i = colon + 1; i < k.size(); ++i) {
        if (k[i] < '0' || k[i] > '9') return;
        // The value is rejected before it is multiplied whenever v*10+9 could exceed 64 bits.
        if (v > (UINT64_MAX - 9) / 10) return;
        v = v * 10 + static_cast<uint64_t>(k[i] - '0');
    }
    file = Port_String(k.substr(0, colon));
    offset = v;
}

}  // namespace

// h becomes h*5 plus each byte read as signed, wrapping modulo 2^32, so bytes above 127 count as
// negative whatever char's signedness. Only the low seven bits are kept, which gives 128
// directories from vlg00 to vlg7F. Example "ab": 97*5+98 = 583, and 583 & 127 = 71 = 0x47, so the
// result is "vlg47".
Port_String Tn_BinLibrary::hashDirectory(const Port_String& unitName) {
    uint32_t h = 0;
    for (int i = 0; i < unitName.GetLength(); ++i)
        h = h * 5 + static_cast<uint32_t>(static_cast<int32_t>(static_cast<signed char>(unitName[i])));
    return Port_String::doFormat("vlg%02X", h & 127u);
}

// Only the three Verilog kinds map to a registry type. Every other kind, VHDL included, gives 0,
// and store refuses it.
int32_t Tn_BinLibrary::registryType(int32_t unitKind) {
    switch (unitKind) {
    case Tn_LibraryUnit::VERILOG_DESIGN_UNIT: return LudLibUnit::VERILOG_UNIT;
    case Tn_LibraryUnit::VERILOG_DESIGN_UNIT_2: return LudLibUnit::VERILOG_UNIT_2;
    case Tn_LibraryUnit::VERILOG_DESIGN: return LudLibUnit::VERILOG_DESIGN;
    default: return 0;
    }
}

// The three VHDL registry kinds all map to one unit kind. They can be read here although store
// never writes them; storeBytes registers such bytes.
int32_t Tn_BinLibrary::unitKindOf(int32_t type) {
    switch (type) {
    case LudLibUnit::VERILOG_UNIT: return Tn_LibraryUnit::VERILOG_DESIGN_UNIT;
    case LudLibUnit::VERILOG_UNIT_2: return Tn_LibraryUnit::VERILOG_DESIGN_UNIT_2;
    case LudLibUnit::VERILOG_DESIGN: return Tn_LibraryUnit::VERILOG_DESIGN;
    case LudLibUnit::VHDL_ENTITY:
    case LudLibUnit::VHDL_ARCHITECTURE:
    case LudLibUnit::VHDL_CONFIGURATION: return Tn_LibraryUnit::VHDL_DESIGN_UNIT;
    default: return -1;
    }
}

bool Tn_BinLibrary::storeBytes(LudLibMap& map, const Port_String& library, const Port_String& dir,
                               const std::string& bytes, const LudLibUnit& entry, bool shared) {
    return shared ? storeShared(map, library, dir, bytes, entry) : storeOwnFile(map, library, dir, bytes, entry);
}

bool Tn_BinLibrary::store(LudLibMap& map, const Port_String& library, const Port_String& dir, Tn_LibraryUnit& unit,
                          bool shared) {
    const int32_t type = registryType(unit.unitKind());
    if (!type) return false;
    // The cast holds because registryType admitted only Verilog kinds.
    Tn_VerilogLibraryUnit& v = static_cast<Tn_VerilogLibraryUnit&>(unit);
    const std::string bytes = Tn_BinSerializer::write(v);
    Port_String source;
    // A whole design records no source file. A design unit takes the file of its node's location,
    // when it has a node.
    if (unit.unitKind() != Tn_LibraryUnit::VERILOG_DESIGN) {
        if (Tn_VerilogScope* n = static_cast<Tn_VerilogDesignUnit&>(unit).node()) source = n->location().file().str();
    }
    // The key is left empty here; storeOwnFile and storeShared fill it with the placement.
    LudLibUnit entry(unit.name(), Port_String(), type, source, Port_String(), UT_TIME::Time());
    return storeBytes(map, library, dir, bytes, entry, shared);
}

std::unique_ptr<Tn_LibraryUnit> Tn_BinLibrary::load(LudLibMap& map, const Port_String& library, const Port_String& dir,
                                                    const Port_String& name, const Port_String& secondary,
                                                    const Tn_VerilogOptions& options) {
    std::unique_ptr<LudLibUnit> entry = map.findLibUnit(library.c_str(), name.c_str(), secondary.c_str());
    if (!entry) return nullptr;
    const int32_t kind = unitKindOf(entry->unitType());
    // An entry of a kind this reader does not know counts as not found.
    if (kind < 0) return nullptr;
    Port_String file;
    uint64_t offset;
    parseKey(entry->keyToParsedData(), file, offset);
    // A missing unit file (or one that is not a plain file) is reported by the reader.
    return Tn_BinDeserializer::read(dir + "/" + file, offset, kind, library, name, secondary, options);
}

// The directory comes from the registry map, and the placement (shared file or not) from the
// manager.
Tn_BinLibrary::Tn_BinLibrary(const Port_String& name, Tn_BinLibraryManager& manager)
    : Tn_Library(name), manager_(manager), path_(manager.map().physicalPathNameOfLib(name.c_str())),
      compact_(manager.compact()) {}

Tn_BinLibrary::~Tn_BinLibrary() {
    // Only a library opened for writing saves its registry reference on close.
    if (openedOk_) manager_.map().saveLibRef(name().c_str());
}

bool Tn_BinLibrary::writable() {
    if (!openedChecked_) {
        openedChecked_ = true;
        // Opened at most once; a failure is cached too, so later calls return false without
        // retrying.
        openedOk_ = manager_.map().openLibRef(name().c_str());
        // A library opened for writing can be read as well.
        if (openedOk_) loadedChecked_ = loadedOk_ = true;
    }
    return openedOk_;
}

bool Tn_BinLibrary::readable() {
    if (!loadedChecked_) {
        loadedChecked_ = true;
        // Loaded at most once, and a failed load is cached as well.
        loadedOk_ = manager_.map().loadLibRef(name().c_str());
    }
    return loadedOk_;
}

bool Tn_BinLibrary::add(std::unique_ptr<Tn_LibraryUnit> unit) {
    if (!unit) return false;
    // The unit is destroyed when this throws, since the unique_ptr is never moved.
    if (!writable()) throw Tn_BinLibOpenException(name());
    if (!store(manager_.map(), name(), path_, *unit, compact_)) {
        // The unit is dropped at the return, after the issue is raised.
        TN_ISSUE(BinLibUnitNotStored, unit->name().c_str(), name().c_str());
        return false;
    }
    return Tn_Library::store(std::move(unit));
}

Tn_LibraryUnit* Tn_BinLibrary::find(const Port_String& name, const Port_String& secondaryKey) {
    // A unit already in memory is returned without touching the registry.
    if (Tn_LibraryUnit* u = lookup(name, secondaryKey)) return u;
    if (!readable()) throw Tn_BinLibOpenException(this->name());
    const bool plain = secondaryKey.IsEmpty();
    // Misses are cached only for lookups without a secondary key.
    if (plain && missing_.count(name)) return nullptr;
    std::unique_ptr<Tn_LibraryUnit> u = load(manager_.map(), this->name(), path_, name, secondaryKey, manager_.options());
    if (!u) {
        if (plain) missing_.insert(name);
        return nullptr;
    }
    Tn_LibraryUnit* raw = u.get();
    Tn_Library::store(std::move(u));
    return raw;
}

Tn_Library::Units Tn_BinLibrary::units() {
    // Walks the registry once, loading every entry through find. After that, the units already
    // stored in memory are returned.
    if (!traversed_ && readable()) {
        traversed_ = true;
        manager_.map().traverseLibUnits(name().c_str(),
                                        [&](const LudLibUnit& u) { find(u.primUnitName(), u.secUnitName()); });
    }
    return stored();
}

bool Tn_BinLibrary::remove(const Port_String& name, const Port_String& secondaryKey) {
    if (!writable()) throw Tn_BinLibOpenException(this->name());
    // Only the registry entry is removed, through the map.
    return manager_.map().removeLibUnit(this->name().c_str(), name.c_str(), secondaryKey.c_str());
}

Tn_BinLibraryManager::Tn_BinLibraryManager(const Port_String& iniFile, const Port_String& rootDir, bool compact,
                                           const Tn_VerilogOptions& options)
    : compact_(compact), options_(options) {
    // The map file is set before the root directory.
    if (!iniFile.IsEmpty()) map_.setUserLudbIniFile(iniFile.c_str());
    if (!rootDir.IsEmpty()) map_.setLudbDir(rootDir.c_str());
}

// The libraries save their registry references through the map while they
// close, so they go before it.
Tn_BinLibraryManager::~Tn_BinLibraryManager() { closeAll(); }

// Computed on the first call and cached in a mutable member. Every later call returns a copy of
// that first list.
std::vector<Port_String> Tn_BinLibraryManager::libraryNames() const {
    // Read once per run: every definition search asks for them.
    if (!names_) {
        names_.reset(new std::vector<Port_String>());
        map_.traverseLibs([&](const Port_String& n) { names_->push_back(n); });
    }
    return *names_;
}

std::unique_ptr<Tn_Library> Tn_BinLibraryManager::create(const Port_String& name) {
    // Called by the base manager's open to make each library, each bound to this manager.
    return std::unique_ptr<Tn_Library>(new Tn_BinLibrary(name, *this));
}
