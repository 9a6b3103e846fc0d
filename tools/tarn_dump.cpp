// dump: compile (or, with -elaborate, elaborate stored units), then write the
// design dump on standard output. Plus-arguments of ARGS choose what it shows:
// tarn+dump=node|vpi and the tarn+vpidumper+... switches.
#include <cstdio>
#include <iostream>

#include "access/tn_vpibase.h"
#include "tools/tarn_commands.h"
#include "tools/tarn_files.h"
#include "verilog/driver/tn_verilogcompiler.h"
#include "verilog/model/tn_verilogdesign.h"

int tarnDump(TarnRun& run) {
    TarnArgs rest;
    bool stored = false;
    for (size_t i = 0; i < run.args.size(); ++i) {
        if (i == 1 && run.args[i] == "-elaborate")
            stored = true;
        else
            rest.push_back(run.args[i]);
    }
    Tn_VerilogCompiler compiler;
    compiler.setLeaveToExit(true);
    const int errors = stored ? compiler.elaborate(rest) : compiler.compile(rest);
    run.filesRead = tarnFilesRead(compiler);
    run.tops = compiler.chosenTops();
    run.topsChosen = !run.tops.empty();
    std::unique_ptr<Tn_VerilogDesign> design = compiler.takeResult();
    if (!design) return 1;
    Tn_VpiDesign root(std::move(design), compiler.sourceFiles(), errors);
    std::fflush(stdout);
    root.dump(std::cout);
    std::cout.flush();
    return errors > 0 ? 1 : 0;
}
