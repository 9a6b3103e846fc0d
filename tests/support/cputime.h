// CPU seconds spent by the calling thread. Tests that guard against a hang
// bound this, not wall time, so that a loaded machine running other tests
// beside them does not make them fail.
#ifndef TARN_TESTS_CPUTIME_H
#define TARN_TESTS_CPUTIME_H

#include <time.h>

inline double threadCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

#endif
