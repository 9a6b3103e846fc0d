#include "util/tn_stackguard.h"

#include <cstdint>

#include <pthread.h>

const size_t Tn_StackGuard::kReserve;

namespace {

// The lowest address of this thread's stack (stacks grow down); 0 when the
// system does not say.
uintptr_t stackLimit() {
    thread_local uintptr_t limit = [] {
        uintptr_t low = 0;
        pthread_attr_t attr;
        if (pthread_getattr_np(pthread_self(), &attr) == 0) {
            void* addr = nullptr;
            size_t size = 0;
            if (pthread_attr_getstack(&attr, &addr, &size) == 0) low = reinterpret_cast<uintptr_t>(addr);
            pthread_attr_destroy(&attr);
        }
        return low;
    }();
    return limit;
}

}  // namespace

bool Tn_StackGuard::low(size_t reserve) {
    const uintptr_t limit = stackLimit();
    const uintptr_t here = reinterpret_cast<uintptr_t>(__builtin_frame_address(0));
    return limit != 0 && here > limit && here - limit < reserve;
}
