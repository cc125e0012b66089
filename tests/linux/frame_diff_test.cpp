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
    EXPECT_EQ(changedCells(before, after, 24), (std::vector<GridCell>{{1, 1}, {3, 40}, {24, 2}}));
    EXPECT_EQ(changedCells(before, after, 25),
              (std::vector<GridCell>{{1, 1}, {3, 40}, {24, 2}, {25, 5}}));
    EXPECT_TRUE(changedCells(after, after, 25).empty());
}

TEST(FrameDiff, BytesPastTheGridAreNotCells) {
    PageBytes before{};
    PageBytes after{};
    after[2000] = 'x';  // page bytes after row 25
    EXPECT_TRUE(changedCells(before, after, 25).empty());
}

}  // namespace
