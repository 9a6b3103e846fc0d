// One libFuzzer program per target: TARN_FUZZ_TARGET names the function.
#include "fuzz/tn_fuzztargets.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    TnFuzz::quiet();
    TnFuzz::smallBounds();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) { return TnFuzz::TARN_FUZZ_TARGET(data, size); }
