/*
 * Keeps each library's units in a vector in first-added order, with a hash index from the name and
 * secondary key to a vector position. The public virtuals delegate to the protected store, lookup
 * and stored, so a derived library can override them and still use the in-memory store. The
 * manager creates libraries lazily through the derived create and records the order in which they
 * were opened.
 */
#include "library/tn_library.h"

Tn_Library::Tn_Library(const Port_String& name) : name_(name), index_(100) {}

Tn_Library::~Tn_Library() {}

bool Tn_Library::add(std::unique_ptr<Tn_LibraryUnit> unit) { return store(std::move(unit)); }

Tn_LibraryUnit* Tn_Library::find(const Port_String& name, const Port_String& secondaryKey) {
    return lookup(name, secondaryKey);
}

Tn_Library::Units Tn_Library::units() { return stored(); }

bool Tn_Library::store(std::unique_ptr<Tn_LibraryUnit> unit) {
    if (!unit) return false;
    Key key{unit->name(), unit->secondaryName()};
    auto it = index_.find(key);
    if (it != index_.end()) {
        // The unit is replaced in place: its position, and so its place in units(), stays that of
        // the first add, while the earlier unit is destroyed.
        units_[it->second] = std::move(unit);  // the earlier unit goes
        return true;
    }
    // size() before push_back is the new unit's position; for example, the third distinct key gets
    // index 2.
    index_.emplace(std::move(key), units_.size());
    units_.push_back(std::move(unit));
    return true;
}

Tn_LibraryUnit* Tn_Library::lookup(const Port_String& name, const Port_String& secondaryKey) const {
    auto it = index_.find(Key{name, secondaryKey});
    return it == index_.end() ? nullptr : units_[it->second].get();
}

Tn_Library::Units Tn_Library::stored() const {
    Units r;
    r.reserve(units_.size());
    // The pointers stay owned by the library.
    for (const auto& u : units_) r.push_back(u.get());
    return r;
}

Tn_LibraryManager::Tn_LibraryManager() : libraries_(100) {}

Tn_LibraryManager::~Tn_LibraryManager() {}

void Tn_LibraryManager::closeAll() {
    // This destroys every library and empties libraryNames.
    libraries_.clear();
    order_.clear();
}

Tn_Library* Tn_LibraryManager::open(const Port_String& name) {
    auto it = libraries_.find(name);
    if (it != libraries_.end()) return it->second.get();
    // Each name reaches order_ once, on its first open, which is why libraryNames gives first-open
    // order.
    std::unique_ptr<Tn_Library> lib = create(name);
    Tn_Library* raw = lib.get();
    libraries_.emplace(name, std::move(lib));
    order_.push_back(name);
    return raw;
}
