// tree: compile (or, with -elaborate, elaborate stored units), then print the elaborated hierarchy (or, with -count, how
// many instances of each module definition it holds).
#include <cstdio>

#include "tools/tarn_commands.h"
#include "tools/tarn_files.h"
#include "verilog/driver/tn_verilogcompiler.h"
#include "verilog/elab/tn_veriloghierarchyreport.h"
#include "verilog/model/tn_verilogdesign.h"

int tarnTree(TarnRun& run) {
    TarnArgs rest;
    bool count = false, stored = false;
    for (size_t i = 0; i < run.args.size(); ++i) {
        if (i > 0 && i <= 2 && run.args[i] == "-count")
            count = true;
        else if (i > 0 && i <= 2 && run.args[i] == "-elaborate")
            stored = true;
        else
            rest.push_back(run.args[i]);
    }
    Tn_VerilogCompiler compiler;
    // -elaborate: the design comes from units stored in binary libraries.
    if (stored)
        compiler.elaborate(rest);
    else
        compiler.compile(rest);
    run.filesRead = tarnFilesRead(compiler);
    run.tops = compiler.chosenTops();
    run.topsChosen = !run.tops.empty();
    std::unique_ptr<Tn_VerilogDesign> design = compiler.takeResult();
    if (!design) return 1;
    const std::string text =
        count ? Tn_VerilogHierarchyReport::countText(*design) : Tn_VerilogHierarchyReport::tree(*design);
    std::fwrite(text.data(), 1, text.size(), stdout);
    return 0;
}
