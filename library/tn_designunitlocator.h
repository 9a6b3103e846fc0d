// Where elaboration finds the definition an instance names: a search over
// libraries in an order the locator knows.
#ifndef TARN_TN_DESIGNUNITLOCATOR_H
#define TARN_TN_DESIGNUNITLOCATOR_H

#include <vector>

#include "tarn/port_stringbase.h"

class Tn_Library;
class Tn_LibraryManager;
class Tn_LibraryUnit;

class Tn_DesignUnitLocator {
public:
    virtual ~Tn_DesignUnitLocator();
    // A Verilog design unit (module or UDP) of that name; null when none.
    virtual Tn_LibraryUnit* findVerilogUnit(const Port_String& name) = 0;
    // A VHDL unit (entity, with an architecture or configuration as the
    // secondary name); null when none.
    virtual Tn_LibraryUnit* findVHDLUnit(const Port_String& primary, const Port_String& secondary) = 0;
};

// Searches the libraries of a manager: with searchAll, every library the
// manager knows (in its order) and then each -L library in command-line
// order; finally the work library. The first unit of the wanted kind wins.
class Tn_LibraryDesignUnitLocator : public Tn_DesignUnitLocator {
public:
    Tn_LibraryDesignUnitLocator(Tn_LibraryManager& manager, const Port_String& work,
                                const std::vector<Port_String>& searchLibraries, bool searchAll);
    Tn_LibraryUnit* findVerilogUnit(const Port_String& name) override;
    Tn_LibraryUnit* findVHDLUnit(const Port_String& primary, const Port_String& secondary) override;

    // The library names in search order.
    std::vector<Port_String> searchOrder() const;

private:
    Tn_LibraryUnit* find(const Port_String& name, const Port_String& secondary, bool vhdl);

    Tn_LibraryManager& manager_;
    Port_String work_;
    std::vector<Port_String> searchLibraries_;
    bool searchAll_;
};

#endif
