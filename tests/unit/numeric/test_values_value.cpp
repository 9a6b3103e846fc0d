// Values: the slots of each kind, the order in which operators treat null,
// real, integer and vector operands, and fitting to the evaluation context.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "tests/support/valueliteral.h"
#include "verilog/numeric/tn_verilogvalue.h"

namespace {

typedef Tn_VerilogValue V;
typedef Tn_VerilogValuePtr P;

// The four factories build one value of each kind, and vector() parses a literal with the support
// helper vec, so the tests can write operands as Verilog literals.
P integer(int32_t v) { return V::createInteger(v); }
P real(double v) { return V::createReal(v); }
P null() { return V::createNull(); }
P vector(const char* literal) { return V::createVector(vec(literal)); }

const Tn_VerilogEvalContext self;  // self-determined: signed, width 0

// Only sign and width vary between contexts here; the first and third constructor flags stay true
// in every context the tests build.
Tn_VerilogEvalContext context(bool isSigned, uint32_t width) { return Tn_VerilogEvalContext(true, isSigned, true, width); }

// Binary digits print msb first with one character per bit, so a single string shows the width,
// the sign fill and any x or z bits of a result.
std::string bin(const P& v) { return v->toBinaryText().str(); }

}  // namespace

// An integer value is 32 bits, signed and never unknown, and it has no vector slot. Its radix
// texts are two's complement: -5 prints as fffffffb in hex, and as 37777777773 in octal, where 11
// digits cover the 32 bits.
TEST(ValueSlots, IntegerValue) {
    P v = integer(-5);
    EXPECT_TRUE(v->toBool());
    EXPECT_FALSE(integer(0)->toBool());
    EXPECT_EQ(v->toInt(), -5);
    EXPECT_DOUBLE_EQ(v->toReal(), -5.0);
    EXPECT_EQ(v->toVector(), Tn_VerilogVector(-5));
    EXPECT_EQ(v->width(), 32u);
    EXPECT_FALSE(v->hasUnknown());
    EXPECT_TRUE(v->isSigned());
    EXPECT_TRUE(v->isInteger());
    EXPECT_FALSE(v->isVector() || v->isReal() || v->isNull() || v->isDecimal() || v->isString());
    EXPECT_EQ(v->toText().str(), "-5");
    EXPECT_EQ(v->toBaseText().str(), "-5");
    EXPECT_EQ(v->toDecimalText().str(), "-5");
    EXPECT_EQ(v->toBinaryText().str(), "11111111111111111111111111111011");
    EXPECT_EQ(v->toOctalText().str(), "37777777773");
    // Octal text keeps all 11 digits: 8 is 010 in octal and is padded with zeros to 00000000010.
    EXPECT_EQ(integer(8)->toOctalText().str(), "00000000010");
    EXPECT_EQ(v->toHexText().str(), "fffffffb");
    EXPECT_EQ(v->describe().str(), "integer constant '-5'");
    EXPECT_EQ(v->vector(), nullptr);
}

// A real converts to integer and vector forms through one rounding step: halves go away from zero
// and NaN becomes 0. Its vector form is 64 bits wide.
TEST(ValueSlots, RealValue) {
    P v = real(-2.5);
    EXPECT_TRUE(v->toBool());
    EXPECT_FALSE(real(0.0)->toBool());
    EXPECT_EQ(v->toInt(), -3);  // half away from zero
    EXPECT_EQ(real(2.5)->toInt(), 3);
    EXPECT_EQ(real(2.4)->toInt(), 2);
    // NaN has no integer value and maps to 0 instead of raising a floating trap.
    EXPECT_EQ(real(std::nan(""))->toInt(), 0);
    EXPECT_EQ(real(4294967301.0)->toInt(), 5);  // wraps to 32 bits without trapping
    EXPECT_DOUBLE_EQ(v->toReal(), -2.5);
    // The 64-bit vector holds the rounded integer, so -2.5 gives -3 in that vector and in the
    // decimal text.
    EXPECT_EQ(v->toVector().width(), 64u);
    EXPECT_EQ(v->toVector().toInt64(), -3);
    EXPECT_EQ(v->toText().str(), "\t");
    EXPECT_EQ(v->width(), 64u);
    EXPECT_TRUE(v->isSigned());
    EXPECT_TRUE(v->isReal());
    EXPECT_FALSE(v->isInteger() || v->isVector() || v->hasUnknown());
    // The base text prints the real with six fixed decimals, while the decimal and radix texts
    // print the rounded integer.
    EXPECT_EQ(v->toBaseText().str(), "-2.500000");
    EXPECT_EQ(v->toDecimalText().str(), "-3");
    // The radix texts of a real come from its 64-bit rounded vector: 3.0 prints as 16 hex digits,
    // 22 octal digits (22 * 3 = 66 covers 64 bits), and 64 binary digits ending in 11.
    EXPECT_EQ(real(3.0)->toHexText().str(), "0000000000000003");
    EXPECT_EQ(real(3.0)->toOctalText().str(), "0000000000000000000003");
    EXPECT_EQ(real(3.0)->toBinaryText().str(), std::string(62, '0') + "11");
}

// A null value converts to false, 0 and 0.0. It has width 0 and is unsigned. Its vector form is a
// single x bit, and all six text forms are empty.
TEST(ValueSlots, NullValue) {
    P v = null();
    EXPECT_FALSE(v->toBool());
    EXPECT_EQ(v->toInt(), 0);
    EXPECT_DOUBLE_EQ(v->toReal(), 0.0);
    EXPECT_EQ(v->toVector().width(), 1u);
    EXPECT_TRUE(v->toVector().isAllX());
    EXPECT_EQ(v->width(), 0u);
    EXPECT_FALSE(v->isSigned());
    EXPECT_TRUE(v->isNull());
    EXPECT_FALSE(v->isInteger() || v->isReal() || v->isVector());
    EXPECT_TRUE(v->toText().IsEmpty());
    EXPECT_TRUE(v->toBaseText().IsEmpty());
    EXPECT_TRUE(v->toDecimalText().IsEmpty());
    EXPECT_TRUE(v->toBinaryText().IsEmpty());
    EXPECT_TRUE(v->toOctalText().IsEmpty());
    EXPECT_TRUE(v->toHexText().IsEmpty());
}

// "12'sh4x1" holds known 1 bits, so toBool is true. "4'b0x00" is false, because an x among zeros
// does not count as a known 1. toInt returns 0 as soon as any bit is unknown.
TEST(ValueSlots, VectorValue) {
    P v = vector("12'sh4x1");
    EXPECT_FALSE(vector("4'b0x00")->toBool());
    EXPECT_TRUE(v->toBool());
    EXPECT_EQ(v->toInt(), 0);  // unknown bits
    // toInt sign-extends from bit 11: 0x841 is 2113, and 2113 - 4096 = -1983.
    EXPECT_EQ(vector("12'sh841")->toInt(), -1983);
    EXPECT_EQ(v->width(), 12u);
    EXPECT_TRUE(v->hasUnknown());
    EXPECT_TRUE(v->isSigned());
    EXPECT_TRUE(v->isVector());
    // The base flags follow the radix of the literal. Only a vector built with the String base
    // reports isString, and it prints its characters as text.
    EXPECT_TRUE(v->isHex());
    EXPECT_FALSE(v->isBinary() || v->isDecimal() || v->isOctal() || v->isString());
    EXPECT_TRUE(vector("3'o7")->isOctal());
    EXPECT_TRUE(vector("3'd7")->isDecimal());
    EXPECT_TRUE(vector("3'b1")->isBinary());
    EXPECT_TRUE(V::createVector(Tn_VerilogVector(Tn_Verilog::String, false, 0, "hi"))->isString());
    EXPECT_EQ(v->toBaseText().str(), "4x1");
    // An uppercase X in decimal text marks a value that is only partly unknown; an all-x vector
    // prints a lowercase x.
    EXPECT_EQ(v->toDecimalText().str(), "X");
    EXPECT_EQ(v->toText().str(), std::string("\x04", 1) + "\xf1");
    EXPECT_EQ(V::createVector(Tn_VerilogVector(Tn_Verilog::String, false, 0, "hi"))->toText().str(), "hi");
    EXPECT_EQ(v->describe().str(), "based constant 12'sh4x1");
    // vector() is non-null only for a vector value. It exposes the stored vector, which compares
    // equal to the parsed literal.
    ASSERT_NE(v->vector(), nullptr);
    EXPECT_EQ(*v->vector(), vec("12'sh4x1"));
}

TEST(ValueOperators, TablesFollowThePersistentOperatorNumbers) {
    // 6 op 3 with integer operands, one distinguishing result per operator.
    const int32_t binary[] = {1, 1, 7, 5, -6, 2, 0, 1, 0, 1, 0, 0, 1, 1, 48, 0, 48, 0, 9, 3, 18, 2, 0, 216};
    // The operator tables are indexed by fixed numbers: binary indexes 0 to 23 and unary indexes 0
    // to 9 must each return a function.
    for (uint32_t op = 0; op < 24; ++op) {
        V::BinaryOperation f = V::binaryOperation(op);
        ASSERT_NE(f, nullptr) << op;
        // Each expected entry is the toInt of 6 op 3 in the self-determined context. The values
        // differ enough that two swapped table entries would fail; for example, 216 can only come
        // from 6 ** 3.
        EXPECT_EQ(f(integer(6), integer(3), self)->toInt(), binary[op]) << op;
    }
    // The index one past the last binary entry returns nullptr and is not read beyond the table.
    EXPECT_EQ(V::binaryOperation(24), nullptr);
    // Unary entries are applied to 6. For example, -7 is ~6 in 32 bits, and 6 itself is the
    // identity entry.
    const int32_t unary[] = {6, -6, 0, -7, 0, 1, 0, 1, 1, 0};
    for (uint32_t op = 0; op < 10; ++op) {
        V::UnaryOperation f = V::unaryOperation(op);
        ASSERT_NE(f, nullptr) << op;
        EXPECT_EQ(f(integer(6), self)->toInt(), unary[op]) << op;
    }
    EXPECT_EQ(V::unaryOperation(10), nullptr);
}

TEST(ValueOperators, NullOperandGivesNull) {
    // Null propagates through every operator: a null value on either side, or an empty P, yields a
    // null result. Merge and concatenation follow the same rule.
    for (uint32_t op = 0; op < 24; ++op) {
        EXPECT_TRUE(V::binaryOperation(op)(null(), integer(1), self)->isNull()) << op;
        EXPECT_TRUE(V::binaryOperation(op)(real(1.0), null(), self)->isNull()) << op;
        EXPECT_TRUE(V::binaryOperation(op)(P(), vector("1'b1"), self)->isNull()) << op;
    }
    for (uint32_t op = 0; op < 10; ++op) EXPECT_TRUE(V::unaryOperation(op)(null(), self)->isNull()) << op;
    EXPECT_TRUE(V::merge(null(), integer(1), self)->isNull());
    EXPECT_TRUE(V::concatenation({vector("1'b1"), null()}, self)->isNull());
    // caseXEqual returns a plain bool, and it is false even when both sides are null.
    EXPECT_FALSE(V::caseXEqual(null(), null()));
}

TEST(ValueOperators, RealOperands) {
    // Arithmetic with a real operand promotes to real and ignores the context, so the 100-bit
    // unsigned context leaves 3.5 untouched.
    P sum = V::addition(real(1.5), integer(2), context(false, 100));
    ASSERT_TRUE(sum->isReal());
    EXPECT_DOUBLE_EQ(sum->toReal(), 3.5);  // reals are not fitted
    EXPECT_DOUBLE_EQ(V::subtraction(vector("4'd1"), real(0.25), self)->toReal(), 0.75);
    EXPECT_DOUBLE_EQ(V::multiplication(real(1.5), real(-2), self)->toReal(), -3.0);
    // Division by integer zero follows floating-point rules and gives infinity, whereas integer
    // and vector division give x.
    EXPECT_TRUE(std::isinf(V::division(real(1.0), integer(0), self)->toReal()));
    EXPECT_DOUBLE_EQ(V::exponentiation(real(2.0), real(0.5), self)->toReal(), std::sqrt(2.0));
    EXPECT_DOUBLE_EQ(V::addition(real(1.0), vector("4'b1x"), self)->toReal(), 1.0);  // x converts to 0.0

    // Comparisons and logical operators on reals still return a 1-bit vector. In a 4-bit context
    // that bit is widened to 0001.
    P lt = V::lessThan(real(2.0), integer(3), self);
    EXPECT_TRUE(lt->isVector());
    EXPECT_EQ(bin(lt), "1");
    EXPECT_EQ(bin(V::greaterEqual(real(2.0), integer(3), self)), "0");
    EXPECT_EQ(bin(V::equal(real(3.0), integer(3), self)), "1");
    EXPECT_EQ(bin(V::caseNotEqual(real(3.0), integer(3), self)), "0");
    EXPECT_EQ(bin(V::logicalAnd(real(0.0), integer(1), self)), "0");
    EXPECT_EQ(bin(V::logicalOr(real(0.5), integer(0), self)), "1");
    EXPECT_EQ(bin(V::equal(real(3.0), integer(3), context(false, 4))), "0001");

    // Modulus, bitwise operators, shifts and reductions do not accept a real on either side, and
    // they return null.
    EXPECT_TRUE(V::modulus(real(7.0), integer(2), self)->isNull());
    EXPECT_TRUE(V::bitwiseAnd(real(1.0), integer(1), self)->isNull());
    EXPECT_TRUE(V::leftShift(integer(1), real(1.0), self)->isNull());
    EXPECT_TRUE(V::arithRightShift(real(8.0), integer(1), self)->isNull());

    EXPECT_DOUBLE_EQ(V::negation(real(1.5), self)->toReal(), -1.5);
    EXPECT_EQ(bin(V::logicalNegation(real(0.0), self)), "1");
    EXPECT_EQ(bin(V::logicalNegation(real(0.1), self)), "0");
    EXPECT_TRUE(V::bitwiseNegation(real(1.0), self)->isNull());
    EXPECT_TRUE(V::reductionOr(real(1.0), self)->isNull());
    // identity does not fit a real to the context, so 1.5 survives an 8-bit unsigned context.
    EXPECT_DOUBLE_EQ(V::identity(real(1.5), context(false, 8))->toReal(), 1.5);
}

TEST(ValueOperators, IntegerOperandsStayIntegers) {
    // With two integer operands, +, -, * and bitwise operators stay 32-bit integers and wrap. For
    // example, INT_MAX + 1 gives INT_MIN, and 65536 * 65536 = 2^32 wraps to 0.
    P p = V::addition(integer(std::numeric_limits<int32_t>::max()), integer(1), self);
    ASSERT_TRUE(p->isInteger());
    EXPECT_EQ(p->toInt(), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(V::multiplication(integer(65536), integer(65536), self)->toInt(), 0);
    EXPECT_EQ(V::subtraction(integer(std::numeric_limits<int32_t>::min()), integer(1), self)->toInt(),
              std::numeric_limits<int32_t>::max());
    // Division truncates toward zero, and the remainder takes the dividend's sign: -7 / 2 = -3, -7
    // % 2 = -1, and 7 % -2 = 1.
    EXPECT_EQ(V::division(integer(-7), integer(2), self)->toInt(), -3);
    EXPECT_EQ(V::modulus(integer(-7), integer(2), self)->toInt(), -1);
    EXPECT_EQ(V::modulus(integer(7), integer(-2), self)->toInt(), 1);
    // The most negative integer by -1 wraps: quotient itself, remainder 0.
    P q = V::division(integer(std::numeric_limits<int32_t>::min()), integer(-1), self);
    ASSERT_TRUE(q->isInteger());
    EXPECT_EQ(q->toInt(), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(V::modulus(integer(std::numeric_limits<int32_t>::min()), integer(-1), self)->toInt(), 0);
    // A zero divisor gives 32 unsigned x bits.
    for (P z : {V::division(integer(1), integer(0), self), V::modulus(integer(1), integer(0), self)}) {
        ASSERT_TRUE(z->isVector());
        EXPECT_EQ(z->width(), 32u);
        EXPECT_FALSE(z->isSigned());
        EXPECT_TRUE(z->vector()->isAllX());
    }
    // Vector division by zero keeps the operand width of 4 instead of using 32.
    EXPECT_TRUE(V::division(vector("4'd1"), vector("4'd0"), self)->vector()->isAllX());
    EXPECT_EQ(V::division(vector("4'd1"), vector("4'd0"), self)->width(), 4u);

    // Shift counts of 32 or more clear every bit. A count of -1 reads as 4294967295, so it clears
    // the value as well.
    EXPECT_EQ(V::leftShift(integer(1), integer(31), self)->toInt(), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(V::leftShift(integer(1), integer(32), self)->toInt(), 0);
    EXPECT_EQ(V::leftShift(integer(1), integer(-1), self)->toInt(), 0);  // count taken unsigned
    EXPECT_EQ(V::arithLeftShift(integer(3), integer(0), self)->toInt(), 3);
    // A logical right shift fills with zeros: -8 is 0xFFFFFFF8, and shifting it right by one gives
    // 0x7FFFFFFC.
    EXPECT_EQ(V::rightShift(integer(-8), integer(1), self)->toInt(), 0x7FFFFFFC);
    EXPECT_EQ(V::arithRightShift(integer(-8), integer(1), self)->toInt(), -4);
    EXPECT_EQ(V::arithRightShift(integer(-8), integer(0), self)->toInt(), -8);
    // An arithmetic right shift past the width leaves only sign copies: -1 for a negative value
    // and 0 for a positive one.
    EXPECT_EQ(V::arithRightShift(integer(-8), integer(40), self)->toInt(), -1);
    EXPECT_EQ(V::arithRightShift(integer(8), integer(40), self)->toInt(), 0);
    EXPECT_EQ(V::rightShift(integer(-8), integer(32), self)->toInt(), 0);
    EXPECT_TRUE(V::bitwiseXnor(integer(6), integer(3), self)->isInteger());
    EXPECT_EQ(V::negation(integer(std::numeric_limits<int32_t>::min()), self)->toInt(),
              std::numeric_limits<int32_t>::min());
    EXPECT_TRUE(V::bitwiseNegation(integer(0), self)->isInteger());

    // Comparisons, **, logical operators and reductions take the vector path.
    P eq = V::equal(integer(2), integer(2), self);
    EXPECT_TRUE(eq->isVector());
    EXPECT_EQ(eq->width(), 1u);
    EXPECT_TRUE(V::exponentiation(integer(2), integer(10), self)->isVector());
    EXPECT_EQ(V::exponentiation(integer(2), integer(10), self)->toInt(), 1024);
    // A negative integer exponent gives all x, while 0 ** 0 is 1 and (-1) ** 5 keeps its sign as
    // -1.
    EXPECT_TRUE(V::exponentiation(integer(2), integer(-1), self)->vector()->isAllX());
    EXPECT_EQ(V::exponentiation(integer(-2), integer(3), self)->toInt(), -8);
    EXPECT_EQ(V::exponentiation(integer(0), integer(0), self)->toInt(), 1);
    EXPECT_EQ(V::exponentiation(integer(0), integer(5), self)->toInt(), 0);
    EXPECT_EQ(V::exponentiation(integer(-1), integer(5), self)->toInt(), -1);
    EXPECT_EQ(bin(V::lessThan(integer(-1), integer(0), self)), "1");
    // The unsigned vector operand makes the compare unsigned, so -1 becomes 0xFFFFFFFF and is not
    // less than 0.
    EXPECT_EQ(bin(V::lessThan(integer(-1), vector("1'b0"), self)), "0");  // mixed: unsigned
    EXPECT_TRUE(V::logicalAnd(integer(2), integer(3), self)->isVector());
    // 7 has three 1 bits, so reduction XOR yields 1.
    EXPECT_EQ(bin(V::reductionXor(integer(7), self)), "1");
}

TEST(ValueOperators, VectorShiftCounts) {
    P l = vector("8'sb1001_0110");
    // An x bit in the count turns the whole result to x. The result keeps the left operand's 8-bit
    // width and its sign.
    P x = V::leftShift(l, vector("4'b1x"), self);
    EXPECT_EQ(x->width(), 8u);
    EXPECT_TRUE(x->isSigned());
    EXPECT_TRUE(x->vector()->isAllX());
    // With an integer on the left and a z count, the result is 32 bits of x.
    EXPECT_TRUE(V::arithRightShift(integer(8), vector("4'bz"), self)->vector()->isAllX());
    EXPECT_EQ(V::arithRightShift(integer(8), vector("4'bz"), self)->width(), 32u);
    // 10010110 shifted right by 2 gives 11100101 when the sign bit is repeated, and 00100101 when
    // zeros fill in.
    EXPECT_EQ(bin(V::arithRightShift(l, integer(2), self)), "11100101");
    EXPECT_EQ(bin(V::rightShift(l, integer(2), self)), "00100101");
    // A count of -1 is read unsigned, so the count is huge and every bit shifts out.
    EXPECT_EQ(bin(V::leftShift(l, integer(-1), self)), "00000000");
    // A count is its whole unsigned value: high words and a signed count's top bit count.
    EXPECT_EQ(bin(V::leftShift(vector("40'h1"), vector("33'h1_0000_0000"), self)), std::string(40, '0'));
    // The signed count 4'sb1111 is read as 15, not as -1, which gives 1 << 15.
    EXPECT_EQ(V::leftShift(vector("40'h1"), vector("4'sb1111"), self)->vector()->toInt64(), 1 << 15);
    // The count is read as its whole unsigned value, so a count held in a 100-bit vector still
    // shifts by 35.
    EXPECT_EQ(V::leftShift(vector("40'h1"), vector("100'd35"), self)->vector()->toInt64(), int64_t(1) << 35);
    EXPECT_EQ(bin(V::leftShift(vector("4'b1011"), integer(0), self)), "1011");
}

TEST(ValueFitting, ContextSignAndWidth) {
    // Self-determined integers stay integers; an unsigned or wider context makes a vector.
    P i = integer(-1);
    // When no change is needed, fit returns the same pointer; this covers a self-determined
    // context and a signed 32-bit context.
    EXPECT_EQ(V::fit(i, self), i);
    EXPECT_EQ(V::fit(i, context(true, 32)), i);
    // An unsigned context turns the integer into a 32-bit unsigned vector and adds no extra width.
    P u = V::fit(i, context(false, 0));
    EXPECT_TRUE(u->isVector());
    EXPECT_FALSE(u->isSigned());
    EXPECT_EQ(u->width(), 32u);
    // A 40-bit signed context sign-extends -1 to ten f digits. The unsigned context first drops
    // the sign and then zero-extends, giving 00ffffffff.
    P w = V::fit(i, context(true, 40));
    EXPECT_EQ(w->vector()->toHexText().str(), "ffffffffff");
    EXPECT_EQ(V::fit(i, context(false, 40))->vector()->toHexText().str(), "00ffffffff");
    // Never narrowed.
    P v = vector("8'sh80");
    // A context narrower than the value returns the value unchanged, as the same pointer.
    EXPECT_EQ(V::fit(v, context(true, 4)), v);
    // A signed 8'sh80 widens to ff80 in a signed context and to 0080 in an unsigned one. In an
    // unsigned context of equal width, only the sign flag changes.
    EXPECT_EQ(V::fit(v, context(true, 16))->toHexText().str(), "ff80");
    EXPECT_EQ(V::fit(v, context(false, 16))->toHexText().str(), "0080");
    P uv = V::fit(v, context(false, 8));
    EXPECT_FALSE(uv->isSigned());
    EXPECT_EQ(uv->width(), 8u);
    P unsignedVec = vector("8'h80");
    EXPECT_EQ(V::fit(unsignedVec, context(true, 16))->toHexText().str(), "0080");  // stays unsigned
    // Fitting a null value gives null, whatever the context.
    EXPECT_TRUE(V::fit(null(), context(true, 16))->isNull());
    // identity fits its operand: 4'b1x01 zero-fills to 6 bits and keeps its x bit.
    EXPECT_EQ(V::identity(vector("4'b1x01"), context(false, 6))->toBinaryText().str(), "001x01");
    EXPECT_TRUE(V::identity(P(), self)->isNull());

    // In a 16-bit context a == b is a 1-bit result widened to 16 bits.
    EXPECT_EQ(bin(V::equal(vector("4'd3"), vector("4'd3"), context(true, 16))), "0000000000000001");
    // 8'sd3 + 4'd1: one operand unsigned, so the sum is unsigned, 8 bits.
    P sum = V::addition(vector("8'sd3"), vector("4'd1"), self);
    EXPECT_FALSE(sum->isSigned());
    EXPECT_EQ(sum->width(), 8u);
    EXPECT_EQ(sum->toInt(), 4);
    // A signed result in an unsigned context is re-signed, then widened with zeros.
    P neg = V::negation(vector("4'sd1"), context(false, 8));
    EXPECT_FALSE(neg->isSigned());
    EXPECT_EQ(bin(neg), "00001111");
}

TEST(ValueOperators, MergeConcatenationAndCaseCompares) {
    // Merge keeps the bits on which both sides agree and turns differing bits to x: 1100 against
    // 1010 gives 1xx0.
    EXPECT_EQ(bin(V::merge(vector("4'b1100"), vector("4'b1010"), self)), "1xx0");
    // Merging two equal integers yields the integer, which the 34-bit unsigned context then
    // zero-extends.
    EXPECT_EQ(bin(V::merge(integer(5), integer(5), context(false, 34))), std::string(31, '0') + "101");
    EXPECT_DOUBLE_EQ(V::merge(real(1.5), real(1.5), self)->toReal(), 1.5);
    // Two equal reals merge to their value; unequal operands, here real 1.5 and integer 2, merge
    // to 0.0.
    EXPECT_DOUBLE_EQ(V::merge(real(1.5), integer(2), self)->toReal(), 0.0);

    // Concatenation adds the widths (2 + 3 + 32 = 37) and is always unsigned. The leading digits
    // are 10, then 1x0, then the top 0 of integer 1.
    P c = V::concatenation({vector("2'sb10"), vector("3'b1x0"), integer(1)}, self);
    EXPECT_EQ(c->width(), 37u);
    EXPECT_FALSE(c->isSigned());
    EXPECT_EQ(c->toBinaryText().str().substr(0, 6), "101x00");
    // A single signed element still gives an unsigned result, so the signed 6-bit context
    // zero-extends 1000 to 001000.
    EXPECT_EQ(bin(V::concatenation({vector("4'sb1000")}, context(true, 6))), "001000");
    // A real element, or an empty list, makes the whole concatenation null.
    EXPECT_TRUE(V::concatenation({vector("1'b1"), real(1.0)}, self)->isNull());
    EXPECT_TRUE(V::concatenation({}, self)->isNull());

    // caseZEqual treats z on either side as a wildcard but compares x literally, while caseXEqual
    // treats both x and z as wildcards. A real and an integer compare by value.
    EXPECT_TRUE(V::caseZEqual(vector("4'b1z01"), vector("4'b1101")));
    EXPECT_FALSE(V::caseZEqual(vector("4'b1x01"), vector("4'b1101")));
    EXPECT_TRUE(V::caseXEqual(vector("4'b1x01"), vector("4'b1101")));
    EXPECT_TRUE(V::caseXEqual(integer(3), vector("2'b11")));
    EXPECT_TRUE(V::caseZEqual(real(2.0), integer(2)));
}
