// Subcommands of the tarn command. Each takes the run (the Verilog command
// line, "tarn" first, and the tool's own settings), records what the tool
// reports about it, and returns the exit status.
#ifndef TARN_TOOLS_TARN_COMMANDS_H
#define TARN_TOOLS_TARN_COMMANDS_H

#include <vector>

#include "tarn/port_stringbase.h"

typedef std::vector<Port_String> TarnArgs;

struct TarnRun {
    TarnArgs args;
    bool preprocess = false;  // -E: write the preprocessed text instead
    // Filled by the command: every file it read (for -M) and the top-level
    // units it chose (topsChosen when it chose).
    std::vector<Port_String> filesRead;
    std::vector<Port_String> tops;
    bool topsChosen = false;
};

int tarnCompile(TarnRun& run);
int tarnData(TarnRun& run);
int tarnDump(TarnRun& run);
int tarnElaborate(TarnRun& run);
int tarnEval(TarnRun& run);
int tarnLib(TarnRun& run);
int tarnParse(TarnRun& run);
int tarnTokens(TarnRun& run);
int tarnPreprocess(TarnRun& run);
int tarnTree(TarnRun& run);

#endif
