/*
 * Finds Verilog design units for elaboration. The locator asks the work library first, then each
 * search library in the order of the library search list. Each search library opens its own
 * library through the manager under its path and parses into it with the shared parser, only when
 * asked. A file library parses once on its first find; a directory library parses a name's file
 * once, when that file exists. Every find ends with a lookup of the name in that library that
 * accepts only Verilog design units.
 */
#include "verilog/driver/tn_verilogxldesignunitlocator.h"

#include "library/tn_library.h"
#include "options/tn_verilogoptions.h"
#include "port/port_file.h"
#include "verilog/parse/tn_verilogparser.h"

namespace {

// Either of the two Verilog unit kinds is accepted; a null unit or any other kind gives false.
bool isVerilogUnit(const Tn_LibraryUnit* u) {
    return u && (u->unitKind() == Tn_LibraryUnit::VERILOG_DESIGN_UNIT ||
                 u->unitKind() == Tn_LibraryUnit::VERILOG_DESIGN_UNIT_2);
}

}  // namespace

// ------------------------------------------------------------ search libraries

Tn_VerilogXLLibrary::Tn_VerilogXLLibrary(const Port_String& path, Tn_LibraryManager& manager, Tn_VerilogParser& parser)
    : path_(path), library_(manager.open(path)), parser_(parser) {}

Tn_VerilogXLLibrary::~Tn_VerilogXLLibrary() {}

void Tn_VerilogXLLibrary::parseFile(const Port_String& file) { parser_.parse(Tn_StringList{file}, *library_, nullptr); }

Tn_LibraryUnit* Tn_VerilogXLLibrary::parsedUnit(const Port_String& name) const {
    Tn_LibraryUnit* u = library_->find(name);
    return isVerilogUnit(u) ? u : nullptr;
}

Tn_LibraryUnit* Tn_VerilogXLLibfile::find(const Port_String& name) {
    if (!parsed_) {
        // Once, whatever the parse reports: its errors count as the run's.
        parsed_ = true;
        parseFile(path());
    }
    // The lookup runs on every call, so a name the file does not define gives null without a
    // second parse.
    return parsedUnit(name);
}

Tn_VerilogXLLibdir::Tn_VerilogXLLibdir(const Port_String& path, Tn_LibraryManager& manager, Tn_VerilogParser& parser,
                                       const std::vector<Port_String>& extensions)
    : Tn_VerilogXLLibrary(path, manager, parser), extensions_(extensions) {}

Tn_LibraryUnit* Tn_VerilogXLLibdir::find(const Port_String& name) {
    if (!parsed_.count(name)) {
        // With extensions the bare name is not tried; a name whose file is
        // missing is looked for again next time.
        Port_String file;
        const Port_String base = path() + "/" + name;
        if (extensions_.empty()) {
            if (Port::File::isfile(base.c_str())) file = base;
        } else {
            for (const Port_String& ext : extensions_)
                if (Port::File::isfile((base + ext).c_str())) {
                    file = base + ext;
                    break;
                }
        }
        // The name is marked only after a file is found, and the file is parsed only once.
        if (!file.IsEmpty()) {
            parsed_.insert(name);
            parseFile(file);
        }
    }
    // The lookup runs even when no file was found, since another name's file may already have
    // defined this module.
    return parsedUnit(name);
}

// -------------------------------------------------------------------- locator

Tn_VerilogXLDesignUnitLocator::Tn_VerilogXLDesignUnitLocator(const Tn_VerilogOptions& options,
                                                             Tn_LibraryManager& manager, Tn_VerilogParser& parser)
    : manager_(manager), work_(options.workLibrary()) {
    // The kind comes before the first colon and the path after it; entries without a colon or with
    // another kind are dropped.
    for (const Port_String& entry : options.librarySearchList()) {
        const int colon = entry.GetIndexOfFirstChar(":");
        if (colon < 0) continue;
        const Port_String kind = entry.Extract(0, colon), path = entry.Extract(colon + 1);
        if (kind == "file")
            libraries_.emplace_back(new Tn_VerilogXLLibfile(path, manager, parser));
        else if (kind == "dir")
            libraries_.emplace_back(new Tn_VerilogXLLibdir(path, manager, parser, options.libraryExtensions()));
    }
}

Tn_VerilogXLDesignUnitLocator::~Tn_VerilogXLDesignUnitLocator() {}

Tn_LibraryUnit* Tn_VerilogXLDesignUnitLocator::findVerilogUnit(const Port_String& name) {
    // Modules defined in the sources are never searched for.
    Tn_LibraryUnit* u = manager_.open(work_)->find(name);
    if (isVerilogUnit(u)) return u;
    // The first library that yields a unit wins, and later libraries are not parsed for this name.
    for (const std::unique_ptr<Tn_VerilogXLLibrary>& library : libraries_)
        if (Tn_LibraryUnit* found = library->find(name)) return found;
    return nullptr;
}
