// Reference counting, counters, byte streams and message checkpoints.
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

#include "tests/support/capturesink.h"
#include "tests/support/testfiles.h"
#include "util/tn_counter.h"
#include "util/tn_istream.h"
#include "util/tn_message.h"
#include "util/tn_messagecheckpoint.h"
#include "util/tn_ostream.h"
#include "util/tn_symbol.h"
#include "util/tn_texthash.h"

namespace {

// Counts its live instances so tests see exactly when deletion happens.
class Tracked : public Tn::RCObject {
public:
    // The counter pointed to must outlive the object; it goes up on construction and down on
    // destruction.
    explicit Tracked(int* live) : live_(live) { ++*live_; }
    ~Tracked() override { --*live_; }

private:
    int* live_;
};

typedef std::vector<std::vector<int32_t>> Positions;

// Every position a counter takes, starting with the current one, until it wraps.
Positions walk(Tn_Counter& c) {
    // The first position is taken before any step; next() returning false ends the walk and leaves
    // the counter back at its start.
    Positions r{c.values()};
    while (c.next()) r.push_back(c.values());
    return r;
}

}  // namespace

TEST(RCPtr, CopiesShareAndTheLastOneDeletes) {
    int live = 0;
    {
        Tn::RCPtr<Tracked> a(new Tracked(&live));
        EXPECT_EQ(a->refCount(), 1u);
        {
            Tn::RCPtr<Tracked> b(a);
            Tn::RCPtr<Tracked> c;
            // Copy construction and assignment each add one reference, so a, b and c make three.
            c = b;
            EXPECT_EQ(a->refCount(), 3u);
            EXPECT_TRUE(a == b);
            EXPECT_TRUE(a == b.get() && b.get() == a);
        }
        // Leaving the scope releases b and c; the object lives on with only a's reference.
        EXPECT_EQ(live, 1);
        EXPECT_EQ(a->refCount(), 1u);
        // Self-assignment must not drop the only reference before taking it again, or the object
        // would be deleted.
        a = a;  // self-assignment keeps the object
        EXPECT_EQ(live, 1);
        EXPECT_EQ(a->refCount(), 1u);
    }
    EXPECT_EQ(live, 0);
}

TEST(RCPtr, AssignmentReleasesTheOldPointeeAndNullBehaves) {
    int live = 0;
    Tn::RCPtr<Tracked> a(new Tracked(&live));
    Tn::RCPtr<Tracked> b(new Tracked(&live));
    EXPECT_EQ(live, 2);
    // a's old object loses its last reference and is deleted, so one of two remains.
    a = b;
    EXPECT_EQ(live, 1);
    Tn::RCPtr<Tracked> n;
    EXPECT_TRUE(!n);
    EXPECT_FALSE(n);
    // A null pointer compares equal to nullptr and to a null raw pointer, on either side.
    EXPECT_TRUE(n == nullptr && nullptr == n);
    const Tracked* raw = nullptr;
    EXPECT_TRUE(n == raw && raw == n);
    EXPECT_TRUE(a != raw && raw != a);
    EXPECT_TRUE(a ? true : false);
    a = n;
    // Assigning null releases the last reference, deleting the remaining object.
    b = nullptr;
    EXPECT_EQ(live, 0);
}

TEST(Symbol, EachDistinctTextIsInternedOnceAcrossGrowth) {
    // The interned count is global and other tests add to it, so it is measured relative to this
    // start.
    const size_t before = Tn_Symbol::internedCount();
    // Distinct texts, some long, some equal in their first bytes, enough to
    // grow the index many times over.
    const int kTexts = 150000;
    std::vector<Tn_Symbol> made;
    for (int i = 0; i < kTexts; ++i) {
        std::string text = "symbol_test_" + std::to_string(i);
        // Every third text gets 40 leading 'x', so many long texts share their first 40 bytes.
        if (i % 3 == 0) text = std::string(40, 'x') + text;
        made.push_back(Tn_Symbol(text.c_str(), text.size()));
    }
    EXPECT_EQ(Tn_Symbol::internedCount(), before + kTexts);
    for (int i = 0; i < kTexts; ++i) {
        std::string text = "symbol_test_" + std::to_string(i);
        if (i % 3 == 0) text = std::string(40, 'x') + text;
        const Tn_Symbol again(text.c_str(), text.size());
        ASSERT_EQ(again, made[i]);
        // Interning the same text again returns the same stored string, not a copy.
        ASSERT_EQ(&again.str(), &made[i].str());
        ASSERT_EQ(again.str().str(), text);
    }
    EXPECT_EQ(Tn_Symbol::internedCount(), before + kTexts);
    // A prefix, or the text with a NUL byte inside, is another text.
    EXPECT_NE(Tn_Symbol("symbol_test_1"), Tn_Symbol("symbol_test_"));
    // The length is given, so the NUL inside belongs to the text and "a\0b" differs from "a".
    EXPECT_NE(Tn_Symbol(std::string("a\0b", 3).c_str(), 3), Tn_Symbol("a"));
    EXPECT_EQ(Tn_Symbol(std::string("a\0b", 3).c_str(), 3).GetLength(), 3);
    EXPECT_TRUE(Tn_Symbol("").IsEmpty());
    EXPECT_EQ(Tn_Symbol(""), Tn_Symbol());
    EXPECT_EQ(Tn_Symbol().hash(), 0u);
    EXPECT_EQ(Tn_Symbol().str().str(), "");
    // New texts are numbered densely, in the order they came.
    for (int i = 1; i < kTexts; ++i) ASSERT_EQ(made[i].hash(), made[i - 1].hash() + 1);
}

// Texts are hashed and compared a word at a time, with overlapping words
// for the short ones: at every length, a change in any one byte makes
// another text and another hash, and the same bytes at another alignment
// are the same text with the same hash.
TEST(TextHash, EveryByteCountsAtEveryLengthAndAlignment) {
    for (size_t length = 0; length <= 40; ++length) {
        std::string base;
        // The pattern varies with the length; for length 3 it gives "dkr".
        for (size_t i = 0; i < length; ++i) base += static_cast<char>('a' + (i * 7 + length) % 26);
        const uint64_t hash = Tn_TextHash::of(base.data(), length);
        std::set<uint64_t> hashes{hash};
        for (size_t at = 0; at < length; ++at) {
            std::string v = base;
            // XOR with 0x20 flips the case of a lowercase letter, changing exactly one byte.
            v[at] = static_cast<char>(v[at] ^ 0x20);
            ASSERT_FALSE(Tn_TextHash::same(base.data(), v.data(), length)) << length << " " << at;
            ASSERT_FALSE(Tn_TextHash::same(v.data(), base.data(), length)) << length << " " << at;
            hashes.insert(Tn_TextHash::of(v.data(), length));
        }
        // The base and its length variants must all hash apart; at length 0 the set holds only the
        // base hash.
        ASSERT_EQ(hashes.size(), length + 1) << length;
        // Offsets 1 to 7 put the text at every misalignment within an 8-byte word.
        for (size_t offset = 1; offset < 8; ++offset) {
            const std::string shifted = std::string(offset, ' ') + base;
            ASSERT_TRUE(Tn_TextHash::same(shifted.data() + offset, base.data(), length)) << length << " " << offset;
            ASSERT_EQ(Tn_TextHash::of(shifted.data() + offset, length), hash) << length << " " << offset;
        }
    }
    // The length is part of the text: a prefix hashes apart.
    EXPECT_NE(Tn_TextHash::of("abc", 2), Tn_TextHash::of("abc", 3));
    // The empty text and a single NUL byte are different texts.
    EXPECT_NE(Tn_TextHash::of("", 0), Tn_TextHash::of("\0", 1));
}

TEST(Symbol, NotesBelongToOneTextAcrossBlocks) {
    // Texts on both sides of several block boundaries: each keeps its own
    // note, and a note never returns to zero.
    std::vector<Tn_Symbol> made;
    // Three whole blocks plus seven texts cross at least three block boundaries.
    const size_t kTexts = 3 * (size_t(1) << Tn_Symbol::kBlockBits) + 7;
    for (size_t i = 0; i < kTexts; ++i) made.push_back(Tn_Symbol(("note_test_" + std::to_string(i)).c_str()));
    for (size_t i = 0; i < kTexts; ++i) made[i].setNote(i + 1);
    for (size_t i = 0; i < kTexts; ++i) {
        ASSERT_EQ(made[i].note(), i + 1);
        ASSERT_EQ(made[i].str().str(), "note_test_" + std::to_string(i));
    }
    // Setting zero is ignored, so the earlier note 6 stays.
    made[5].setNote(0);
    EXPECT_EQ(made[5].note(), 6u);
    // A symbol is a single 32-bit value.
    EXPECT_EQ(sizeof(Tn_Symbol), 4u);
}

TEST(Counter, UpAndDownCountersWrapWithFalse) {
    // Bounds are inclusive and the direction follows their order.
    Tn_CounterPtr up = Tn_Counter::create(3, 5);
    EXPECT_EQ(walk(*up), (Positions{{3}, {4}, {5}}));
    EXPECT_EQ(up->values(), std::vector<int32_t>{3});  // wrapped back
    Tn_CounterPtr down = Tn_Counter::create(5, 3);
    EXPECT_EQ(walk(*down), (Positions{{5}, {4}, {3}}));
    EXPECT_EQ(down->values(), std::vector<int32_t>{5});
    Tn_CounterPtr one = Tn_Counter::create(7, 7);
    // A one-position counter wraps at once on every step.
    EXPECT_FALSE(one->next());
    EXPECT_FALSE(one->next());
    EXPECT_EQ(one->values(), std::vector<int32_t>{7});
    // Extreme bounds never overflow.
    Tn_CounterPtr top = Tn_Counter::create(INT32_MAX - 1, INT32_MAX);
    EXPECT_EQ(walk(*top), (Positions{{INT32_MAX - 1}, {INT32_MAX}}));
    Tn_CounterPtr bottom = Tn_Counter::create(INT32_MIN + 1, INT32_MIN);
    EXPECT_EQ(walk(*bottom), (Positions{{INT32_MIN + 1}, {INT32_MIN}}));
}

TEST(Counter, PairCountersFormAnOdometer) {
    // The first counter is the outer digit and the second the inner, which runs fastest: 2 × 3 = 6
    // positions.
    Tn_CounterPtr pair = Tn_Counter::createPair(Tn_Counter::create(0, 1), Tn_Counter::create(0, 2));
    EXPECT_EQ(walk(*pair), (Positions{{0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 1}, {1, 2}}));
    EXPECT_EQ(pair->values(), (std::vector<int32_t>{0, 0}));
    // Three dimensions by nesting; the inner one counts down.
    Tn_CounterPtr three = Tn_Counter::createPair(
        Tn_Counter::create(1, 0), Tn_Counter::createPair(Tn_Counter::create(0, 1), Tn_Counter::create(1, 0)));
    // 2 × 2 × 2 = 8 positions; the innermost counts down 1 to 0, so {1,0,1} is followed by
    // {1,0,0}, and the last is {0,1,0}.
    Positions p = walk(*three);
    ASSERT_EQ(p.size(), 8u);
    EXPECT_EQ(p.front(), (std::vector<int32_t>{1, 0, 1}));
    EXPECT_EQ(p[1], (std::vector<int32_t>{1, 0, 0}));
    EXPECT_EQ(p.back(), (std::vector<int32_t>{0, 1, 0}));
}

TEST(Stream, StringInputDeliversInPiecesAndReportsTheEnd) {
    Tn_IStringStream in(Port_String("abc"));
    char buf[4] = {};
    EXPECT_FALSE(in.eof());
    // read returns how many bytes it delivered, at most the size asked.
    EXPECT_EQ(in.read(buf, 2), 2u);
    EXPECT_EQ(std::string(buf, 2), "ab");
    EXPECT_FALSE(in.eof());
    EXPECT_EQ(in.read(buf, 2), 1u);
    EXPECT_EQ(buf[0], 'c');
    EXPECT_EQ(in.gcount(), 1u);
    // eof is set once the last byte is delivered, with no extra read needed.
    EXPECT_TRUE(in.eof());
    EXPECT_EQ(in.read(buf, 2), 0u);
    EXPECT_EQ(in.gcount(), 0u);
    EXPECT_EQ(in.read(buf, 0), 0u);
    Tn_IStringStream empty(Port_String(""));
    // An empty string stream is at its end before any read.
    EXPECT_TRUE(empty.eof());
}

TEST(Stream, FileStreamsRoundTrip) {
    TempDir dir;
    const std::string path = dir / "f.bin";
    {
        Tn_OFileStream out(path.c_str());
        ASSERT_TRUE(out.isOpen());
        out.write("ab", 2);
        out.write("cd");
        // Integers are written as decimal text, so -3 and 12 give "-312" in the file.
        out.write(int32_t(-3));
        out.write(int16_t(12));
        out.write('!');
    }
    Tn_IFileStream in(path.c_str());
    ASSERT_TRUE(in.isOpen());
    char buf[64];
    const size_t n = in.read(buf, sizeof buf);
    EXPECT_EQ(std::string(buf, n), "abcd-312!");
    EXPECT_TRUE(in.eof());
    // A file that does not open reads as an empty stream at its end.
    Tn_IFileStream missing((dir / "none").c_str());
    EXPECT_FALSE(missing.isOpen());
    EXPECT_TRUE(missing.eof());
    EXPECT_EQ(missing.read(buf, 4), 0u);

    Tn_OStringStream s;
    s.write("x=");
    // The minimum is spelled -2147483647 - 1 since 2147483648 does not fit an int32_t literal; it
    // is printed whole.
    s.write(int32_t(-2147483647 - 1));
    s.write(',');
    s.write(int16_t(-7));
    // With a length, only that many bytes are written: "y" of "yz".
    s.write("yz", 1);
    EXPECT_EQ(s.str().str(), "x=-2147483648,-7y");
}

TEST(MessageCheckpoint, CountsOnlyWhatCameAfterIt) {
    CaptureSink sink;
    TEST_MSG().issueError("first\n");
    TEST_MSG().issueError("second\n");
    // The checkpoint records the counts at construction and reports only what is issued after;
    // reset moves that mark to the present.
    Tn_MessageCheckpoint cp;
    EXPECT_FALSE(cp.errorsIssued());
    EXPECT_EQ(cp.errorCount(), 0);
    TEST_MSG().issueWarning("w\n");
    EXPECT_FALSE(cp.errorsIssued());
    EXPECT_TRUE(cp.warningsIssued());
    TEST_MSG().issueError("third\n");
    EXPECT_TRUE(cp.errorsIssued());
    EXPECT_EQ(cp.errorCount(), 1);
    EXPECT_EQ(cp.warningCount(), 1);
    cp.reset();
    EXPECT_FALSE(cp.errorsIssued());
    EXPECT_FALSE(cp.warningsIssued());
}
