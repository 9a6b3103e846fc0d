// compile: one compiler call (with -E, the preprocessed text instead).
#include "tools/tarn_commands.h"
#include "tools/tarn_files.h"
#include "verilog/driver/tn_verilogcompiler.h"

int tarnCompile(TarnRun& run) {
    if (run.preprocess) return tarnPreprocess(run);
    Tn_VerilogCompiler driver;
    const int errors = driver.compile(run.args);
    run.filesRead = tarnFilesRead(driver);
    run.tops = driver.chosenTops();
    run.topsChosen = !run.tops.empty();
    return errors > 0 ? 1 : 0;
}
