/*
 * Checks where the 40-column grid goes in a terminal and what is said when it does not fit.
 * layoutFor gives offsets counted from 0 and the number of rows shown; tooSmallNotice gives lines
 * of text with their positions.
 */
#include "screen/linux/geometry.hpp"

#include <gtest/gtest.h>

namespace {

TEST(Geometry, TheGridIsCentredAndRowTwentyFiveNeedsRoom) {
    struct Case {
        int lines;
        int columns;
        Layout layout;
    };
    // Row 25 appears as soon as there are 25 lines. Odd space is rounded down: 30 by 81 gives top
    // (30 - 25) / 2 = 2 and left (81 - 40) / 2 = 20.
    const Case cases[] = {
        {24, 40, {true, 0, 0, 24}},  {25, 40, {true, 0, 0, 25}}, {24, 80, {true, 0, 20, 24}},
        {30, 81, {true, 2, 20, 25}}, {26, 41, {true, 0, 0, 25}}, {23, 40, {false, 0, 0, 0}},
        {24, 39, {false, 0, 0, 0}},  {0, 0, {false, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        const Layout got = layoutFor(c.lines, c.columns);
        EXPECT_EQ(got.fits, c.layout.fits) << c.columns << " x " << c.lines;
        EXPECT_EQ(got.top, c.layout.top) << c.columns << " x " << c.lines;
        EXPECT_EQ(got.left, c.layout.left) << c.columns << " x " << c.lines;
        EXPECT_EQ(got.rows, c.layout.rows) << c.columns << " x " << c.lines;
    }
}

TEST(Geometry, TheTooSmallNoticeNamesTheSizeAndStaysOnScreen) {
    // The call takes lines before columns, but the text names columns first, hence "30 x 10".
    const auto notice = tooSmallNotice(10, 30);
    std::string all;
    for (const PlacedText& line : notice) {
        all += line.text + "\n";
    }
    EXPECT_NE(all.find("40 x 24"), std::string::npos) << all;
    EXPECT_NE(all.find("30 x 10"), std::string::npos) << all;

    // The sweep starts at one cell and runs past 40 columns, since a wide terminal can still be
    // too low.
    for (int lines = 1; lines < 24; ++lines) {
        for (int columns = 1; columns < 60; ++columns) {
            for (const PlacedText& line : tooSmallNotice(lines, columns)) {
                EXPECT_GE(line.row, 0);
                EXPECT_LT(line.row, lines);
                EXPECT_GE(line.column, 0);
                EXPECT_LE(line.column + static_cast<int>(line.text.size()), columns)
                    << columns << " x " << lines << ": " << line.text;
            }
        }
    }
}

TEST(Geometry, TheNoticeIsCentred) {
    const auto notice = tooSmallNotice(20, 39);
    // front() on an empty vector is undefined, so the test must stop here if there is no notice.
    ASSERT_FALSE(notice.empty());
    const int height = static_cast<int>(notice.size());
    EXPECT_EQ(notice.front().row, (20 - height) / 2);
    for (const PlacedText& line : notice) {
        EXPECT_EQ(line.column, (39 - static_cast<int>(line.text.size())) / 2) << line.text;
    }
}

}  // namespace
