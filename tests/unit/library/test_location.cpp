// Source places packed in one word read back exactly as they were made,
// whether they fit the word or not.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "library/tn_location.h"

namespace {

void expectPlace(const Tn_Location& l, const char* file, int32_t line, int32_t column) {
    EXPECT_EQ(l.file().str(), file);
    EXPECT_EQ(l.line(), line);
    EXPECT_EQ(l.column(), column);
}

TEST(Location, EveryPlaceReadsBackAsMadeAtTheEdgesOfTheWord) {
    expectPlace(Tn_Location(), "", 0, 0);
    const Tn_Symbol f("dir/f.v");
    struct Case {
        int32_t line, column;
    } cases[] = {
        {1, 1},          {0, 0},          {2147483647, 0},  // the largest line that fits
        {7, 65535},      {7, 65536},      {7, 2147483647},  // columns on either side of the edge
        {-1, 3},         {-2147483647 - 1, 0}, {5, -4},     // what a `line directive or a caller may give
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.line) + ":" + std::to_string(c.column));
        const Tn_Location l(f, c.line, c.column);
        expectPlace(l, "dir/f.v", c.line, c.column);
        // Equal to the same place made again, whichever way each is kept.
        EXPECT_TRUE(l == Tn_Location(f, c.line, c.column));
        EXPECT_FALSE(l == Tn_Location(f, c.line, c.column == 9 ? 8 : 9));
        EXPECT_FALSE(l == Tn_Location(Tn_Symbol("g.v"), c.line, c.column));
        // A message is placed where the location says.
        const Tn_Msg::Place p = l;
        EXPECT_STREQ(p.file, "dir/f.v");
        EXPECT_EQ(p.line, c.line);
        EXPECT_EQ(p.column, c.column);
    }
    // No file: only the line is told.
    expectPlace(Tn_Location(Tn_Symbol(), 12, 4), "", 12, 4);
    EXPECT_EQ(Tn_Location(Tn_Symbol(), 12, 4).text().str(), Tn_Msg::locationText("", 12).str());
    EXPECT_EQ(Tn_Location(f, 12, 70000).text().str(), Tn_Msg::locationText("dir/f.v", 12).str());
}

TEST(Location, APlaceMadeFromAnotherMovesInAndOutOfTheWord) {
    Tn_Location l(Tn_Symbol("a.v"), 10, 20);
    l = Tn_Location(l.file(), l.line(), 100000);  // no longer fits
    expectPlace(l, "a.v", 10, 100000);
    l = Tn_Location(l.file(), 11, l.column());
    expectPlace(l, "a.v", 11, 100000);
    l = Tn_Location(l.file(), l.line(), 3);  // fits again
    expectPlace(l, "a.v", 11, 3);
    l = Tn_Location(Tn_Symbol("b.v"), l.line(), l.column());
    expectPlace(l, "b.v", 11, 3);
    EXPECT_TRUE(l == Tn_Location(Tn_Symbol("b.v"), 11, 3));
}

TEST(Location, MoreFilesThanTheWordNumbersStillReadBack) {
    // 70,000 files, past the 65,535 the word numbers; each place twice, to
    // use the number of a file seen before.
    std::vector<Tn_Location> places;
    for (int round = 0; round < 2; ++round)
        for (int i = 0; i < 70000; ++i) places.push_back(Tn_Location(Tn_Symbol("file" + std::to_string(i) + ".v"), i, round));
    for (int round = 0; round < 2; ++round)
        for (int i = 0; i < 70000; i += 997) {
            const Tn_Location& l = places[static_cast<size_t>(round * 70000 + i)];
            ASSERT_EQ(l.file().str(), "file" + std::to_string(i) + ".v");
            ASSERT_EQ(l.line(), i);
            ASSERT_EQ(l.column(), round);
        }
    EXPECT_TRUE(places[69999] == Tn_Location(Tn_Symbol("file69999.v"), 69999, 0));
    EXPECT_FALSE(places[69999] == places[69998]);
}

// Nodes keep places in 32 bits: a line's number and the column, or the
// line's number alone when the column or the place does not fit the word.
TEST(Location, CompactPlacesReadBackAsMade) {
    EXPECT_EQ(Tn_Location().compact(), 0u);
    expectPlace(Tn_Location::fromCompact(0), "", 0, 0);
    const Tn_Symbol f("dir/compact.v");
    struct Case {
        int32_t line, column;
    } cases[] = {
        {1, 1}, {1, 511}, {1, 512}, {1, 65535}, {1, 65536}, {2147483647, 0}, {-1, 3}, {5, -4}, {0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.line) + ":" + std::to_string(c.column));
        const Tn_Location l(f, c.line, c.column);
        const uint32_t compact = l.compact();
        ASSERT_NE(compact, Tn_Location::kWide);
        expectPlace(Tn_Location::fromCompact(compact), "dir/compact.v", c.line, c.column);
        EXPECT_TRUE(Tn_Location::fromCompact(compact) == l);
        EXPECT_EQ(Tn_Location(f, c.line, c.column).compact(), compact);  // a line seen lately is found
    }
    // Places of one line: told apart, each found again.
    const uint32_t a = Tn_Location(f, 40, 3).compact(), b = Tn_Location(f, 40, 300).compact();
    EXPECT_NE(a, b);
    EXPECT_EQ(Tn_Location(f, 40, 3).compact(), a);
    EXPECT_EQ(Tn_Location(f, 40, 300).compact(), b);
    expectPlace(Tn_Location::fromCompact(b), "dir/compact.v", 40, 300);
    // Runs on one line whose columns cross what the word holds, and the
    // line before it again: each place, made twice in a row, compacts the
    // same and reads back as made (the last line is found without a search).
    const int32_t columns[] = {0, 511, 512, 512, 7, 70000, 70000, 1, 511};
    for (int32_t line : {41, 41, 40}) {
        for (int32_t column : columns) {
            SCOPED_TRACE(std::to_string(line) + ":" + std::to_string(column));
            const uint32_t c = Tn_Location(f, line, column).compact();
            EXPECT_EQ(Tn_Location(f, line, column).compact(), c);
            expectPlace(Tn_Location::fromCompact(c), "dir/compact.v", line, column);
        }
    }
}

// No place is 0 however the recent lines fill the small table that finds
// lines again (a line that lands on the slot of no place once took 0's).
TEST(Location, NoPlaceIsZeroAfterAnyLines) {
    const Tn_Symbol f("dir/many.v");
    for (int line = 1; line < 5000; ++line) {
        ASSERT_NE(Tn_Location(f, line, 1).compact(), 0u);
        ASSERT_EQ(Tn_Location().compact(), 0u) << line;
    }
}

TEST(Location, AFullLineTableStillFindsItsLinesAndTellsOfNewOnes) {
    const Tn_Symbol f("dir/full.v");
    const uint32_t known = Tn_Location(f, 7, 2).compact();
    Tn_Location::fillCompactLinesForTest(true);
    EXPECT_EQ(Tn_Location(f, 7, 2).compact(), known);
    EXPECT_EQ(Tn_Location(f, 8, 1).compact(), Tn_Location::kWide);
    Tn_Location::fillCompactLinesForTest(false);
    expectPlace(Tn_Location::fromCompact(Tn_Location(f, 8, 1).compact()), "dir/full.v", 8, 1);
}

}  // namespace
