// The fuzz targets: each feeds its input to the entry point of one layer and
// returns. libFuzzer runs them (fuzz/fuzz_main.cpp, -DTARN_FUZZ=ON with
// clang); the test suite runs the same functions over the kept corpora and
// the regressions (tests/fuzz/), so a fault found once stays found.
#ifndef TARN_FUZZ_TN_FUZZTARGETS_H
#define TARN_FUZZ_TN_FUZZTARGETS_H

#include <cstddef>
#include <cstdint>

namespace TnFuzz {

typedef int (*Entry)(const uint8_t* data, size_t size);

struct Target {
    const char* name;  // also the folder of its corpus and regressions
    Entry run;
    // A folder of the tests' data whose files are seeds too (null: none),
    // so that the parser corpus seeds the source targets without a copy.
    const char* sharedSeeds;
};

// Preprocess and scan a source file (tarn tokens).
int scan(const uint8_t* data, size_t size);
// Parse a source file into a library in memory.
int parse(const uint8_t* data, size_t size);
// Parse and elaborate (tarn compile), with small elaboration limits.
int compile(const uint8_t* data, size_t size);
// Compile, then walk the whole design through the design-access interface
// (every property, value format and relation of every object) and dump it.
int access(const uint8_t* data, size_t size);
// Evaluate the input as one constant expression (tarn eval).
int eval(const uint8_t* data, size_t size);
// Read the input as a stored unit (a binary library file).
int binunit(const uint8_t* data, size_t size);
// Read the input as an option file (-f), then the command line it makes.
int options(const uint8_t* data, size_t size);

extern const Target kTargets[];
extern const size_t kTargetCount;

// Whether messages are thrown away (libFuzzer runs) or left to the sink in
// place (tests capture them).
void quiet();
// Smaller bounds for the fuzzer's runs, so that an input costs at most
// a fraction of a second (the tests keep the defaults, but replay found
// faults under these, as they were found).
void smallBounds();
void defaultBounds();

}  // namespace TnFuzz

#endif
