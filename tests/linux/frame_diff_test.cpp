#include "screen/linux/frame_diff.hpp"

#include <gtest/gtest.h>

namespace {

std::size_t at(int row, int column) {
    return static_cast<std::size_t>((row - 1) * 80 + (column - 1) * 2);
}

TEST(FrameDiff, CharactersAndColoursBothCount) {
    PageBytes before{};
    PageBytes after{};
    after[at(1, 1)] = 'A';        // a character
    after[at(3, 40) + 1] = 0x1E;  // a colour only, last column
    after[at(24, 2)] = '-';
    after[at(25, 5)] = '-';  // row 25, left out of a 24-row terminal
    EXPECT_EQ(changedRuns(before, after, 24),
              (std::vector<ChangedRun>{{1, 1, 1}, {3, 40, 1}, {24, 2, 1}}));
    EXPECT_EQ(changedRuns(before, after, 25),
              (std::vector<ChangedRun>{{1, 1, 1}, {3, 40, 1}, {24, 2, 1}, {25, 5, 1}}));
    EXPECT_TRUE(changedRuns(after, after, 25).empty());
}

TEST(FrameDiff, NeighboursMakeOneRunAndRowsSplitThem) {
    PageBytes before{};
    PageBytes after{};
    for (int column : {3, 4, 5, 7, 39, 40}) {
        after[at(2, column)] = 'x';
    }
    after[at(3, 1)] = 'x';  // first of the next row: a run of its own
    EXPECT_EQ(changedRuns(before, after, 25),
              (std::vector<ChangedRun>{{2, 3, 3}, {2, 7, 1}, {2, 39, 2}, {3, 1, 1}}));
}

TEST(FrameDiff, BytesPastTheGridAreNotCells) {
    PageBytes before{};
    PageBytes after{};
    after[2000] = 'x';  // page bytes after row 25
    EXPECT_TRUE(changedRuns(before, after, 25).empty());
}

}  // namespace
