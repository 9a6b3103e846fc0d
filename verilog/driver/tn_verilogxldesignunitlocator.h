// The compile flow's locator: the work library first, then the -v library
// files and -y library directories in command-line order, whose sources are
// parsed only when a module is asked for (Verilog-XL's library search).
#ifndef TARN_TN_VERILOGXLDESIGNUNITLOCATOR_H
#define TARN_TN_VERILOGXLDESIGNUNITLOCATOR_H

#include <memory>
#include <unordered_set>
#include <vector>

#include "library/tn_designunitlocator.h"

class Tn_Library;
class Tn_VerilogOptions;
class Tn_VerilogParser;

// One -v file or -y directory: parses into a library of its own, named by
// its path.
class Tn_VerilogXLLibrary {
public:
    Tn_VerilogXLLibrary(const Port_String& path, Tn_LibraryManager& manager, Tn_VerilogParser& parser);
    virtual ~Tn_VerilogXLLibrary();
    Tn_VerilogXLLibrary(const Tn_VerilogXLLibrary&) = delete;
    Tn_VerilogXLLibrary& operator=(const Tn_VerilogXLLibrary&) = delete;
    virtual Tn_LibraryUnit* find(const Port_String& name) = 0;

protected:
    // Parses file into this search library.
    void parseFile(const Port_String& file);
    // A Verilog design unit of that name parsed here; null when none.
    Tn_LibraryUnit* parsedUnit(const Port_String& name) const;
    const Port_String& path() const { return path_; }

private:
    Port_String path_;
    Tn_Library* library_;
    Tn_VerilogParser& parser_;
};

// A -v file: parsed whole the first time any module is asked for.
class Tn_VerilogXLLibfile : public Tn_VerilogXLLibrary {
public:
    using Tn_VerilogXLLibrary::Tn_VerilogXLLibrary;
    Tn_LibraryUnit* find(const Port_String& name) override;

private:
    bool parsed_ = false;
};

// A -y directory: module m is looked for in the file m (without +libext+) or
// m<ext> for each extension in order; each name's file is parsed once.
class Tn_VerilogXLLibdir : public Tn_VerilogXLLibrary {
public:
    Tn_VerilogXLLibdir(const Port_String& path, Tn_LibraryManager& manager, Tn_VerilogParser& parser,
                       const std::vector<Port_String>& extensions);
    Tn_LibraryUnit* find(const Port_String& name) override;

private:
    std::vector<Port_String> extensions_;
    std::unordered_set<Port_String> parsed_;
};

class Tn_VerilogXLDesignUnitLocator : public Tn_DesignUnitLocator {
public:
    Tn_VerilogXLDesignUnitLocator(const Tn_VerilogOptions& options, Tn_LibraryManager& manager, Tn_VerilogParser& parser);
    ~Tn_VerilogXLDesignUnitLocator() override;
    Tn_LibraryUnit* findVerilogUnit(const Port_String& name) override;
    // Library files hold no VHDL.
    Tn_LibraryUnit* findVHDLUnit(const Port_String&, const Port_String&) override { return nullptr; }

private:
    Tn_LibraryManager& manager_;
    Port_String work_;
    std::vector<std::unique_ptr<Tn_VerilogXLLibrary>> libraries_;
};

#endif
