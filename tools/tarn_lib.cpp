// lib: what binary libraries hold, for users.
//   list [-work W | -root R]   every registered unit: library, unit, kind,
//                              source file, time stored and key
//   show -work W UNIT          the unit's node dump
//   remove -work W UNIT        drops the unit from the registry
//   check -work W              loads every unit; exit 1 when one fails
//   add-vhdl -work W ENTITY[:ARCH] | -config NAME
//                              registers a VHDL entity or configuration
// -root R and -ini F locate libraries as for parse; -compact stores into
// the shared file.
#include <cstdio>
#include <cstring>

#include "options/tn_verilogoptions.h"
#include "port/ut_time.h"
#include "tools/tarn_commands.h"
#include "util/tn_exception.h"
#include "util/tn_message.h"
#include "util/tn_ostream.h"
#include "port/port_file.h"
#include "verilog/bin/tn_binexception.h"
#include "verilog/bin/tn_binlibrary.h"
#include "verilog/bin/tn_binserializer.h"

namespace {

struct LibArgs {
    Port_String command, work, root, ini, unit, config;
    bool compact = false;
};

bool parseArgs(const TarnArgs& args, LibArgs& a) {
    for (size_t i = 1; i < args.size(); ++i) {
        const Port_String& s = args[i];
        auto value = [&](Port_String& target) {
            if (i + 1 >= args.size()) return false;
            target = args[++i];
            return true;
        };
        bool ok = true;
        if (s == "-work")
            ok = value(a.work);
        else if (s == "-root")
            ok = value(a.root);
        else if (s == "-ini")
            ok = value(a.ini);
        else if (s == "-config")
            ok = value(a.config);
        else if (s == "-compact")
            a.compact = true;
        else if (a.command.IsEmpty())
            a.command = s;
        else if (a.unit.IsEmpty() && s[0] != '-')
            a.unit = s;
        else
            ok = false;
        if (!ok) {
            std::fprintf(stderr, "tarn lib: unexpected '%s'\n", s.c_str());
            return false;
        }
    }
    return true;
}

int usage() {
    std::fprintf(stderr, "Usage: tarn lib list|show|remove|check|add-vhdl [-work <lib>] [-root <dir>] [-ini <file>] "
                         "[-compact] [UNIT | -config NAME]\n");
    return 2;
}

void listLibrary(Tn_BinLibraryManager& m, const Port_String& lib) {
    Tn_BinLibrary* l = m.openBinary(lib);
    if (!l->readable()) throw Tn_BinLibOpenException(lib);
    m.map().traverseLibUnits(lib.c_str(), [&](const LudLibUnit& u) {
        Port_String name = u.primUnitName();
        if (!u.secUnitName().IsEmpty()) name += ":" + u.secUnitName();
        std::printf("%s\t%s\t%s\t%s\t%s\t%s\n", lib.c_str(), name.c_str(), LudLibUnit::typeText(u.unitType()),
                    u.sourceFile().c_str(), UT_TIME::CTime(u.time()).c_str(), u.keyToParsedData().c_str());
    });
}

// Loads every unit of lib by itself; reports each that fails.
int check(Tn_BinLibraryManager& m, const Port_String& lib) {
    Tn_BinLibrary* l = m.openBinary(lib);
    if (!l->readable()) throw Tn_BinLibOpenException(lib);
    std::vector<LudLibUnit> units;
    m.map().traverseLibUnits(lib.c_str(), [&](const LudLibUnit& u) { units.push_back(u); });
    size_t failed = 0;
    // One snapshot for all the lookups (the list above is from before it:
    // a unit removed meanwhile is reported as failing to load).
    const bool snapshot = m.map().beginRead(lib.c_str());
    for (const LudLibUnit& u : units) {
        bool ok = false;
        try {
            ok = Tn_BinLibrary::load(m.map(), lib, l->path(), u.primUnitName(), u.secUnitName(), m.options()) != nullptr;
        } catch (const Tn_Exception& e) {
            e.report();
        }
        if (!ok) {
            TN_ISSUE(BinLibUnitLoadFailed, u.primUnitName().c_str(), lib.c_str());
            ++failed;
        }
    }
    if (snapshot) m.map().endRead(lib.c_str());
    std::printf("%zu units checked in library %s, %zu failed to load\n", units.size(), lib.c_str(), failed);
    return failed ? 1 : 0;
}

int runLib(const LibArgs& a) {
    Tn_VerilogOptions options;
    const Port_String work = a.work.IsEmpty() ? Port_String("work") : a.work;
    Tn_BinLibraryManager m(a.ini, a.root, a.compact, options);
    if (a.command == "list") {
        if (a.work.IsEmpty()) {
            for (const Port_String& lib : m.libraryNames()) listLibrary(m, lib);
        } else {
            listLibrary(m, work);
        }
        return 0;
    }
    if (a.command == "check") return check(m, work);
    if (a.command == "show" || a.command == "remove") {
        if (a.unit.IsEmpty()) return usage();
        Tn_BinLibrary* l = m.openBinary(work);
        Port_String name = a.unit, secondary;
        const int colon = static_cast<int>(a.unit.str().find(':'));
        if (colon > 0) {
            name = Port_String(a.unit.str().substr(0, static_cast<size_t>(colon)));
            secondary = Port_String(a.unit.str().substr(static_cast<size_t>(colon) + 1));
        }
        if (a.command == "remove") {
            if (l->remove(name, secondary)) return 0;
            TN_ISSUE(BinLibUnitUnknown, a.unit.c_str(), work.c_str());
            return 1;
        }
        Tn_LibraryUnit* u = l->find(name, secondary);
        if (!u) {
            TN_ISSUE(BinLibUnitUnknown, a.unit.c_str(), work.c_str());
            return 1;
        }
        Tn_OFileStream out(Port::File::getCout(), false);
        u->print(out);
        return 0;
    }
    if (a.command == "add-vhdl") {
        const bool configuration = !a.config.IsEmpty();
        if (configuration == !a.unit.IsEmpty()) return usage();
        Port_String name = configuration ? a.config : a.unit, architecture;
        const size_t colon = name.str().find(':');
        if (!configuration && colon != std::string::npos) {
            architecture = Port_String(name.str().substr(colon + 1));
            name = Port_String(name.str().substr(0, colon));
        }
        if (name.IsEmpty()) return usage();
        Tn_BinLibrary* l = m.openBinary(work);
        if (!m.map().openLibRef(work.c_str())) throw Tn_BinLibOpenException(work);
        const std::string bytes =
            Tn_BinSerializer::writeVHDL(name.c_str(), architecture.c_str(), configuration, "", 0);
        // Found by the entity's name alone; the architecture travels in the unit.
        LudLibUnit entry(name, Port_String(),
                         configuration ? LudLibUnit::VHDL_CONFIGURATION : LudLibUnit::VHDL_ENTITY, Port_String(),
                         Port_String(), UT_TIME::Time());
        if (Tn_BinLibrary::storeBytes(m.map(), work, l->path(), bytes, entry, a.compact)) return 0;
        TN_ISSUE(BinLibUnitNotStored, name.c_str(), work.c_str());
        return 1;
    }
    return usage();
}

}  // namespace

int tarnLib(TarnRun& run) {
    LibArgs a;
    if (!parseArgs(run.args, a) || a.command.IsEmpty()) return usage();
    try {
        return runLib(a);
    } catch (const Tn_Exception& e) {
        e.report();
        return 1;
    }
}
