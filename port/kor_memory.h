// Raw memory of the portability layer, with the meaning of the C functions.
#ifndef TARN_KOR_MEMORY_H
#define TARN_KOR_MEMORY_H

#include <cstddef>

void* kor_malloc(size_t size);
void* kor_realloc(void* p, size_t size);
void kor_free(void* p);

// An address range for a pool that lives as long as the process: reserved,
// not yet usable, 2 MB aligned. Tries size bytes, then half as many at a
// time down to least (a process limit on address space may refuse large
// ranges), and sets size to what it reserved. Null when even least is
// refused or the system reserves no ranges.
void* kor_reserveRange(size_t& size, size_t least);
// Makes size bytes at `at`, inside a reserved range, usable, backed by huge
// pages where the system offers them, so that filling them costs few page
// faults. False when memory is exhausted.
bool kor_commitRange(void* at, size_t size);

// Keeps p until the process ends and never frees it: a program about to
// exit leaves large structures to the system instead of destroying them
// piece by piece. p stays reachable, so leak checkers count it as in use.
void kor_keepUntilExit(const void* p);

// glibc reads its malloc tunables only as a process starts. A program whose
// heap grows to hundreds of megabytes (a large design) spends a third of its
// time in page faults on 4 KB pages, so it starts itself again, once, with
// glibc.malloc.hugetlb=1 added to GLIBC_TUNABLES: the heap then asks for
// transparent huge pages. Returns without doing anything when the variable
// already names that tunable (either way: the caller's choice holds), when
// the kernel never gives huge pages, or when the program cannot be started
// again.
void kor_restartWithHugePageHeap(char** argv);
// Whether this process's heap was asked to use huge pages.
bool kor_hugePageHeap();

#endif
