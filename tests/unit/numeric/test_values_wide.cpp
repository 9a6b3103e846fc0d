// Wide operands (65 to 1000 bits) cross-checked against a reference written
// another way: 16-bit limbs, bit-serial division and shifts, decimal text by
// repeated division by ten, and unsigned __int128 up to 128 bits. Also a
// bit-by-bit four-state reference for the word-level logic.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "verilog/numeric/tn_verilogvector.h"

namespace {

// Short name for the vector type under test; each reference result below is compared with what its
// methods return.
typedef Tn_VerilogVector Vec;

// A known w-bit pattern on 16-bit limbs.
struct Ref {
    // Width in bits; trim keeps the unused bits above w in the top limb at zero after any step
    // that could set them.
    uint32_t w;
    // Little-endian 16-bit limbs: limb k holds bits 16k to 16k+15, so a 70-bit value uses five
    // limbs.
    std::vector<uint16_t> d;

    // (width + 15) / 16 rounds up, e.g. width 65 gives 5 limbs, all starting at zero.
    explicit Ref(uint32_t width) : w(width), d((width + 15) / 16, 0) {}

    // Bits at or above w read as 0, which gives hex its zero padding in the top digit.
    bool bit(uint32_t i) const { return i < w && ((d[i / 16] >> (i % 16)) & 1); }
    // Sets or clears one bit through a mask on its limb; there is no range check, so callers keep
    // i below the width.
    void set(uint32_t i, bool v) {
        if (v) d[i / 16] = static_cast<uint16_t>(d[i / 16] | (1u << (i % 16)));
        else d[i / 16] = static_cast<uint16_t>(d[i / 16] & ~(1u << (i % 16)));
    }
    // Masks the top limb to its low w % 16 bits, e.g. w = 70 keeps 6 bits of limb 4; when w is a
    // multiple of 16 every limb bit is in range.
    void trim() {
        if (w % 16) d.back() = static_cast<uint16_t>(d.back() & ((1u << (w % 16)) - 1));
    }
    // Zero only when every limb is, which is exact because trim keeps the unused high bits clear.
    bool zero() const {
        return std::all_of(d.begin(), d.end(), [](uint16_t x) { return x == 0; });
    }
    // Top bit of the two's-complement reading at width w; it means a sign only where the caller
    // treats the value as signed.
    bool negative() const { return bit(w - 1); }

    // The vector's bits extended to width (sign or zeros).
    static Ref of(const Vec& v, uint32_t width, bool isSigned) {
        Ref r(width);
        // Sign extension applies only to a signed vector whose top bit is a known 1; a top bit of
        // 0, x or z fills with zeros.
        bool fill = isSigned && v.bit(v.width() - 1) == 1;
        // Below the vector's width a bit is set only where it equals 1, so an x or z bit reads as
        // 0; above it the fill bit repeats.
        for (uint32_t i = 0; i < width; ++i) r.set(i, i < v.width() ? v.bit(i) == 1 : fill);
        return r;
    }

    // Ripple-carry addition limb by limb; both operands need the same w so the limb counts match.
    // The carry out of the top limb and any bits above w are dropped, giving the sum modulo 2^w.
    Ref plus(const Ref& o) const {
        Ref r(w);
        uint32_t carry = 0;
        for (size_t i = 0; i < d.size(); ++i) {
            // At most 0xffff + 0xffff + 1 = 0x1ffff, so t fits and the carry is 0 or 1.
            uint32_t t = uint32_t(d[i]) + o.d[i] + carry;
            r.d[i] = static_cast<uint16_t>(t);
            carry = t >> 16;
        }
        r.trim();
        return r;
    }
    // Complementing whole limbs also sets the unused bits above w, which trim clears again.
    Ref inverted() const {
        Ref r(w);
        for (size_t i = 0; i < d.size(); ++i) r.d[i] = static_cast<uint16_t>(~d[i]);
        r.trim();
        return r;
    }
    static Ref one(uint32_t width) {
        Ref r(width);
        r.d[0] = 1;
        return r;
    }
    // Two's-complement negation, ~x + 1 modulo 2^w: at w = 4, 3 (0011) becomes 1100 + 1 = 1101,
    // that is 13 unsigned or -3 signed.
    Ref negated() const { return inverted().plus(one(w)); }
    // Subtraction as a + (-b), wrapping modulo 2^w like the vector's own subtract.
    Ref minus(const Ref& o) const { return plus(o.negated()); }
    // Schoolbook multiplication that keeps only the low n limbs; the inner loop stops at i + j < n
    // because higher partial products fall outside the width.
    Ref times(const Ref& o) const {
        Ref r(w);
        size_t n = d.size();
        for (size_t i = 0; i < n; ++i) {
            uint32_t carry = 0;
            for (size_t j = 0; i + j < n; ++j) {
                // The largest case is 0xffff * 0xffff + 0xffff + 0xffff = 0xffffffff, so t never
                // overflows 32 bits and the carry stays below 0x10000.
                uint32_t t = uint32_t(d[i]) * o.d[j] + r.d[i + j] + carry;
                r.d[i + j] = static_cast<uint16_t>(t);
                carry = t >> 16;
            }
        }
        r.trim();
        return r;
    }
    // Compares from the most significant limb down, and the first differing limb decides; both
    // operands need the same limb count.
    int compareUnsigned(const Ref& o) const {
        for (size_t i = d.size(); i-- > 0;)
            if (d[i] != o.d[i]) return d[i] < o.d[i] ? -1 : 1;
        return 0;
    }
    int compare(const Ref& o, bool isSigned) const {
        // With different signs the negative one is smaller; with equal signs two's-complement
        // order equals unsigned order, so the limb comparison serves both.
        if (isSigned && negative() != o.negative()) return negative() ? -1 : 1;
        return compareUnsigned(o);
    }
    // Restoring division, one bit at a time.
    static void divmod(const Ref& a, const Ref& b, Ref& q, Ref& r) {
        // q and r are reset to a's width; b must share that width for compareUnsigned and minus.
        q = Ref(a.w);
        r = Ref(a.w);
        // Walks a's bits from the top: r = 2r + bit, and whenever r >= b, b is subtracted and that
        // quotient bit set. For 7 / 2 at width 3, r goes 1, then 3 -> 1 (q bit 1), then 3 -> 1 (q
        // bit 0), giving q = 3 and r = 1.
        for (uint32_t i = a.w; i-- > 0;) {
            uint32_t carry = a.bit(i) ? 1 : 0;
            // Shifts r up one bit across limbs; the carry moves each limb's top bit into the next,
            // and a's bit enters at the bottom.
            for (size_t k = 0; k < r.d.size(); ++k) {
                uint32_t t = (uint32_t(r.d[k]) << 1) | carry;
                r.d[k] = static_cast<uint16_t>(t);
                carry = t >> 16;
            }
            // Before the shift at bit i, r is no larger than a's top w - 1 - i bits, so the
            // shifted value still fits w bits and trim drops nothing.
            r.trim();
            // Restoring step: r is non-negative and at least b here, so minus cannot wrap.
            if (r.compareUnsigned(b) >= 0) {
                r = r.minus(b);
                q.set(i, true);
            }
        }
    }
    // Logical left shift: bit i takes bit i - n and bits below n stay zero; a count at or above w
    // gives all zeros.
    Ref shiftedUp(uint32_t n) const {
        Ref r(w);
        for (uint32_t i = n; i < w; ++i) r.set(i, bit(i - n));
        return r;
    }
    // Right shift that fills the top n bits with fill: false for a logical shift, the sign bit for
    // an arithmetic one.
    Ref shiftedDown(uint32_t n, bool fill) const {
        Ref r(w);
        // i + n is summed in 64 bits so that a large count cannot wrap back below w.
        for (uint32_t i = 0; i < w; ++i) r.set(i, uint64_t(i) + n < w ? bit(i + n) : fill);
        return r;
    }
    // Lower-case hex, most significant digit first, with (w + 3) / 4 digits; w = 65 gives 17
    // digits whose first is 0 or 1.
    std::string hex() const {
        std::string s;
        for (uint32_t g = (w + 3) / 4; g-- > 0;) {
            unsigned v = 0;
            for (uint32_t k = 4; k-- > 0;) v = v * 2 + (bit(g * 4 + k) ? 1 : 0);
            s += "0123456789abcdef"[v];
        }
        return s;
    }
    // Decimal text by repeated division of the magnitude by ten; a signed negative value is
    // negated first. The most negative value negates to itself, and read unsigned that is still
    // its magnitude, e.g. -128 at w = 8 yields 128.
    std::string decimal(bool isSigned) const {
        Ref m = isSigned && negative() ? negated() : *this;
        std::string digits;
        do {
            uint32_t rem = 0;
            for (size_t i = m.d.size(); i-- > 0;) {
                // Long division from the top limb down: rem < 10, so (rem << 16) | limb stays
                // below 655360 and fits 32 bits.
                uint32_t cur = (rem << 16) | m.d[i];
                m.d[i] = static_cast<uint16_t>(cur / 10);
                rem = cur % 10;
            }
            // Digits come out least significant first; the do-while gives a single "0" for zero.
            digits += static_cast<char>('0' + rem);
        } while (!m.zero());
        // The minus sign is appended before the reversal so that it ends up in front.
        if (isSigned && negative()) digits += '-';
        std::reverse(digits.begin(), digits.end());
        return digits;
    }
};

// Operands with the shapes that reach the different paths: random bits, small
// and negative small magnitudes, powers of two, zero, one, all ones.
Vec randomVector(std::mt19937& rng, uint32_t width, bool isSigned) {
    Vec v(isSigned, width);
    // Eight shapes: 0 random bits over the full width, 1 a random low part with zeros above, 2 the
    // same with ones above, 3 a random low part of at most 64 bits, 4 zero, 5 one, 6 all ones, 7
    // the top bit plus scattered bits.
    uint32_t kind = rng() % 8;
    uint32_t significant = width;
    // For kinds 1 and 2 the random part is 1 to width bits long.
    if (kind == 1 || kind == 2) significant = 1 + rng() % width;
    if (kind == 3) significant = std::min<uint32_t>(width, 1 + rng() % 64);
    for (uint32_t i = 0; i < width; ++i) {
        bool b;
        if (kind == 4) b = false;
        else if (kind == 5) b = i == 0;
        else if (kind == 6) b = true;
        else if (kind == 7) b = i == significant - 1 || i == rng() % width;
        else b = i < significant ? (rng() & 1) != 0 : kind == 2;
        v.setBit(i, b ? 1 : 0);
    }
    return v;
}

// Widths 65 to 1000: 60% in 65..164, 30% in 165..464 and 10% in 465..1000.
uint32_t randomWide(std::mt19937& rng) {
    // Favour the narrower wide widths to keep the reference affordable.
    uint32_t r = rng() % 100;
    if (r < 60) return 65 + rng() % 100;
    if (r < 90) return 165 + rng() % 300;
    return 465 + rng() % 536;
}

}  // namespace

TEST(VectorWide, ArithmeticComparisonsShiftsAndDecimalAgainstReference) {
    // A fixed seed makes any failing pair repeatable from the trace printed below.
    std::mt19937 rng(20240611u);
    const int kPairs = 10000;
    for (int iter = 0; iter < kPairs; ++iter) {
        uint32_t wl = randomWide(rng);
        // A quarter of the right operands are 1 to 200 bits wide, so narrow ones down to a single
        // bit get extended; otherwise the right width equals the left half the time.
        uint32_t wr = rng() % 4 == 0 ? 1 + rng() % 200 : (rng() % 2 ? wl : randomWide(rng));
        // The left operand is signed half the time, the right two times in three.
        bool sl = rng() % 2, sr = rng() % 3 != 0;
        Vec l = randomVector(rng, wl, sl), r = randomVector(rng, wr, sr);
        uint32_t w = std::max(wl, wr);
        // As in Verilog, the pair is evaluated at the larger width and is signed only when both
        // operands are; a mixed pair is zero-extended.
        bool s = sl && sr;
        Ref a = Ref::of(l, w, s), b = Ref::of(r, w, s);
        SCOPED_TRACE(testing::Message() << "pair " << iter << " l=" << wl << (sl ? "s'h" : "'h") << l.toHexText().str()
                                        << " r=" << wr << (sr ? "s'h" : "'h") << r.toHexText().str());

        // Comparing hex text digit for digit also checks the result width, because the digit count
        // follows the width.
        ASSERT_EQ(l.add(r).toHexText().str(), a.plus(b).hex());
        ASSERT_EQ(l.subtract(r).toHexText().str(), a.minus(b).hex());
        ASSERT_EQ(l.multiply(r).toHexText().str(), a.times(b).hex());
        // A zero divisor makes both quotient and remainder all x.
        if (b.zero()) {
            ASSERT_TRUE(l.divide(r).isAllX());
            ASSERT_TRUE(l.modulus(r).isAllX());
        } else {
            // Signed division works on magnitudes: the quotient is negative when exactly one
            // operand is, and the remainder takes the dividend's sign, so -7 / 2 gives -3
            // remainder -1.
            bool na = s && a.negative(), nb = s && b.negative();
            Ref q(w), m(w);
            // Negating the most negative value gives that value back, and divmod reads it unsigned
            // as the correct magnitude.
            Ref::divmod(na ? a.negated() : a, nb ? b.negated() : b, q, m);
            ASSERT_EQ(l.divide(r).toHexText().str(), (na != nb ? q.negated() : q).hex());
            ASSERT_EQ(l.modulus(r).toHexText().str(), (na ? m.negated() : m).hex());
        }
        // The sign of c gives each relational result; randomVector sets only 0 and 1, so no
        // comparison meets an unknown bit.
        int c = a.compare(b, s);
        ASSERT_EQ(l.lessThan(r).toInt(), c < 0 ? 1 : 0);
        ASSERT_EQ(l.lessEqual(r).toInt(), c <= 0 ? 1 : 0);
        ASSERT_EQ(l.greaterThan(r).toInt(), c > 0 ? 1 : 0);
        ASSERT_EQ(l.greaterEqual(r).toInt(), c >= 0 ? 1 : 0);
        ASSERT_EQ(l.equal(r).toInt(), c == 0 ? 1 : 0);
        ASSERT_EQ(l.caseNotEqual(r).toInt(), c == 0 ? 0 : 1);

        // Counts reach up to 39 past the width, so shifting every bit out is covered.
        uint32_t count = rng() % (wl + 40);
        // Shifts and decimal text are checked at the left operand's own width and signedness, not
        // at the pair's.
        Ref own = Ref::of(l, wl, sl);
        ASSERT_EQ(l.shiftLeft(count).toHexText().str(), own.shiftedUp(count).hex());
        ASSERT_EQ(l.shiftRight(count).toHexText().str(), own.shiftedDown(count, false).hex());
        // The arithmetic shift fills with ones only for a signed negative left operand; an
        // unsigned one fills with zeros.
        ASSERT_EQ(l.arithShiftRight(count).toHexText().str(), own.shiftedDown(count, sl && own.negative()).hex());
        ASSERT_EQ(l.toDecimalText().str(), own.decimal(sl));

        // Powers are checked on every eighth pair with exponents 0 to 5; the reference multiplies
        // e times starting from 1, so exponent 0 gives 1.
        if (iter % 8 == 0) {
            uint32_t e = rng() % 6;
            Ref p = Ref::one(wl);
            for (uint32_t k = 0; k < e; ++k) p = p.times(own);
            ASSERT_EQ(l.power(Vec(static_cast<int32_t>(e))).toHexText().str(), p.hex()) << "exponent " << e;
        }
    }
}

TEST(VectorWide, NativeWidthsAgainstInt128) {
    std::mt19937 rng(7u);
    typedef unsigned __int128 U;
    for (int iter = 0; iter < 3000; ++iter) {
        // Widths 65 to 128, where unsigned __int128 holds the whole value and gives an independent
        // result.
        uint32_t w = 65 + rng() % 64;
        Vec l = randomVector(rng, w, false), r = randomVector(rng, w, false);
        // Shifting a 128-bit one by 128 is undefined in C++, so full width takes the all-ones mask
        // directly.
        U mask = w == 128 ? ~U(0) : (U(1) << w) - 1;
        auto value = [](const Vec& v) {
            U x = 0;
            // Builds the number from the top bit down; an x or z bit counts as 0.
            for (uint32_t i = v.width(); i-- > 0;) x = (x << 1) | (v.bit(i) == 1 ? 1 : 0);
            return x;
        };
        auto text = [](U x) {
            std::string s;
            do {
                s += static_cast<char>('0' + static_cast<int>(x % 10));
                x /= 10;
            } while (x);
            std::reverse(s.begin(), s.end());
            return s;
        };
        U a = value(l), b = value(r);
        SCOPED_TRACE(testing::Message() << "iteration " << iter << " width " << w);
        // Wrapping is modelled by masking the 128-bit result to w bits, so subtracting a larger
        // value gives 2^w minus the difference.
        ASSERT_EQ(value(l.add(r)), (a + b) & mask);
        ASSERT_EQ(value(l.subtract(r)), (a - b) & mask);
        ASSERT_EQ(value(l.multiply(r)), (a * b) & mask);
        // A zero divisor is skipped here; its all-x result is checked in the wide test above.
        if (b != 0) {
            ASSERT_EQ(value(l.divide(r)), a / b);
            ASSERT_EQ(value(l.modulus(r)), a % b);
        }
        ASSERT_EQ(l.lessThan(r).toInt(), a < b ? 1 : 0);
        ASSERT_EQ(l.toDecimalText().str(), text(a));
    }
}

TEST(VectorWide, FourStateLogicAgainstBitTables) {
    std::mt19937 rng(99u);
    // Codes 0 and 1 are known, and 2 and 3 are the two unknown states; these references only
    // produce 3 for unknown. A known 0 decides and.
    auto codeAnd = [](unsigned a, unsigned b) { return a == 0 || b == 0 ? 0u : a == 1 && b == 1 ? 1u : 3u; };
    // A known 1 decides or; two known 0s give 0, and anything else is 3.
    auto codeOr = [](unsigned a, unsigned b) { return a == 1 || b == 1 ? 1u : a == 0 && b == 0 ? 0u : 3u; };
    // Xor is unknown whenever either input is, and otherwise the plain xor of the two known bits.
    auto codeXor = [](unsigned a, unsigned b) { return a > 1 || b > 1 ? 3u : a ^ b; };
    for (int iter = 0; iter < 2000; ++iter) {
        uint32_t w = 1 + rng() % 150;
        Vec l(false, w), r(false, w);
        // Mostly known bits so that equality and the sums are not always x.
        for (uint32_t i = 0; i < w; ++i) {
            // Each bit is unknown (2 or 3) with probability 1/10 and otherwise a random known bit.
            l.setBit(i, rng() % 10 == 0 ? 2 + rng() % 2 : rng() % 2);
            r.setBit(i, rng() % 10 == 0 ? 2 + rng() % 2 : rng() % 2);
        }
        // A third of the time r is a copy of l, so the equalities also see unknowns that match.
        if (rng() % 3 == 0) r = l;
        SCOPED_TRACE(testing::Message() << "l=" << l.toBinaryText().str() << " r=" << r.toBinaryText().str());
        Vec vAnd = l.bitAnd(r), vOr = l.bitOr(r), vXor = l.bitXor(r), vXnor = l.bitXnor(r), vMerge = l.merge(r);
        // eq and the reductions start at their operation's identity: 1 for and, 0 for or and xor.
        unsigned eq = 1, redAnd = 1, redOr = 0, redXor = 0;
        bool caseEq = true, zEq = true, xEq = true;
        int lowestUnknown = -1;
        for (uint32_t i = 0; i < w; ++i) {
            unsigned a = l.bit(i), b = r.bit(i);
            ASSERT_EQ(vAnd.bit(i), codeAnd(a, b));
            ASSERT_EQ(vOr.bit(i), codeOr(a, b));
            ASSERT_EQ(vXor.bit(i), codeXor(a, b));
            // Xnor is xor with a known result inverted; an unknown result stays 3.
            ASSERT_EQ(vXnor.bit(i), codeXor(a, b) == 3 ? 3u : codeXor(a, b) ^ 1u);
            // Merge keeps a bit only where both sides agree on a known value; anything else is 3,
            // including two equal unknowns.
            ASSERT_EQ(vMerge.bit(i), a == b && a < 2 ? a : 3u);
            // Equality is the and of per-bit xnor: one known mismatch gives 0 despite unknown bits
            // elsewhere, and otherwise any unknown makes it 3.
            eq = codeAnd(eq, codeXor(a, b) == 3 ? 3u : codeXor(a, b) ^ 1u);
            redAnd = codeAnd(redAnd, a);
            redOr = codeOr(redOr, a);
            redXor = codeXor(redXor, a);
            // Case equality compares the codes themselves, so an unknown matches only the same
            // code.
            caseEq = caseEq && a == b;
            // z-equality ignores positions where either side has code 2; x-equality ignores
            // positions where either side has any unknown.
            if (a != 2 && b != 2) zEq = zEq && a == b;
            if (a < 2 && b < 2) xEq = xEq && a == b;
            // The first position where either operand is unknown; the carry chain cannot be known
            // from there upward.
            if (lowestUnknown < 0 && (a > 1 || b > 1)) lowestUnknown = static_cast<int>(i);
        }
        ASSERT_EQ(l.equal(r).bit(0), eq);
        ASSERT_EQ(l.caseEqual(r).bit(0), caseEq ? 1u : 0u);
        ASSERT_EQ(l.caseZEqual(r), zEq);
        ASSERT_EQ(l.caseXEqual(r), xEq);
        ASSERT_EQ(l.reduceAnd().bit(0), redAnd);
        ASSERT_EQ(l.reduceOr().bit(0), redOr);
        ASSERT_EQ(l.reduceXor().bit(0), redXor);
        // The sum keeps bits below the lowest unknown one and is x from there.
        Vec sum = l.add(r);
        // With no unknown bit the whole width is known, and the sum must equal the ordinary sum.
        uint32_t known = lowestUnknown < 0 ? w : static_cast<uint32_t>(lowestUnknown);
        Vec kl = l.slice(0, known), kr = r.slice(0, known);
        // known is 0 when bit 0 is unknown; then there is nothing below to compare and every bit
        // of the sum must be 3.
        if (known > 0) {
            ASSERT_EQ(sum.slice(0, known).toBinaryText(), kl.add(kr).toBinaryText());
        }
        for (uint32_t i = known; i < w; ++i) ASSERT_EQ(sum.bit(i), 3u);
    }
}
