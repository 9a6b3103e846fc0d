/*
 * Finds the files a hierarchy needs. compute indexes the modules and primitives the compiler
 * already read, chooses the top names, then walks the hierarchy breadth first, resolving each
 * definition name through find. find tries the sources' index first, then each -v file or -y
 * directory in order. findInLibrary reads library files through the compiler's readMore into
 * designs the library keeps, so the module pointers in its index stay valid. The compiler must
 * outlive this object; its primitive list is where UDP definitions come from, and each library
 * read indexes only the entries that read added.
 */
#include "verilog/driver/tn_verilogdatadependencies.h"

#include <deque>

#include "port/port_file.h"
#include "util/tn_symbol.h"
#include "verilog/driver/tn_verilogdatacompiler.h"
#include "verilog/model/tn_verilogdesign.h"
#include "verilog/model/tn_veriloginstances.h"
#include "verilog/model/tn_verilogscopes.h"
#include "verilog/parse/tn_verilogdataparser.h"

// One -v file (read whole when first asked) or -y directory (the file of
// each name asked for, read once).
struct Tn_VerilogDataDependencies::Library {
    bool isFile = false;
    Port_String path;
    bool fileRead = false;
    std::unordered_set<Port_String> namesTried;
    std::vector<std::unique_ptr<Tn_VerilogDesign>> designs;
    std::unordered_map<Port_String, Definition> definitions;
};

// Entries without a colon, or whose kind is neither file nor dir, are skipped. The path is
// everything after the first colon, so "dir:/lib/cells" gives a directory library at /lib/cells.
Tn_VerilogDataDependencies::Tn_VerilogDataDependencies(Tn_VerilogDataCompiler& compiler) : compiler_(compiler) {
    const Tn_VerilogOptions& options = compiler.options();
    for (const Port_String& entry : options.librarySearchList()) {
        const int colon = entry.GetIndexOfFirstChar(":");
        if (colon < 0) continue;
        const Port_String kind = entry.Extract(0, colon);
        if (kind != "file" && kind != "dir") continue;
        libraries_.emplace_back(new Library());
        libraries_.back()->isFile = kind == "file";
        libraries_.back()->path = entry.Extract(colon + 1);
    }
}

Tn_VerilogDataDependencies::~Tn_VerilogDataDependencies() {}

void Tn_VerilogDataDependencies::index(Tn_VerilogDesign& design,
                                       std::unordered_map<Port_String, Definition>& into) {
    // A design without a root adds nothing.
    if (!design.root()) return;
    for (Tn_VerilogModuleInstance* i : design.root()->ModuleInstance) {
        Tn_VerilogModule* m = i->Module;
        // Root instances with a null module are skipped.
        if (!m) continue;
        // The first definition of a name is the one a compile would take.
        into.emplace(m->Name.str(), Definition{m, m->location().file().str()});
    }
}

// Starting at from lets a library read index only the primitives it added; emplace keeps any
// earlier entry of the same name, module or UDP.
void Tn_VerilogDataDependencies::indexPrimitives(size_t from, std::unordered_map<Port_String, Definition>& into) {
    const auto& primitives = compiler_.primitives();
    for (size_t i = from; i < primitives.size(); ++i)
        into.emplace(primitives[i].name, Definition{nullptr, primitives[i].file});
}

// A file library queues its path only on the first call. A directory queues at most one file per
// name, and a name is never tried again in that directory, even when no file was found.
const Tn_VerilogDataDependencies::Definition* Tn_VerilogDataDependencies::findInLibrary(Library& library,
                                                                                        const Port_String& name) {
    Tn_StringList files;
    if (library.isFile) {
        if (!library.fileRead) {
            library.fileRead = true;
            files.push_back(library.path);
        }
    } else if (library.namesTried.insert(name).second) {
        // The bare name only without +libext+, as the compile flow looks.
        const Port_String base = library.path + "/" + name;
        const Tn_StringList& extensions = compiler_.options().libraryExtensions();
        if (extensions.empty()) {
            if (Port::File::isfile(base.c_str())) files.push_back(base);
        } else {
            for (const Port_String& ext : extensions)
                if (Port::File::isfile((base + ext).c_str())) {
                    files.push_back(base + ext);
                    break;
                }
        }
    }
    if (!files.empty()) {
        // The size taken before readMore marks where this read's primitives begin.
        const size_t primitivesBefore = compiler_.primitives().size();
        library.designs.emplace_back(
            new Tn_VerilogDesign(compiler_.options().workLibrary(), "DESIGN", compiler_.options()));
        // The error count readMore returns is not checked; whatever was parsed is indexed.
        compiler_.readMore(files, *library.designs.back());
        index(*library.designs.back(), library.definitions);
        indexPrimitives(primitivesBefore, library.definitions);
    }
    // The lookup runs even when nothing was read this time, so a name that an earlier read of this
    // library defined is still found.
    auto it = library.definitions.find(name);
    return it == library.definitions.end() ? nullptr : &it->second;
}

// Sources shadow every library. Libraries are asked in order, so a name missing from the sources
// can make each earlier library read files before a later one is reached.
const Tn_VerilogDataDependencies::Definition* Tn_VerilogDataDependencies::find(const Port_String& name) {
    auto it = sources_.find(name);
    if (it != sources_.end()) return &it->second;
    for (std::unique_ptr<Library>& library : libraries_)
        if (const Definition* d = findInLibrary(*library, name)) return d;
    return nullptr;
}

// Each call starts over from the compiler's current result, but libraries_ keeps its read designs
// and tried names from earlier calls.
void Tn_VerilogDataDependencies::compute() {
    tops_.clear();
    files_.clear();
    undefined_.clear();
    sources_.clear();
    Tn_VerilogDesign* design = compiler_.result();
    if (design) index(*design, sources_);
    indexPrimitives(0, sources_);

    // -top names are used as given; the search for unreferenced modules runs only when there are
    // none.
    tops_ = compiler_.options().topUnits();
    // Names as symbols: a flat netlist holds hundreds of thousands of
    // instances, and a symbol hashes and compares as a pointer.
    if (tops_.empty() && design && design->root()) {
        // Every module of the sources that none of them instantiates.
        std::unordered_set<Tn_Symbol> instantiated;
        // The first pass collects every definition name instantiated anywhere in the sources. The
        // second pass keeps, in source order and once each, every module name outside that set.
        for (Tn_VerilogModuleInstance* i : design->root()->ModuleInstance)
            for (Tn_VerilogNode* item : Tn_VerilogDataParser::instancesOf(i->Module))
                if (Tn_VerilogModuleInstance* inst = Tn_VerilogDataParser::instanceOf(item))
                    instantiated.insert(inst->DefName);
        std::unordered_set<Tn_Symbol> seen;
        for (Tn_VerilogModuleInstance* i : design->root()->ModuleInstance) {
            const Tn_Symbol& name = i->Module->Name;
            if (!instantiated.count(name) && seen.insert(name).second) tops_.push_back(name.str());
        }
    }

    // Breadth first: the tops come first and then their children level by level, so files_ lists a
    // top's file before the files of modules below it.
    std::unordered_set<Tn_Symbol> visited;
    std::unordered_set<Port_String> filesSeen;
    std::deque<Tn_Symbol> queue;
    for (const Port_String& t : tops_) queue.push_back(Tn_Symbol(t));
    while (!queue.empty()) {
        const Tn_Symbol name = queue.front();
        queue.pop_front();
        // A name can be queued more than once before it is handled, so visited is checked when it
        // is popped.
        if (!visited.insert(name).second) continue;
        const Definition* d = find(name.str());
        // An undefined name is recorded once and not expanded further.
        if (!d) {
            undefined_.push_back(name.str());
            continue;
        }
        // A file that defines several modules is added once, where it is first met.
        if (filesSeen.insert(d->file).second) files_.push_back(d->file);
        // A UDP adds its file but has no children.
        if (!d->module) continue;
        for (Tn_VerilogNode* item : Tn_VerilogDataParser::instancesOf(d->module))
            if (Tn_VerilogModuleInstance* inst = Tn_VerilogDataParser::instanceOf(item))
                if (!visited.count(inst->DefName)) queue.push_back(inst->DefName);
    }
}
