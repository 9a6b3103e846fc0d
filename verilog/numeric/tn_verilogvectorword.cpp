/*
 * Implements the four-state word operations on the aval/bval coding. Each operation works out all
 * 32 bits at once with bitwise formulas on the two planes. Two-operand results take the larger
 * operand size, and the constructor masks the bits above it. addWithCarry chains words, least
 * significant first, through a carry bit code. Each reduction folds one word into a single bit
 * code.
 */
#include "verilog/numeric/tn_verilogvectorword.h"

namespace {

// On equal sizes b's size is taken, which is the same value.
uint32_t largerSize(const Tn_VerilogVectorWord& a, const Tn_VerilogVectorWord& b) {
    return a.size() > b.size() ? a.size() : b.size();
}

}  // namespace

Tn_VerilogVectorWord Tn_VerilogVectorWord::bitAnd(const Tn_VerilogVectorWord& x, const Tn_VerilogVectorWord& y) {
    // c is 1 where the result is x: one side is z or x and the other is not 0. For example, z & 1
    // sets y.aval & x.bval, giving aval 1 and bval 1 (x). With z & 0 both terms are 0, so a known
    // 0 always wins.
    uint32_t c = ((x.aval_ | x.bval_) & y.bval_) | (y.aval_ & x.bval_);
    return Tn_VerilogVectorWord(largerSize(x, y), (x.aval_ & y.aval_) | c, c);
}

Tn_VerilogVectorWord Tn_VerilogVectorWord::bitOr(const Tn_VerilogVectorWord& x, const Tn_VerilogVectorWord& y) {
    // aval is set wherever either plane has a bit, so each result bit is 1 or x. bval marks x
    // where one side is unknown and the other has aval 0 or is unknown too. For example, x | 1
    // gives aval 1 and bval 0, which is 1.
    return Tn_VerilogVectorWord(largerSize(x, y), x.aval_ | x.bval_ | y.aval_ | y.bval_,
                                (~x.aval_ & y.bval_) | (~y.aval_ & x.bval_) | (x.bval_ & y.bval_));
}

Tn_VerilogVectorWord Tn_VerilogVectorWord::bitXor(const Tn_VerilogVectorWord& x, const Tn_VerilogVectorWord& y) {
    // Any z or x bit on either side gives x, with both planes set.
    uint32_t unknown = x.bval_ | y.bval_;
    return Tn_VerilogVectorWord(largerSize(x, y), (x.aval_ ^ y.aval_) | unknown, unknown);
}

Tn_VerilogVectorWord Tn_VerilogVectorWord::bitXnor(const Tn_VerilogVectorWord& x, const Tn_VerilogVectorWord& y) {
    uint32_t unknown = x.bval_ | y.bval_;
    return Tn_VerilogVectorWord(largerSize(x, y), ~(x.aval_ ^ y.aval_) | unknown, unknown);
}

Tn_VerilogVectorWord Tn_VerilogVectorWord::merge(const Tn_VerilogVectorWord& x, const Tn_VerilogVectorWord& y) {
    uint32_t unknown = x.bval_ | y.bval_;
    // Bits that differ in aval, or that are unknown on either side, become x. Equal known bits
    // keep their value, so 0/0 gives 0 and 1/1 gives 1.
    return Tn_VerilogVectorWord(largerSize(x, y), x.aval_ | y.aval_ | unknown, (x.aval_ ^ y.aval_) | unknown);
}

Tn_VerilogVectorWord Tn_VerilogVectorWord::bitNot() const {
    // An unknown bit keeps bval and gets aval set, so z becomes x. The constructor masks ~aval
    // back to the word's size.
    return Tn_VerilogVectorWord(size_, ~aval_ | bval_, bval_);
}

Tn_VerilogVectorWord Tn_VerilogVectorWord::addWithCarry(const Tn_VerilogVectorWord& x, const Tn_VerilogVectorWord& y,
                                                        unsigned& carry) {
    uint32_t size = largerSize(x, y);
    // An x carry in makes the whole word x and leaves the carry at x.
    if (carry > Bit1) return Tn_VerilogVectorWord(size, 0xFFFFFFFFu, 0xFFFFFFFFu);
    // The 64-bit sum keeps the carry out in bit 32. For example, 0xFFFFFFFF + 1 + 0 gives
    // 0x100000000, so the word is 0 and the carry is 1.
    uint64_t sum = uint64_t(x.aval_) + y.aval_ + carry;
    uint32_t unknown = x.bval_ | y.bval_;
    if (unknown == 0) {
        carry = static_cast<unsigned>(sum >> 32);
        return Tn_VerilogVectorWord(size, static_cast<uint32_t>(sum), 0);
    }
    // Bits from the lowest unknown one upward are x; the carry out too.
    uint32_t known = (unknown & -unknown) - 1u;
    carry = BitX;
    return Tn_VerilogVectorWord(size, (static_cast<uint32_t>(sum) & known) | ~known, ~known);
}

unsigned Tn_VerilogVectorWord::reduceAnd() const {
    // ~aval & ~bval is 1 above the size as well, so mask() limits the search for a 0 bit to the
    // valid bits. Any 0 decides the result before any x does.
    if (~aval_ & ~bval_ & mask()) return Bit0;
    return bval_ ? BitX : Bit1;
}

unsigned Tn_VerilogVectorWord::reduceOr() const {
    // aval & ~bval picks out the known 1 bits only, because an x bit has aval set but is excluded
    // by its bval.
    if (aval_ & ~bval_) return Bit1;
    return bval_ ? BitX : Bit0;
}

unsigned Tn_VerilogVectorWord::reduceXor() const {
    if (bval_) return BitX;
    // Gives the parity of the 1 bits, using the GCC/Clang popcount builtin.
    return static_cast<unsigned>(__builtin_popcount(aval_) & 1);
}

Port_String Tn_VerilogVectorWord::debugText() const {
    return Port_String::doFormat("[size=%d,aval=%08x,bval=%08x]", static_cast<int>(size_), aval_, bval_);
}
