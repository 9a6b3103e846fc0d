// compile: one compiler call (with -E, the preprocessed text instead).
#include "tools/tarn_commands.h"
#include "tools/tarn_files.h"
#include "verilog/driver/tn_verilogcompiler.h"

int tarnCompile(TarnRun& run) {
    if (run.preprocess) return tarnPreprocess(run);
    Tn_VerilogCompiler driver;
    driver.setLeaveToExit(true);
    const int errors = driver.compile(run.args);
    run.filesRead = tarnFilesRead(driver);
    run.tops = driver.chosenTops();
    run.topsChosen = !run.tops.empty();
    return errors > 0 ? 1 : 0;
}

// parse: the sources into the binary work library, each unit checked by itself.
int tarnParse(TarnRun& run) {
    Tn_VerilogCompiler driver;
    const int errors = driver.parse(run.args);
    run.filesRead = tarnFilesRead(driver);
    return errors > 0 ? 1 : 0;
}

// elaborate: the design from units stored in binary libraries; parses nothing.
int tarnElaborate(TarnRun& run) {
    Tn_VerilogCompiler driver;
    driver.setLeaveToExit(true);
    const int errors = driver.elaborate(run.args);
    run.tops = driver.chosenTops();
    run.topsChosen = !run.tops.empty();
    return errors > 0 ? 1 : 0;
}
