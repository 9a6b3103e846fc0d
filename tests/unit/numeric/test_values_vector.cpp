// Four-state vectors: construction, resizing, every operator family with
// unknown bits, shifts, division and power corner cases, text forms.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "tests/support/valueliteral.h"
#include "verilog/numeric/tn_verilogvector.h"

namespace {

typedef Tn_VerilogVector Vec;

// The overload that takes a string parses the literal first, so a test can check a literal's bits
// in one call.
std::string bin(const Vec& v) { return v.toBinaryText().str(); }
std::string hex(const Vec& v) { return v.toHexText().str(); }
std::string bin(const std::string& literal) { return bin(vec(literal)); }

}  // namespace

TEST(VectorWord, LogicTablesOnEveryCodePair) {
    // Codes 0, 1, z, x in bits 0..3 of one operand against each code of the other.
    const uint32_t a = 0x2 | 0x8, b = 0x4 | 0x8;  // bits: 0, 1, z, x
    Tn_VerilogVectorWord w(4, a, b);
    // The rows are indexed by the code of the other operand, and each row is printed from bit 3
    // down to bit 0.
    const char* andRows[] = {"0000", "xx10", "xxx0", "xxx0"};  // per other code, printed bit 3..0
    const char* orRows[] = {"xx10", "1111", "xx1x", "xx1x"};
    const char* xorRows[] = {"xx10", "xx01", "xxxx", "xxxx"};
    for (unsigned code = 0; code < 4; ++code) {
        // o repeats a single code in all four bits, so each row covers one code against all four
        // codes of w.
        Tn_VerilogVectorWord o(4, (code & 1) ? 0xF : 0, (code & 2) ? 0xF : 0);
        auto text = [](const Tn_VerilogVectorWord& r) {
            std::string s;
            for (int i = 3; i >= 0; --i) s += "01zx"[r.bit(static_cast<uint32_t>(i))];
            return s;
        };
        EXPECT_EQ(text(Tn_VerilogVectorWord::bitAnd(w, o)), andRows[code]) << code;
        // Swapping the operands must give the same AND row, which checks that the table is
        // symmetric.
        EXPECT_EQ(text(Tn_VerilogVectorWord::bitAnd(o, w)), andRows[code]) << code;
        EXPECT_EQ(text(Tn_VerilogVectorWord::bitOr(w, o)), orRows[code]) << code;
        EXPECT_EQ(text(Tn_VerilogVectorWord::bitXor(w, o)), xorRows[code]) << code;
    }
    EXPECT_EQ(w.bitNot().bit(2), 3u);  // z becomes x
    EXPECT_EQ(w.bit(32), 3u);          // beyond the word reads x
    // The debug text shows size, aval and bval, each as 8 hex digits: a = 0xa and b = 0xc.
    EXPECT_EQ(w.debugText().str(), "[size=4,aval=0000000a,bval=0000000c]");
    EXPECT_EQ(Tn_VerilogVectorWord(5, 0xFF, 0xFF).aval(), 0x1Fu);  // bits above size dropped
}

TEST(VectorWord, AddWithCarryKeepsBitsBelowTheLowestUnknown) {
    unsigned carry = 0;
    // 0xFFFFFFFF + 1 wraps to 0 within the 32-bit word and carries 1 out.
    Tn_VerilogVectorWord s = Tn_VerilogVectorWord::addWithCarry(Tn_VerilogVectorWord(32, 0xFFFFFFFF, 0),
                                                                Tn_VerilogVectorWord(32, 1, 0), carry);
    EXPECT_EQ(s.aval(), 0u);
    EXPECT_EQ(carry, 1u);
    carry = 0;
    // The first operand has an unknown at bit 4. Bits 0 to 3 still add to 3 + 1 = 4, bits 4 and up
    // turn x (bval FFFFFFF0), and the carry out becomes 3, the x code.
    s = Tn_VerilogVectorWord::addWithCarry(Tn_VerilogVectorWord(32, 0x3, 0x10), Tn_VerilogVectorWord(32, 0x1, 0),
                                           carry);
    EXPECT_EQ(s.aval() & 0xF, 0x4u);
    EXPECT_EQ(s.bval(), 0xFFFFFFF0u);
    EXPECT_EQ(carry, 3u);
    // carry still holds 3 from the previous sum, so this addition starts from an x carry in.
    s = Tn_VerilogVectorWord::addWithCarry(Tn_VerilogVectorWord(32, 0, 0), Tn_VerilogVectorWord(32, 0, 0), carry);
    EXPECT_EQ(s.bval(), 0xFFFFFFFFu);  // unknown carry in: all x
}

TEST(VectorConstruction, WidthBoundsAndIntegers) {
    // Vec(true, 0u) is an unsized, 32-bit, all-x vector. The default constructor gives a one-bit x
    // vector.
    Vec x(true, 0u);
    EXPECT_TRUE(x.isUnsized());
    EXPECT_EQ(x.width(), 32u);
    EXPECT_TRUE(x.isAllX());
    EXPECT_EQ(Vec().width(), 1u);
    EXPECT_TRUE(Vec().isAllX());

    // A descending range such as 3..10 has width |10 - 3| + 1 = 8. offsetOf measures an index from
    // lsb, so 10 maps to 0 and 3 to 7, and an index outside the range returns false.
    Vec down(false, 3, 10);
    EXPECT_EQ(down.width(), 8u);
    EXPECT_EQ(down.msb(), 3);
    EXPECT_EQ(down.lsb(), 10);
    uint32_t off = 99;
    EXPECT_TRUE(down.offsetOf(10, off));
    EXPECT_EQ(off, 0u);
    EXPECT_TRUE(down.offsetOf(3, off));
    EXPECT_EQ(off, 7u);
    EXPECT_FALSE(down.offsetOf(2, off));
    // The range -4 to 4 counts zero as well, which gives 9 bits.
    EXPECT_EQ(Vec(false, -4, 4).width(), 9u);

    // A vector built from an int32 is 32 bits, signed and Decimal, so -2 is fffffffe.
    Vec i(-2);
    EXPECT_EQ(i.width(), 32u);
    EXPECT_TRUE(i.isSigned());
    EXPECT_EQ(i.base(), Tn_Verilog::Decimal);
    EXPECT_EQ(hex(i), "fffffffe");
    EXPECT_EQ(i.toInt(), -2);
    EXPECT_EQ(Vec(std::numeric_limits<int32_t>::min()).toDecimalText().str(), "-2147483648");
}

TEST(VectorConstruction, BasedDigitsExpandAndExtend) {
    EXPECT_EQ(bin("8'b1010"), "00001010");
    EXPECT_EQ(bin("8'bx"), "xxxxxxxx");      // a leading x extends itself
    // A leading z extends itself like a leading x does, and ? is read as z.
    EXPECT_EQ(bin("8'bz1"), "zzzzzzz1");
    EXPECT_EQ(bin("8'b?"), "zzzzzzzz");
    // Each octal digit expands to 3 bits, so 7 becomes 111 and x becomes xxx.
    EXPECT_EQ(bin("6'o7x"), "111xxx");
    EXPECT_EQ(bin(vec("10'hzA")), "zzzzzz1010");
    EXPECT_EQ(bin("4'hAB"), "1011");         // excess high digits dropped
    EXPECT_EQ(bin("5'o77"), "11111");
    // Underscores are skipped anywhere among the digits, even straight after the radix.
    EXPECT_EQ(bin("12'h_F_0"), "000011110000");
    Vec u = vec("'hx");
    EXPECT_TRUE(u.isUnsized());
    EXPECT_TRUE(u.isAllX());
    EXPECT_EQ(u.width(), 32u);
    // An unsized literal keeps only the low 32 bits, so 'h1_0000_0001 reads as 1.
    EXPECT_EQ(vec("'h1_0000_0001").toDecimalText().str(), "1");  // unsized is 32 bits
    // The s flag makes the top bit a sign bit: 101 is 5 - 8 = -3.
    EXPECT_EQ(vec("3'sb101").toInt(), -3);
    // A 70-bit value prints as 18 hex digits, since 70 / 4 rounds up to 18. The top digit covers
    // only 2 bits, so it is 3.
    EXPECT_EQ(vec("70'h3f_ffff_ffff_ffff_ffff").toHexText().str(), "3fffffffffffffffff");
}

TEST(VectorConstruction, DecimalTextFollowsTheShiftAndAddAlgorithm) {
    // A decimal value wraps within its width: 300 mod 256 = 44.
    EXPECT_EQ(vec("8'd300").toDecimalText().str(), "44");  // wraps in the width
    // A leading minus negates the value. A signed vector then prints -5, and an unsigned one keeps
    // the bits fb, which is 251.
    EXPECT_EQ(vec("-8'sd5").toDecimalText().str(), "-5");
    EXPECT_EQ(hex(vec("-8'd5")), "fb");
    // One x digit anywhere makes all bits x, and a z or ? digit makes all bits z. Negating z gives
    // x.
    EXPECT_TRUE(vec("8'dx").isAllX());
    EXPECT_TRUE(vec("8'dX5").isAllX());
    EXPECT_TRUE(vec("'dz").isAllZ());
    EXPECT_TRUE(vec("'d?").isAllZ());
    EXPECT_TRUE(vec("-8'dz").isAllX());  // negating z gives x
    EXPECT_EQ(vec("4'd1a2").toDecimalText().str(), "6");  // 1*100 + 0*10 + 2 = 102 mod 16
    // 4294967297 is 2^32 + 1, and it wraps to 1 in the 32 unsized bits.
    EXPECT_EQ(vec("'d4294967297").toDecimalText().str(), "1");
    EXPECT_EQ(vec("100'd1267650600228229401496703205375").toDecimalText().str(),
              "1267650600228229401496703205375");  // 2^100 - 1
    // 2^100 needs 101 bits, so in 100 bits it wraps to 0.
    EXPECT_EQ(vec("100'd1267650600228229401496703205376").toDecimalText().str(), "0");
    // -1 in 100 bits sets every bit, which prints as 25 f digits.
    EXPECT_EQ(vec("-100'sd1").toHexText().str(), "fffffffffffffffffffffffff");
}

TEST(VectorConstruction, StringsAndReals) {
    // A string takes 8 bits per character, so "AB" is 16 bits, 0x41 followed by 0x42. An empty
    // string still takes 8 bits.
    Vec s(Tn_Verilog::String, false, 0, "AB");
    EXPECT_EQ(s.width(), 16u);
    EXPECT_EQ(hex(s), "4142");
    EXPECT_EQ(s.toCharText().str(), "AB");
    EXPECT_EQ(s.toBaseText().str(), "AB");
    EXPECT_EQ(s.describe().str(), "string constant \"AB\"");
    EXPECT_EQ(Vec(Tn_Verilog::String, false, 0, "").width(), 8u);
    // An explicit 12-bit width keeps only the low 12 bits of 0x414243, which gives 243.
    EXPECT_EQ(hex(Vec(Tn_Verilog::String, false, 12, "ABC")), "243");  // low 12 bits kept

    // Reals round half away from zero when they are converted to a vector.
    EXPECT_EQ(Vec(2.5).toInt64(), 3);
    EXPECT_EQ(Vec(-2.5).toInt64(), -3);
    EXPECT_EQ(Vec(2.49).toInt64(), 2);
    // The rounding is exact: adding 0.5 to the largest double below one half and then truncating
    // would give 1, but the expected value is 0.
    EXPECT_EQ(Vec(0.49999999999999994).toInt64(), 0);
    // -2^63 is exactly representable and maps to INT64_MIN without overflow.
    EXPECT_EQ(Vec(-9.2233720368547758e18).toInt64(), std::numeric_limits<int64_t>::min());
    EXPECT_EQ(Vec(18446744073709551616.0 + 8192.0).toInt64(), 8192);  // wraps modulo 2^64
    // Huge magnitudes wrap symmetrically: -1e30 gives the negation of 1e30.
    EXPECT_EQ(Vec(-1e30).toInt64(), Vec(1e30).negate().toInt64());
    // NaN and infinity have no integer value and become all x.
    EXPECT_TRUE(Vec(std::nan("")).isAllX());
    EXPECT_TRUE(Vec(HUGE_VAL).isAllX());
    EXPECT_EQ(Vec(1.0).width(), 64u);
}

TEST(VectorValueSemantics, CopiesAreIndependentAndCompareByEveryField) {
    Vec wide = vec("200'h1");
    Vec copy = wide;
    EXPECT_EQ(copy, wide);
    // setBit at bit 100 changes only the copy, which shows that the multi-word storage is not
    // shared.
    copy.setBit(100, 1);
    EXPECT_NE(copy, wide);
    Vec moved = std::move(copy);
    EXPECT_EQ(moved.bit(100), 1u);
    EXPECT_EQ(copy.width(), 1u);  // moved-from is a valid one-bit x
    // The moved-from one-bit x is sized and unsigned, so OR with 2'b00 zero-extends it: 0x.
    EXPECT_EQ(bin(copy.bitOr(vec("2'b00"))), "0x");
    copy = moved;
    EXPECT_EQ(copy, moved);
    // Self-assignment must leave the contents intact.
    copy = copy;
    EXPECT_EQ(copy, moved);
    Vec narrow = vec("8'h1");
    // Assigning a wider vector to a narrower one takes over the width, and the two then compare
    // equal.
    narrow = wide;
    EXPECT_EQ(narrow, wide);
    // Equality compares sign, base and bounds as well as bits.
    EXPECT_NE(vec("8'h1"), vec("8'sh1"));
    EXPECT_NE(vec("8'h1"), vec("8'd1"));  // base differs
    Vec b = vec("8'h1");
    // setBounds accepts only a range whose width matches: 0..7 fits 8 bits, but 0..8 does not.
    // Even the accepted change makes the vector unequal to a fresh 8'h1.
    EXPECT_TRUE(b.setBounds(0, 7));
    EXPECT_FALSE(b.setBounds(0, 8));
    EXPECT_NE(b, vec("8'h1"));
    EXPECT_EQ(b.word(0).debugText().str(), "[size=8,aval=00000001,bval=00000000]");
    // 40 bits are stored as a 32-bit word followed by an 8-bit word, with the low word printed
    // first.
    EXPECT_EQ(vec("40'hx").debugText().str(),
              "[size=32,aval=ffffffff,bval=ffffffff][size=8,aval=000000ff,bval=000000ff]");
}

TEST(VectorResize, FillRulesBySignAndSize) {
    // Widening repeats the sign bit of a signed vector (80 becomes ff80) and adds zeros above an
    // unsigned one (0080).
    EXPECT_EQ(hex(vec("8'sb1000_0000").resized(16)), "ff80");
    EXPECT_EQ(hex(vec("8'b1000_0000").resized(16)), "0080");
    // An unsized x extends itself to any width. A sized unsigned x is zero-filled, and a signed z
    // repeats as its sign.
    EXPECT_TRUE(vec("'bx").resized(64).isAllX());
    EXPECT_EQ(bin(vec("4'bx").resized(8)), "0000xxxx");
    EXPECT_EQ(bin(vec("4'sbz").resized(8)), "zzzzzzzz");
    EXPECT_EQ(bin(vec("'bz").resized(40)), std::string(40, 'z'));
    EXPECT_EQ(bin(vec("4'sb0111").resized(6)), "000111");
    EXPECT_EQ(bin(vec("8'sb1111_0101").resized(4)), "0101");  // narrowing keeps low bits
    // Resizing with a sign first sets the sign.
    EXPECT_EQ(hex(vec("8'sh80").resized(false, 16)), "0080");
    EXPECT_EQ(hex(vec("8'h80").resized(true, 16)), "ff80");
    // lsb stays, msb moves with the direction.
    Vec up(false, 7, 0), down(false, 0, 7);
    EXPECT_EQ(up.resized(16).msb(), 15);
    EXPECT_EQ(down.resized(16).msb(), -8);
    EXPECT_EQ(down.resized(16).lsb(), 7);
    // Bit 39, the sign, repeats through bit 99, which gives 15 f digits and then 8 followed by
    // nine zeros.
    EXPECT_EQ(vec("40'sh80_0000_0000").resized(100).toHexText().str(), "fffffffffffffff8000000000");
}

TEST(VectorOperators, ResultWidthSignAndBase) {
    // The result width is the wider operand's, and the result is signed only when both operands
    // are. One unsigned operand makes 8'sd3 + 4'd1 an unsigned 8-bit 4.
    Vec r = vec("8'sd3").add(vec("4'd1"));
    EXPECT_EQ(r.width(), 8u);
    EXPECT_FALSE(r.isSigned());
    EXPECT_EQ(r.base(), Tn_Verilog::Decimal);
    EXPECT_TRUE(vec("8'sd3").add(vec("4'sd1")).isSigned());
    // The base survives only when both operands share it. Differing bases, strings and comparisons
    // give Binary, while unary ops and shifts keep the base.
    EXPECT_EQ(vec("8'hff").add(vec("4'd1")).base(), Tn_Verilog::Binary);  // bases differ
    EXPECT_EQ(vec("4'hf").bitAnd(vec("4'h1")).base(), Tn_Verilog::Hex);
    Vec s(Tn_Verilog::String, false, 0, "A");
    EXPECT_EQ(s.bitOr(s).base(), Tn_Verilog::Binary);
    EXPECT_EQ(vec("4'hf").bitNot().base(), Tn_Verilog::Hex);
    EXPECT_EQ(vec("4'hf").equal(vec("4'hf")).base(), Tn_Verilog::Binary);
    EXPECT_EQ(vec("8'sd3").shiftRight(1).base(), Tn_Verilog::Decimal);
    EXPECT_TRUE(vec("8'sd3").arithShiftRight(1).isSigned());
    // A result is unsized only when both operands are unsized.
    EXPECT_TRUE(vec("'d3").add(vec("'d4")).isUnsized());
    EXPECT_FALSE(vec("'d3").add(vec("4'd4")).isUnsized());
    // Mixed signed/unsigned: the signed operand is extended as unsigned.
    EXPECT_EQ(hex(vec("4'sb1111").add(vec("8'd0"))), "0f");
    EXPECT_EQ(hex(vec("4'sb1111").add(vec("8'sd0"))), "ff");
    // Unsized x extends even into an unsigned operation; a sized one does not.
    EXPECT_EQ(bin(vec("'bx").bitOr(vec("40'b0")).slice(32, 8)), "xxxxxxxx");
    EXPECT_EQ(bin(vec("4'bx").bitOr(vec("8'b0"))), "0000xxxx");
}

TEST(VectorOperators, BitwiseAndMerge) {
    EXPECT_EQ(bin(vec("4'b01xz").bitAnd(vec("4'b1111"))), "01xx");
    EXPECT_EQ(bin(vec("4'b01xz").bitAnd(vec("4'b0000"))), "0000");
    EXPECT_EQ(bin(vec("4'b01xz").bitOr(vec("4'b1111"))), "1111");
    EXPECT_EQ(bin(vec("4'b01xz").bitXor(vec("4'b1010"))), "11xx");
    EXPECT_EQ(bin(vec("4'b01xz").bitXnor(vec("4'b1010"))), "00xx");
    EXPECT_EQ(bin(vec("4'b01xz").bitNot()), "10xx");
    // Merge keeps only bits that are known and equal. Differing bits, and even z against z, become
    // x: 0101zx merged with 0110zx gives 01xxxx.
    EXPECT_EQ(bin(vec("6'b0101zx").merge(vec("6'b0110zx"))), "01xxxx");
    // The inverted 70-bit zero puts its last 6 bits into word 2, so that word holds 0x3F and bits
    // above the width stay clear.
    EXPECT_EQ(bin(vec("70'h0").bitNot().slice(66, 4)), "1111");
    EXPECT_EQ(vec("70'h0").bitNot().word(2).aval(), 0x3Fu);  // bits above the width stay 0
}

TEST(VectorOperators, AdditionAndSubtractionWithUnknownBits) {
    // The known low bits still add: bit 0 gives 1 + 1 = 0, while bit 1 is x, so bits 1 and up
    // become x.
    EXPECT_EQ(bin(vec("4'b10x1").add(vec("4'b0001"))), "xxx0");
    EXPECT_EQ(bin(vec("4'b1111").add(vec("4'b0001"))), "0000");
    // The bits below the z subtract normally (00 - 01 = 11). From the z upward, every bit becomes
    // x.
    EXPECT_EQ(bin(vec("8'b0000_0z00").subtract(vec("8'd1"))), "xxxxxx11");
    EXPECT_EQ(bin(vec("4'd3").subtract(vec("4'd5"))), "1110");
    // A carry crosses a 32-bit word boundary: 2^64 - 1 + 1 = 2^64.
    EXPECT_EQ(hex(vec("96'hffffffff_ffffffff").add(vec("96'h1"))), "000000010000000000000000");
    EXPECT_EQ(hex(vec("96'h1_00000000_00000000").subtract(vec("96'h1"))), "00000000ffffffffffffffff");
    Vec unknownHigh = vec("96'h0");
    unknownHigh.setBit(40, 3);
    // With an x at bit 40, the low 40 bits still add to 3, and bits 40 and up read x. The last 41
    // digits are therefore x, then 38 zeros, then 11.
    EXPECT_EQ(bin(unknownHigh.add(vec("96'h3"))).substr(96 - 41), "x" + std::string(38, '0') + "11");
    EXPECT_TRUE(vec("96'h0").add(vec("96'hx")).isAllX());
    // Negation spreads an unknown from its bit upward: 00x0 gives xxx0.
    EXPECT_EQ(bin(vec("4'b00x0").negate()), "xxx0");
    EXPECT_EQ(vec("8'sd5").negate().toInt(), -5);
    // The most negative 8-bit value wraps to itself under negation.
    EXPECT_EQ(vec("8'sh80").negate().toInt(), -128);
    EXPECT_TRUE(vec("8'sd5").negate().isSigned());
}

TEST(VectorOperators, MultiplicationDivisionModulus) {
    // One unknown bit in either factor makes the whole product x.
    EXPECT_TRUE(vec("8'd3").multiply(vec("8'b1x")).isAllX());
    EXPECT_EQ(vec("8'd0").multiply(vec("8'd7")).toInt(), 0);
    EXPECT_EQ(vec("8'sd-3").multiply(vec("8'sd5")).toInt(), -15);
    // 200 * 2 = 400 is truncated to the 8-bit width: 400 mod 256 = 144.
    EXPECT_EQ(vec("8'd200").multiply(vec("8'd2")).toInt(), 144);  // truncated to the width
    EXPECT_EQ(vec("40'sd-3").multiply(vec("40'sd1000000000000")).toInt64() & ((int64_t(1) << 40) - 1),
              (-3000000000000LL) & ((int64_t(1) << 40) - 1));
    EXPECT_EQ(vec("100'sd-7").multiply(vec("100'sd3")).toDecimalText().str(), "-21");
    // (2^64 - 1)^2 = 2^128 - 2^65 + 1, which fits in 200 bits without truncation.
    EXPECT_EQ(vec("200'd18446744073709551615").multiply(vec("200'd18446744073709551615")).toDecimalText().str(),
              "340282366920938463426481119284349108225");

    // Division or modulus by zero, or with any unknown operand, gives x at the operand width.
    EXPECT_TRUE(vec("4'd1").divide(vec("4'd0")).isAllX());
    EXPECT_EQ(vec("4'd1").divide(vec("4'd0")).width(), 4u);
    EXPECT_TRUE(vec("4'd1").modulus(vec("4'd0")).isAllX());
    EXPECT_TRUE(vec("4'd1").divide(vec("4'bz")).isAllX());
    EXPECT_TRUE(vec("4'bx").modulus(vec("4'd3")).isAllX());
    // Signed division truncates toward zero, and the remainder takes the sign of the dividend.
    EXPECT_EQ(vec("8'sd-7").divide(vec("8'sd2")).toInt(), -3);   // toward zero
    EXPECT_EQ(vec("8'sd-7").modulus(vec("8'sd2")).toInt(), -1);  // sign of the dividend
    EXPECT_EQ(vec("8'sd7").modulus(vec("8'sd-2")).toInt(), 1);
    // One unsigned operand makes the division unsigned, so -7 becomes 249 in 8 bits and 249 / 2 =
    // 124.
    EXPECT_EQ(vec("8'sd-7").divide(vec("8'd2")).toInt(), 124);   // unsigned: 249 / 2
    // The most negative value by -1 wraps to itself, remainder 0.
    EXPECT_EQ(vec("8'sh80").divide(vec("8'sd-1")).toInt(), -128);
    EXPECT_EQ(vec("8'sh80").modulus(vec("8'sd-1")).toInt(), 0);
    EXPECT_EQ(vec("32'sh8000_0000").divide(vec("32'sd-1")).toInt(), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(vec("64'sh8000_0000_0000_0000").divide(vec("64'sd-1")).toInt64(), std::numeric_limits<int64_t>::min());
    EXPECT_EQ(vec("64'sh8000_0000_0000_0000").modulus(vec("64'sd-1")).toInt64(), 0);
    EXPECT_EQ(hex(vec("100'sh8_0000_0000_0000_0000_0000_0000").divide(vec("100'sd-1"))), "8000000000000000000000000");
    // -2^63 in 100 bits by -1 is +2^63: the native path must not wrap it.
    EXPECT_EQ(vec("100'sd-9223372036854775808").divide(vec("100'sd-1")).toDecimalText().str(), "9223372036854775808");
    // Long division across words: 2^150 / (2^149 + 1) = 1.
    EXPECT_EQ(vec("200'd1").shiftLeft(150).divide(vec("200'd1").shiftLeft(149).add(vec("200'd1"))).toInt(), 1);
    // Since 2^3 = 1 mod 7 and 150 = 3 * 50, 2^150 mod 7 = 1, so -(2^150) mod 7 is -1 with the
    // dividend's sign.
    EXPECT_EQ(vec("200'sd-1").shiftLeft(150).modulus(vec("200'sd7")).toDecimalText().str(), "-1");
}

TEST(VectorOperators, Power) {
    // Powers are truncated to the base's width, so 3^6 = 729 becomes 217 in 8 bits.
    EXPECT_EQ(vec("8'd3").power(vec("8'd4")).toInt(), 81);
    EXPECT_EQ(vec("8'd3").power(vec("8'd5")).toInt(), 243);
    EXPECT_EQ(vec("8'd3").power(vec("8'd6")).toInt(), 729 % 256);
    // 0 ** 0 is 1, and any nonzero base to the power 0 is also 1.
    EXPECT_EQ(vec("8'd0").power(vec("8'd0")).toInt(), 1);
    EXPECT_EQ(vec("8'd0").power(vec("8'd3")).toInt(), 0);
    EXPECT_EQ(vec("8'd5").power(vec("8'd0")).toInt(), 1);
    EXPECT_EQ(vec("8'sd-2").power(vec("8'd3")).toInt(), -8);
    EXPECT_TRUE(vec("8'sd-2").power(vec("8'd3")).isSigned());
    // A signed negative exponent gives x. The same bits read unsigned mean 15, and 2^15 mod 256 =
    // 0.
    EXPECT_TRUE(vec("8'd2").power(vec("4'sb1111")).isAllX());  // negative signed exponent
    EXPECT_EQ(vec("8'd2").power(vec("4'b1111")).toInt(), 0);   // unsigned: 2^15 mod 256
    // An unknown base or exponent makes the power all x.
    EXPECT_TRUE(vec("8'd2").power(vec("8'bx")).isAllX());
    EXPECT_TRUE(vec("8'bz").power(vec("8'd1")).isAllX());
    // The result takes the base's width; the exponent is not truncated to it.
    Vec p = vec("4'd2").power(vec("8'd16"));
    EXPECT_EQ(p.width(), 4u);
    EXPECT_EQ(p.toInt(), 0);
    // 3 has order 4 modulo 16, and 2^63 is a multiple of 4, so 3^(2^63) mod 16 = 1.
    EXPECT_EQ(vec("4'd3").power(vec("64'd1").shiftLeft(63)).toInt(), 1);  // 3^(2^63) mod 16
    EXPECT_EQ(vec("100'd10").power(vec("8'd20")).toDecimalText().str(), "100000000000000000000");
    // 2^100 wraps to 0 in 100 bits, while 2^99 sets only the top bit.
    EXPECT_EQ(vec("100'd2").power(vec("8'd100")).toInt(), 0);
    EXPECT_EQ(vec("100'd2").power(vec("8'd99")).toHexText().str(), "8000000000000000000000000");
    EXPECT_EQ(vec("100'd2").power(vec("200'd1").shiftLeft(150)).toInt(), 0);
}

TEST(VectorOperators, EqualityAndCaseCompares) {
    // Equality gives 0 when some known bit differs. If no known bit differs but a bit is unknown,
    // the result is x.
    EXPECT_EQ(bin(vec("4'b1x00").equal(vec("4'b0x00"))), "0");
    EXPECT_EQ(bin(vec("4'b1x00").equal(vec("4'b1000"))), "x");
    EXPECT_EQ(bin(vec("4'b1x00").notEqual(vec("4'b1000"))), "x");
    // Case equality compares x and z literally, so x against x matches and x against z does not.
    EXPECT_EQ(bin(vec("4'b1x00").caseEqual(vec("4'b1x00"))), "1");
    EXPECT_EQ(bin(vec("4'b1x00").caseEqual(vec("4'b1z00"))), "0");
    EXPECT_EQ(bin(vec("4'b1x00").caseNotEqual(vec("4'b1000"))), "1");
    EXPECT_EQ(bin(vec("4'd5").equal(vec("8'd5"))), "1");
    // With both sides signed, 4'sb1111 sign-extends to 8'sd-1 and the two compare equal.
    EXPECT_EQ(bin(vec("4'sb1111").equal(vec("8'sd-1"))), "1");
    EXPECT_EQ(bin(vec("4'sb1111").equal(vec("8'd255"))), "0");  // unsigned compare zero-extends
    EXPECT_EQ(bin(vec("'bx").caseEqual(vec("40'bx"))), "1");  // unsized x extends
    // A sized 4'bx zero-extends to 0000xxxx, so it differs from the 8 x bits of 8'bx.
    EXPECT_EQ(bin(vec("4'bx").caseEqual(vec("8'bx"))), "0");
    Vec a = vec("100'h0"), b = vec("100'h0");
    a.setBit(99, 1);
    b.setBit(3, 3);
    EXPECT_EQ(bin(a.equal(b)), "0");  // a known difference in a high word wins over x
    // Without a known difference anywhere, the x in word 0 makes the result x.
    EXPECT_EQ(bin(vec("100'h0").equal(b)), "x");

    // caseZEqual treats z on either side as a wildcard, while x must meet x.
    EXPECT_TRUE(vec("4'b1z0x").caseZEqual(vec("4'b1100")) == false);
    EXPECT_TRUE(vec("4'b1z0x").caseZEqual(vec("4'b110x")));
    EXPECT_TRUE(vec("4'b1z01").caseZEqual(vec("4'bz0z1")));
    EXPECT_FALSE(vec("4'b1x01").caseZEqual(vec("4'b1001")));
    // caseXEqual treats both x and z on either side as wildcards, so only known bits must match.
    EXPECT_TRUE(vec("4'b1x01").caseXEqual(vec("4'b1001")));
    EXPECT_TRUE(vec("4'b1x01").caseXEqual(vec("4'bz1z1")));
    EXPECT_FALSE(vec("4'b1x01").caseXEqual(vec("4'b1x00")));
}

TEST(VectorOperators, RelationalAndLogical) {
    // A relational operator returns a 1-bit result. It is x when either operand has an unknown
    // bit, even when the known bits would already decide.
    EXPECT_EQ(bin(vec("4'd3").lessThan(vec("4'd5"))), "1");
    EXPECT_EQ(bin(vec("4'd5").lessThan(vec("4'd5"))), "0");
    EXPECT_EQ(bin(vec("4'd5").lessEqual(vec("4'd5"))), "1");
    EXPECT_EQ(bin(vec("4'd5").greaterThan(vec("4'd3"))), "1");
    EXPECT_EQ(bin(vec("4'd3").greaterEqual(vec("4'd5"))), "0");
    EXPECT_EQ(bin(vec("4'sd-1").lessThan(vec("4'sd1"))), "1");
    EXPECT_EQ(bin(vec("4'sd-1").lessThan(vec("4'd1"))), "0");  // unsigned: 15 < 1
    // Both operands are signed, so 4'sd1 sign-extends to 8 bits and -1 < 1 holds.
    EXPECT_EQ(bin(vec("8'sd-1").lessThan(vec("4'sd1"))), "1");
    EXPECT_EQ(bin(vec("4'b1x00").lessThan(vec("4'd15"))), "x");
    EXPECT_EQ(bin(vec("4'b1x00").greaterEqual(vec("4'd0"))), "x");
    EXPECT_EQ(bin(vec("100'sd-5").lessThan(vec("100'sd-4"))), "1");
    // The 70-bit signed operand sign-extends to 100 bits before the compare.
    EXPECT_EQ(bin(vec("100'sd-5").greaterThan(vec("70'sd3"))), "0");
    // In an unsigned vector, bit 99 is magnitude, not sign, so 2^99 is greater than 5.
    EXPECT_EQ(bin(vec("100'd1").shiftLeft(99).greaterThan(vec("100'd5"))), "1");

    // An operand counts as true when it holds a known 1 and as false when all its bits are known
    // 0. Any other operand is x, so 0x00 gives x and z100 is true.
    EXPECT_EQ(bin(vec("4'b0010").logicalAnd(vec("4'bx001"))), "1");
    EXPECT_EQ(bin(vec("4'b0010").logicalAnd(vec("4'b0x00"))), "x");
    EXPECT_EQ(bin(vec("4'b0000").logicalAnd(vec("4'bxxxx"))), "0");
    EXPECT_EQ(bin(vec("4'b0000").logicalOr(vec("4'b0x00"))), "x");
    EXPECT_EQ(bin(vec("4'b0000").logicalOr(vec("4'bz100"))), "1");
    EXPECT_EQ(bin(vec("4'b0000").logicalNot()), "1");
    EXPECT_EQ(bin(vec("4'b00x0").logicalNot()), "x");
    EXPECT_EQ(bin(vec("4'b01x0").logicalNot()), "0");
}

TEST(VectorOperators, Reductions) {
    // Each case lists a literal with its expected AND, OR and XOR reductions; a 0 decides AND, a 1
    // decides OR, and any x or z makes XOR x.
    struct Case {
        const char* v;
        const char *a, *o, *x;
    } cases[] = {
        {"4'b1111", "1", "1", "0"}, {"4'b0000", "0", "0", "0"}, {"4'b1101", "0", "1", "1"},
        {"4'b11x1", "x", "1", "x"}, {"4'b00z0", "0", "x", "x"}, {"4'b1z11", "x", "1", "x"},
    };
    for (const Case& c : cases) {
        Vec v = vec(c.v);
        EXPECT_EQ(bin(v.reduceAnd()), c.a) << c.v;
        EXPECT_EQ(bin(v.reduceOr()), c.o) << c.v;
        EXPECT_EQ(bin(v.reduceXor()), c.x) << c.v;
        // The NAND, NOR and XNOR reductions must equal the bit-inverted AND, OR and XOR results.
        EXPECT_EQ(bin(v.reduceNand()), bin(v.reduceAnd().bitNot())) << c.v;
        EXPECT_EQ(bin(v.reduceNor()), bin(v.reduceOr().bitNot())) << c.v;
        EXPECT_EQ(bin(v.reduceXnor()), bin(v.reduceXor().bitNot())) << c.v;
    }
    // 100 ones reduce to 1 under AND and to 0 under XOR, because the count is even.
    Vec wide = vec("100'h0").bitNot();
    EXPECT_EQ(bin(wide.reduceAnd()), "1");
    EXPECT_EQ(bin(wide.reduceXor()), "0");
    wide.setBit(64, 0);
    wide.setBit(3, 3);
    EXPECT_EQ(bin(wide.reduceAnd()), "0");  // a 0 anywhere beats x
    EXPECT_EQ(bin(wide.reduceXor()), "x");
    // Reductions always give an unsigned 1-bit result.
    EXPECT_FALSE(vec("4'sd1").reduceOr().isSigned());
}

TEST(VectorOperators, Shifts) {
    Vec v = vec("8'sb1001_x01z");
    EXPECT_EQ(bin(v.shiftLeft(0)), "1001x01z");
    // A left shift, arithmetic or not, fills with zeros and carries the x and z bits with it.
    EXPECT_EQ(bin(v.shiftLeft(3)), "1x01z000");
    EXPECT_EQ(bin(v.arithShiftLeft(3)), "1x01z000");
    EXPECT_EQ(bin(v.shiftRight(3)), "0001001x");
    // A right shift fills with zeros, while an arithmetic right shift of a signed value repeats
    // the msb, here 1.
    EXPECT_EQ(bin(v.arithShiftRight(3)), "1111001x");
    // Counts of the width or more leave only the fill: zeros, or copies of the sign bit. The count
    // 0xFFFFFFFF is handled in the same way.
    EXPECT_EQ(bin(v.shiftLeft(8)), "00000000");
    EXPECT_EQ(bin(v.shiftRight(8)), "00000000");
    EXPECT_EQ(bin(v.arithShiftRight(8)), "11111111");
    EXPECT_EQ(bin(v.arithShiftRight(0xFFFFFFFFu)), "11111111");
    EXPECT_EQ(bin(vec("8'b1001_0000").arithShiftRight(2)), "00100100");  // unsigned: zeros
    EXPECT_EQ(bin(vec("4'sbx010").arithShiftRight(2)), "xxx0");          // the msb repeats, x too
    EXPECT_TRUE(v.shiftLeft(3).isSigned());
    Vec w = vec("100'h1");
    EXPECT_EQ(w.shiftLeft(99).toHexText().str(), "8000000000000000000000000");
    EXPECT_EQ(w.shiftLeft(99).shiftRight(99).toInt(), 1);
    // 2^64 shifted right by 32 is 2^32, so the hex digit 1 lands at position 8 from the right.
    EXPECT_EQ(w.shiftLeft(64).shiftRight(32).toHexText().str(), "0000000000000000100000000");
    // The sign bit moves from bit 99 to bit 31 and repeats above, which gives 17 f digits followed
    // by 80000000.
    EXPECT_EQ(vec("100'sh8_0000_0000_0000_0000_0000_0000").arithShiftRight(68).toHexText().str(),
              "fffffffffffffffff80000000");
    EXPECT_TRUE(w.shiftLeft(100).isZero());
}

TEST(VectorRanges, ConcatAndSlice) {
    // The first operand supplies the high bits of a concatenation, and the result is always
    // unsigned.
    Vec c = vec("4'sb10x1").concat(vec("3'b01z"));
    EXPECT_EQ(bin(c), "10x101z");
    EXPECT_FALSE(c.isSigned());
    Vec wide = vec("40'hff_0000_0001").concat(vec("40'h80_0000_0000"));
    EXPECT_EQ(wide.width(), 80u);
    EXPECT_EQ(hex(wide), "ff000000018000000000");
    // slice(lsb, width) reads bits 36 to 47, which are the hex digits 8, 1 and 0.
    EXPECT_EQ(hex(wide.slice(36, 12)), "018");
    // Bits beyond the width read as x, so bits 4 and 5 of a 4-bit vector are x.
    EXPECT_EQ(bin(vec("4'b1010").slice(2, 4)), "xx10");
}

TEST(VectorConversions, IntRealBool) {
    EXPECT_EQ(vec("4'sb1000").toInt(), -8);
    EXPECT_EQ(vec("4'b1000").toInt(), 8);
    // toInt returns 0 when any bit is unknown.
    EXPECT_EQ(vec("4'b1x00").toInt(), 0);
    EXPECT_EQ(vec("40'sh80_0000_0001").toInt(), 1);  // word 0 only
    // toInt64 sign-extends bit 39: -(2^39) + 1 = -549755813887.
    EXPECT_EQ(vec("40'sh80_0000_0001").toInt64(), -549755813887LL);
    EXPECT_EQ(vec("40'h80_0000_0001").toInt64(), 549755813889LL);
    // toCount saturates at 0xFFFFFFFF once the value needs more than 32 bits. A signed vector
    // still counts unsigned, so 4'sb1111 counts 15.
    EXPECT_EQ(vec("40'h80_0000_0001").toCount(), 0xFFFFFFFFu);
    EXPECT_EQ(vec("4'sb1111").toCount(), 15u);
    // A condition is true only when the vector holds a known 1; a lone x is false.
    EXPECT_FALSE(Vec(false, 1u).toBool());  // x as a condition is false
    EXPECT_FALSE(vec("4'b0x00").toBool());
    EXPECT_TRUE(vec("4'b0x10").toBool());
    EXPECT_DOUBLE_EQ(vec("8'sd-3").toReal(), -3.0);
    EXPECT_DOUBLE_EQ(vec("8'd253").toReal(), 253.0);
    // An unknown bit makes toReal return 0.0. An unsigned vector converts to a nonnegative real,
    // and a signed one takes the sign of its top bit.
    EXPECT_DOUBLE_EQ(vec("8'b1x").toReal(), 0.0);
    EXPECT_DOUBLE_EQ(vec("64'hffff_ffff_ffff_ffff").toReal(), 18446744073709551615.0);
    EXPECT_DOUBLE_EQ(vec("100'd1").shiftLeft(99).toReal(), std::ldexp(1.0, 99));
    EXPECT_DOUBLE_EQ(vec("100'sd1").shiftLeft(99).toReal(), -std::ldexp(1.0, 99));
    // Rounds to nearest even exactly: 2^70 + 2^17 + 1 is just above a halfway point.
    Vec h = vec("100'd1").shiftLeft(70).add(vec("100'd1").shiftLeft(17)).add(vec("100'd1"));
    EXPECT_DOUBLE_EQ(h.toReal(), std::ldexp(1.0, 70) + std::ldexp(1.0, 18));
    // 2^1500 is beyond the double range, so toReal gives infinity.
    EXPECT_TRUE(std::isinf(vec("2000'd1").shiftLeft(1500).toReal()));
}

TEST(VectorText, GroupedDigitsOfPartlyUnknownValues) {
    // In octal and hex text, a digit prints x when all its bits are x, z when all are z, and its
    // value when all are known. Any other mix prints X if it holds an x, and Z if it mixes z with
    // known bits.
    EXPECT_EQ(vec("8'b0000_1x01").toOctalText().str(), "01X");
    EXPECT_EQ(vec("4'bxxxx").toOctalText().str(), "xx");
    EXPECT_EQ(vec("4'bzzzz").toOctalText().str(), "zz");
    EXPECT_EQ(vec("7'b0zz_z1x0").toOctalText().str(), "0zX");
    EXPECT_EQ(vec("6'b0z1_zzz").toOctalText().str(), "Zz");
    EXPECT_EQ(vec("12'b10zz_xxxx_0101").toHexText().str(), "Zx5");
    EXPECT_EQ(vec("12'bxxzz_zzzz_1111").toHexText().str(), "Xzf");
    EXPECT_EQ(vec("5'h1f").toHexText().str(), "1f");
    EXPECT_EQ(vec("1'b1").toOctalText().str(), "1");
    EXPECT_EQ(vec("8'hA5").toHexText().str(), "a5");

    // Decimal text follows the same rule for the whole value: all x prints x and all z prints z.
    // Otherwise, any x gives X, and z mixed with known bits gives Z.
    EXPECT_EQ(vec("8'bxxxx_xxxx").toDecimalText().str(), "x");
    EXPECT_EQ(vec("8'b0000_xxxx").toDecimalText().str(), "X");
    EXPECT_EQ(vec("8'bzzzz_xxxx").toDecimalText().str(), "X");
    EXPECT_EQ(vec("8'bzzzz_zzzz").toDecimalText().str(), "z");
    EXPECT_EQ(vec("8'b1zzz_zzzz").toDecimalText().str(), "Z");
    EXPECT_EQ(vec("8'sd-128").toDecimalText().str(), "-128");
    EXPECT_EQ(vec("8'd200").toDecimalText().str(), "200");
    EXPECT_EQ(vec("64'hffff_ffff_ffff_ffff").toDecimalText().str(), "18446744073709551615");
    EXPECT_EQ(vec("64'shffff_ffff_ffff_ffff").toDecimalText().str(), "-1");
    EXPECT_EQ(vec("64'sh8000_0000_0000_0000").toDecimalText().str(), "-9223372036854775808");
    EXPECT_EQ(vec("128'shffff_ffff_ffff_ffff_ffff_ffff_ffff_ffff").toDecimalText().str(), "-1");
    // The most negative 128-bit value prints exactly, -2^127, so the decimal conversion is not
    // limited to 64 bits.
    EXPECT_EQ(vec("128'sh8000_0000_0000_0000_0000_0000_0000_0000").toDecimalText().str(),
              "-170141183460469231731687303715884105728");
    EXPECT_EQ(vec("200'd1000000000000000000000000000000000000").toDecimalText().str(),
              "1000000000000000000000000000000000000");
}

TEST(VectorText, BaseTextAndDescription) {
    // The description writes the width, the s flag, the radix and the digits. An unsized value
    // shows all 11 octal digits of its 32 bits, and a negative decimal puts its minus sign after
    // the radix.
    EXPECT_EQ(vec("8'shf0").describe().str(), "based constant 8'shf0");
    EXPECT_EQ(vec("'o17").describe().str(), "based constant 'o00000000017");
    EXPECT_EQ(vec("3'b1x0").describe().str(), "based constant 3'b1x0");
    EXPECT_EQ(vec("-8'sd5").describe().str(), "based constant 8'sd-5");
    // The base text of 16'hx is four x hex digits. In decimal, the whole unknown value prints as a
    // single x.
    EXPECT_EQ(vec("16'hx").toBaseText().str(), "xxxx");
    EXPECT_EQ(vec("16'dx").toBaseText().str(), "x");
    EXPECT_EQ(Tn_Verilog::baseTypeName(Tn_Verilog::Hex), std::string("Hex"));
    // A base number outside the enum names itself NoBaseType.
    EXPECT_EQ(Tn_Verilog::baseTypeName(7), std::string("NoBaseType"));
    Vec s(Tn_Verilog::String, false, 0, "a\"b");
    // The quote inside the string is printed as it stands between the enclosing quotes.
    EXPECT_EQ(s.describe().str(), "string constant \"a\"b\"");
    // Character text pads 12 bits to two bytes with zeros above, so 0x041 becomes a zero byte
    // followed by A.
    EXPECT_EQ(vec("12'h41").toCharText().str(), std::string("\0A", 2));
}

TEST(VectorText, BaseTextRoundTripsThroughDigitConstruction) {
    // Known values written in their base and read back with base, sign and width.
    const char* literals[] = {"8'shf0", "'o17", "3'b1x0", "-8'sd5", "100'hdead_beef_0123_4567_89ab_cdef",
                              "-100'sd123456789012345678901234567", "12'o7z1", "70'hx1", "'sd-2147483648"};
    for (const char* l : literals) {
        Vec v = vec(l);
        // The base text is read back with the vector's base, its sign and its width, where width 0
        // marks an unsized vector. The result must compare equal in every field.
        Vec back(v.base(), v.isSigned(), v.isUnsized() ? 0 : v.width(), v.toBaseText());
        EXPECT_EQ(back, v) << l;
    }
}
