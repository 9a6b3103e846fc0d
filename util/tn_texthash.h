// Hashing and comparing short byte strings (names) a word at a time: each
// read stays within the text (short ones read overlapping words) and no
// library call is made, which matters where every name of a design passes.
#ifndef TARN_TN_TEXTHASH_H
#define TARN_TN_TEXTHASH_H

#include <cstddef>
#include <cstdint>
#include <cstring>

struct Tn_TextHash {
    static uint64_t of(const char* p, size_t n) {
        uint64_t a, b, seed = n * kMix2;
        if (n > 16) {
            size_t rest = n;
            for (; rest > 16; rest -= 16, p += 16) seed = fold(load64(p) ^ kMix0, load64(p + 8) ^ seed);
            a = load64(p + rest - 16);
            b = load64(p + rest - 8);
        } else if (n >= 8) {
            a = load64(p);
            b = load64(p + n - 8);
        } else if (n >= 4) {
            a = load32(p);
            b = load32(p + n - 4);
        } else if (n > 0) {
            a = uint64_t(static_cast<unsigned char>(p[0])) << 16 | uint64_t(static_cast<unsigned char>(p[n / 2])) << 8 |
                static_cast<unsigned char>(p[n - 1]);
            b = 0;
        } else {
            a = b = 0;
        }
        return fold(kMix0 ^ n, fold(a ^ kMix0, b ^ seed ^ kMix1));
    }

    // Whether the n bytes at a and at b are equal.
    static bool same(const char* a, const char* b, size_t n) {
        if (n >= 8) {
            for (size_t i = 0; i + 8 < n; i += 8)
                if (load64(a + i) != load64(b + i)) return false;
            return load64(a + n - 8) == load64(b + n - 8);
        }
        if (n >= 4) return load32(a) == load32(b) && load32(a + n - 4) == load32(b + n - 4);
        for (size_t i = 0; i < n; ++i)
            if (a[i] != b[i]) return false;
        return true;
    }

private:
    static uint64_t load64(const char* p) {
        uint64_t v;
        std::memcpy(&v, p, 8);
        return v;
    }
    static uint64_t load32(const char* p) {
        uint32_t v;
        std::memcpy(&v, p, 4);
        return v;
    }
    // The two halves of a 128-bit product folded together: each bit of
    // either factor reaches most bits of the result.
    static uint64_t fold(uint64_t a, uint64_t b) {
        const unsigned __int128 r = static_cast<unsigned __int128>(a) * b;
        return static_cast<uint64_t>(r) ^ static_cast<uint64_t>(r >> 64);
    }
    static constexpr uint64_t kMix0 = 0xa0761d6478bd642full;
    static constexpr uint64_t kMix1 = 0xe7037ed1a0b428dbull;
    static constexpr uint64_t kMix2 = 0x8ebc6af09c88c6e3ull;
};

#endif
