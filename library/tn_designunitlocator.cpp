/*
 * Finds a design unit by building a list of library names and asking each library in turn. Each
 * name is opened through the manager, and the first unit that has the requested key and the
 * requested kind is returned. A unit with the right key but the wrong kind is skipped, and the
 * search goes on to the next library.
 */
#include "library/tn_designunitlocator.h"

#include "library/tn_library.h"

Tn_DesignUnitLocator::~Tn_DesignUnitLocator() {}

Tn_LibraryDesignUnitLocator::Tn_LibraryDesignUnitLocator(Tn_LibraryManager& manager, const Port_String& work,
                                                         const std::vector<Port_String>& searchLibraries, bool searchAll)
    : manager_(manager), work_(work), searchLibraries_(searchLibraries), searchAll_(searchAll) {}

// For example, with searchAll, libraries opened as work then a, and -L b, the order is work, a, b,
// work. Without searchAll it is just work.
std::vector<Port_String> Tn_LibraryDesignUnitLocator::searchOrder() const {
    std::vector<Port_String> order;
    if (searchAll_) {
        order = manager_.libraryNames();
        order.insert(order.end(), searchLibraries_.begin(), searchLibraries_.end());
    }
    order.push_back(work_);
    return order;
}

Tn_LibraryUnit* Tn_LibraryDesignUnitLocator::find(const Port_String& name, const Port_String& secondary, bool vhdl) {
    // searchOrder returns a copy, so libraries that open creates during this loop do not disturb
    // the iteration.
    for (const Port_String& library : searchOrder()) {
        // open creates any library not yet known, so a -L name that was never opened is searched
        // as an empty library.
        Tn_LibraryUnit* u = manager_.open(library)->find(name, secondary);
        if (!u) continue;
        // Both Verilog unit kinds match, but an elaborated design (VERILOG_DESIGN) is never
        // returned by either search.
        const bool verilog = u->unitKind() == Tn_LibraryUnit::VERILOG_DESIGN_UNIT ||
                             u->unitKind() == Tn_LibraryUnit::VERILOG_DESIGN_UNIT_2;
        if (vhdl ? u->unitKind() == Tn_LibraryUnit::VHDL_DESIGN_UNIT : verilog) return u;
    }
    return nullptr;
}

Tn_LibraryUnit* Tn_LibraryDesignUnitLocator::findVerilogUnit(const Port_String& name) {
    // Verilog units are looked up with an empty secondary key, so a unit stored with a secondary
    // name is not found here.
    return find(name, Port_String(), false);
}

Tn_LibraryUnit* Tn_LibraryDesignUnitLocator::findVHDLUnit(const Port_String& primary, const Port_String& secondary) {
    return find(primary, secondary, true);
}
