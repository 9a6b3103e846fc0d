// Room left on the calling thread's stack. Recursions whose depth the input
// controls have bounds of their own, but a caller's thread may have far less
// stack than a program's main thread (and instrumented builds use more per
// frame): they also stop when the stack runs low, with the same message.
#ifndef TARN_TN_STACKGUARD_H
#define TARN_TN_STACKGUARD_H

#include <cstddef>

class Tn_StackGuard {
public:
    static const size_t kReserve = 256 * 1024;
    // Whether fewer than reserve bytes are left below the caller's frame.
    static bool low(size_t reserve = kReserve);
};

#endif
