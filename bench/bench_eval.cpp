// Checking and constant evaluation of expressions, parsed once: nanoseconds
// per expression to check (typeAs), to size (contextWidth, isSigned) and to
// evaluate (value), over the cross-check expressions of tests/data/eval.
//
//   build-bench/bench/bench_eval [tests/data/eval/expected.tsv]
#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "options/tn_verilogoptions.h"
#include "tarn/port_msgmandata.h"
#include "verilog/model/tn_verilogdesignunit.h"
#include "verilog/check/tn_verilogelabcontext.h"
#include "verilog/model/tn_verilogexpressions.h"
#include "verilog/model/tn_verilogscopes.h"
#include "verilog/parse/tn_verilogparser.h"

namespace {

class Quiet : public Port_MsgSink {
public:
    void receive(const Port_MsgRecord&) override {}
};

// Runs f rounds times and divides the elapsed time by count times rounds, so f must go over all
// count items once per call; for example 100 expressions, 200 rounds and 2,000,000 ns give 100 ns
// per expression.
template <class F>
double nanosecondsPer(size_t count, int rounds, F f) {
    const auto start = std::chrono::steady_clock::now();
    for (int r = 0; r < rounds; ++r) f();
    const std::chrono::duration<double, std::nano> d = std::chrono::steady_clock::now() - start;
    return d.count() / (static_cast<double>(count) * rounds);
}

}  // namespace

int main(int argc, char** argv) {
    // The table's first column holds the expressions; with no argument the path is relative to the
    // working directory.
    const std::string table = argc > 1 ? argv[1] : "tests/data/eval/expected.tsv";
    std::ifstream in(table);
    if (!in) {
        std::fprintf(stderr, "bench_eval: cannot read %s\n", table.c_str());
        return 1;
    }
    Quiet quiet;
    Port_MsgManData::setSink(&quiet);
    Tn_VerilogOptions options;
    Tn_VerilogDesignUnit unit("work", "bench", options);
    Tn_VerilogRoot* root = unit.factory().createRoot();
    unit.setRoot(root);
    std::vector<Tn_VerilogExpression*> exprs;
    // Only the text before the first tab of each line is parsed (a line without a tab is taken
    // whole); lines that do not parse are skipped, so fewer expressions than lines may be timed.
    for (std::string line; std::getline(in, line);) {
        if (line.empty()) continue;
        try {
            exprs.push_back(Tn_VerilogParser::parseExpression(Port_String(line.substr(0, line.find('\t')).c_str()),
                                                              unit.factory(), options));
        } catch (const Tn_VerilogExpressionSyntaxError&) {
        }
    }
    // Every expression is checked in the scope of the root made above, so all three timings run
    // against the same context.
    Tn_VerilogElabContext ctx(true, &options, nullptr, &unit);
    ctx.pushScope(root, root);
    const int rounds = 200;
    // Every result is added into sink so the timed loops have an effect; main returns 2 if nothing
    // was ever added.
    uint64_t sink = 0;
    const double check = nanosecondsPer(exprs.size(), rounds, [&] {
        for (Tn_VerilogExpression* e : exprs) sink += e->typeAs(ctx, Tn_Verilog::Value)->isError();
    });
    const double size = nanosecondsPer(exprs.size(), rounds, [&] {
        for (Tn_VerilogExpression* e : exprs) sink += e->contextWidth(0) + e->isSigned(true);
    });
    const double eval = nanosecondsPer(exprs.size(), rounds, [&] {
        for (Tn_VerilogExpression* e : exprs) sink += e->value()->width();
    });
    // The node count is what the unit holds after parsing and the three timed passes.
    std::printf("%zu expressions (%u nodes), %d rounds\n", exprs.size(), static_cast<unsigned>(unit.nodes().size()),
                rounds);
    std::printf("check    %8.0f ns per expression\n", check);
    std::printf("size     %8.0f ns per expression\n", size);
    std::printf("evaluate %8.0f ns per expression\n", eval);
    return sink == 0 ? 2 : 0;
}
