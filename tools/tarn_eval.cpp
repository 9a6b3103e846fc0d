// tarn eval: constant expressions as Tarn evaluates them, one line each.
#include <cstdio>
#include <cstring>

#include "options/tn_verilogoptions.h"
#include "tools/tarn_commands.h"
#include "verilog/driver/tn_verilogevaluator.h"

namespace {

const char kUsage[] = "Usage: tarn eval [-95|-2001|-2005] [+define+<name>[=<value>]...] EXPR...\n";

// The version switches and anything starting with +define+ go to the option parser; every other
// argument is taken as an expression text.
bool isOption(const Port_String& a) {
    return a == "-95" || a == "-2001" || a == "-2005" || std::strncmp(a.c_str(), "+define+", 8) == 0;
}

}  // namespace

int tarnEval(TarnRun& run) {
    const TarnArgs& args = run.args;
    // The option list starts with args[0], or "tarn" when there are no arguments, so sorting
    // begins at index 1.
    Tn_StringList options{args.empty() ? Port_String("tarn") : args[0]};
    std::vector<Port_String> texts;
    // Relative order is kept within each list: "-95 1+2 -2001 3" gives options {-95,-2001} and
    // texts {1+2,3}.
    for (size_t i = 1; i < args.size(); ++i) (isOption(args[i]) ? options.push_back(args[i]) : texts.push_back(args[i]));
    // With no expressions it prints usage and exits 2, before any option is parsed.
    if (texts.empty()) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    Tn_VerilogOptions o;
    // A nonzero parse result ends the run with status 1, and nothing is evaluated.
    if (o.parse(options)) return 1;
    Tn_VerilogEvaluator evaluator(o);
    for (const Port_String& text : texts) std::printf("%s\n", evaluator.evaluate(text).c_str());
    return 0;
}
