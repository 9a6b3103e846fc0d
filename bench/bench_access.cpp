// A full walk of an elaborated design through the design-access interface:
// every object (from the top-level modules down every relation that leads
// to children) and every property of each. Prints the time elaboration
// took and the memory it holds, the walk's objects per second, and the
// memory the walk adds over the design.
//
//   build-bench/bench/bench_access -f design.f        (any Verilog command line)
//   bench/access_bench.sh                             (the generated 1M-line design)
#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>

#include "tarn/port_msgmandata.h"
#include "tarn/tn_vci.h"
#include "tests/support/vpiwalk.h"

namespace {

class Quiet : public Port_MsgSink {
public:
    void receive(const Port_MsgRecord&) override {}
};

// Resident and peak resident memory of this process, in kB.
long statusKb(const char* key) {
    std::ifstream in("/proc/self/status");
    std::string line;
    while (std::getline(in, line))
        if (line.compare(0, std::string(key).size(), key) == 0) return std::stol(line.substr(std::string(key).size()));
    return 0;
}

double seconds(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

}  // namespace

int main(int argc, char** argv) {
    // --everything: walk asking every object every property and relation
    // the walk knows, rather than those of its object type; reports any
    // answer the walk by object types would miss.
    bool everything = false;
    if (argc > 1 && std::string(argv[1]) == "--everything") {
        everything = true;
        --argc;
        ++argv;
    }
    Quiet quiet;
    Port_MsgManData::setSink(&quiet);
    const long before = statusKb("VmRSS:");
    auto start = std::chrono::steady_clock::now();
    Tn_VpiPtr vpi = Tn_Vci::create_compiler()->compile(argc, argv);
    const double elaborate = seconds(start);
    if (!vpi || vpi->error_count()) {
        std::fprintf(stderr, "bench_access: the design has errors\n");
        return 1;
    }
    const long design = statusKb("VmRSS:");
    const long peakBefore = statusKb("VmHWM:");
    start = std::chrono::steady_clock::now();
    VpiWalkAnswers answers;
    const VpiWalkStats stats = everything ? VpiWalk(*vpi, VpiWalk::Everything).run(VpiWalk::Seen(), &answers)
                                          : VpiWalk(*vpi, VpiWalk::Typed).run();
    const double walk = seconds(start);
    const long peakAfter = statusKb("VmHWM:");
    const long added = peakAfter > design ? peakAfter - design : 0;
    std::printf("compile (parse and elaborate)  %.3f s, design %ld kB (peak %ld kB)\n", elaborate, design - before,
                peakBefore);
    std::printf("walk (%s) %.3f s, %llu objects, %llu properties answered, %llu requests\n",
                everything ? "asking everything  " : "by object types    ", walk,
                static_cast<unsigned long long>(stats.objects), static_cast<unsigned long long>(stats.properties),
                static_cast<unsigned long long>(stats.queries));
    std::printf("objects per second             %.0f\n", walk > 0 ? stats.objects / walk : 0.0);
    std::printf("walk / compile time            %.3f\n", elaborate > 0 ? walk / elaborate : 0.0);
    std::printf("memory added by the walk       %ld kB (%.2f%% of the design)\n", added,
                design > before ? 100.0 * added / (design - before) : 0.0);
    for (const std::string& missed : VpiWalk::beyondTyped(answers))
        std::printf("answered, but not asked by object type: %s\n", missed.c_str());
    return 0;
}
