#include "port/kor_memory.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

#if defined(__linux__)
#include <sys/mman.h>
#include <unistd.h>
#endif

void* kor_malloc(size_t size) { return std::malloc(size ? size : 1); }

void* kor_realloc(void* p, size_t size) { return std::realloc(p, size ? size : 1); }

void kor_free(void* p) { std::free(p); }

void* kor_allocBlock(size_t size) {
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    // Map 2 MB more than asked and keep a 2 MB aligned part: the kernel can
    // back aligned ranges with huge pages.
    const size_t huge = size_t(2) << 20;
    void* raw = mmap(nullptr, size + huge, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (raw == MAP_FAILED) return nullptr;
    const uintptr_t start = reinterpret_cast<uintptr_t>(raw);
    const uintptr_t aligned = (start + huge - 1) & ~(uintptr_t(huge) - 1);
    if (aligned > start) munmap(raw, aligned - start);
    const uintptr_t end = start + size + huge, used = aligned + size;
    if (end > used) munmap(reinterpret_cast<void*>(used), end - used);
    madvise(reinterpret_cast<void*>(aligned), size, MADV_HUGEPAGE);
    return reinterpret_cast<void*>(aligned);
#else
    return std::malloc(size);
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
