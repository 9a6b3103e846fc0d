#include "port/kor_memory.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#if defined(__linux__)
#include <sys/mman.h>
#include <sys/resource.h>
#include <unistd.h>
#endif

void* kor_malloc(size_t size) { return std::malloc(size ? size : 1); }

void* kor_realloc(void* p, size_t size) { return std::realloc(p, size ? size : 1); }

void kor_free(void* p) { std::free(p); }

void kor_keepUntilExit(const void* p) {
    // Never destroyed: static destructors run at exit too.
    static std::vector<const void*>* kept = new std::vector<const void*>;
    if (p) kept->push_back(p);
}

void* kor_reserveRange(size_t& size, size_t least) {
#if defined(__linux__)
    // Reserved without access, so that no memory is committed or counted
    // until a part is used; 2 MB more, to keep a 2 MB aligned range (the
    // kernel backs aligned ranges with huge pages).
    const size_t huge = size_t(2) << 20;
    // Under a limit on address space, a range takes at most a quarter of
    // it: the rest of the process needs room too, and a pool whose range is
    // full goes on elsewhere.
    struct rlimit limit;
    if (getrlimit(RLIMIT_AS, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY && size > limit.rlim_cur / 4)
        size = static_cast<size_t>(limit.rlim_cur / 4);
    for (size &= ~(huge - 1); size >= least && size >= huge; size = (size / 2) & ~(huge - 1)) {
        void* raw = mmap(nullptr, size + huge, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
        if (raw == MAP_FAILED) continue;
        const uintptr_t start = reinterpret_cast<uintptr_t>(raw);
        const uintptr_t aligned = (start + huge - 1) & ~(uintptr_t(huge) - 1);
        if (aligned > start) munmap(raw, aligned - start);
        const uintptr_t end = start + size + huge, used = aligned + size;
        if (end > used) munmap(reinterpret_cast<void*>(used), end - used);
        return reinterpret_cast<void*>(aligned);
    }
    size = 0;
    return nullptr;
#else
    (void)least;
    size = 0;
    return nullptr;
#endif
}

bool kor_commitRange(void* at, size_t size) {
#if defined(__linux__)
    if (mprotect(at, size, PROT_READ | PROT_WRITE) != 0) return false;
#if defined(MADV_HUGEPAGE)
    madvise(at, size, MADV_HUGEPAGE);
#endif
    return true;
#else
    (void)at;
    (void)size;
    return false;
#endif
}

namespace {

const char kTunable[] = "glibc.malloc.hugetlb";
const char kHugePages[] = "glibc.malloc.hugetlb=1";

}  // namespace

void kor_restartWithHugePageHeap(char** argv) {
#if defined(__linux__) && defined(__GLIBC__)
    const char* tunables = std::getenv("GLIBC_TUNABLES");
    if (!argv || !argv[0] || (tunables && std::strstr(tunables, kTunable))) return;
    std::ifstream thp("/sys/kernel/mm/transparent_hugepage/enabled");
    std::string mode;
    if (!std::getline(thp, mode) || mode.find("[never]") != std::string::npos) return;
    const bool others = tunables && *tunables;
    const std::string value = others ? std::string(tunables) + ":" + kHugePages : std::string(kHugePages);
    // The program's own file, so that the process keeps its name.
    char self[4096];
    const ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
    if (n <= 0 || static_cast<size_t>(n) >= sizeof self - 1) return;
    self[n] = 0;
    if (setenv("GLIBC_TUNABLES", value.c_str(), 1) != 0) return;
    execv(self, argv);
    // Not started again: go on as we are. The variable stays, so that a
    // program this one starts does not try either.
#else
    (void)argv;
#endif
}

bool kor_hugePageHeap() {
#if defined(__linux__) && defined(__GLIBC__)
    const char* tunables = std::getenv("GLIBC_TUNABLES");
    return tunables && std::strstr(tunables, kHugePages);
#else
    return false;
#endif
}
