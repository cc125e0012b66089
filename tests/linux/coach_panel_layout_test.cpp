#include "screen/linux/coach_panel_layout.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(CoachPanelLayout, TheRightMarginOnceTheTerminalIsEightyWide) {
    struct Case {
        int lines;
        int columns;
        PanelArea area;
    };
    const Case cases[] = {
        // The grid at columns 20..59; one blank, then 19 columns.
        {24, 80, {true, 0, 61, 19, 24}}, {30, 100, {true, 2, 71, 29, 25}},
        {25, 81, {true, 0, 61, 20, 25}}, {24, 79, {false, 0, 0, 0, 0}},
        {25, 40, {false, 0, 0, 0, 0}},   {23, 120, {false, 0, 0, 0, 0}},  // no grid, no panel
    };
    for (const Case& c : cases) {
        const Layout grid = layoutFor(c.lines, c.columns);
        const PanelArea got = panelAreaFor(grid, c.columns);
        EXPECT_EQ(got, c.area) << c.columns << " x " << c.lines;
        if (got.shown) {
            EXPECT_GT(got.left, grid.left + gridColumns - 1) << "inside the grid";
            EXPECT_EQ(got.left + got.width, c.columns);
        }
    }
}

std::string joined(const std::vector<std::string>& cells) {
    std::string text;
    for (const std::string& cell : cells) {
        EXPECT_FALSE(cell.empty());
        text += cell;
    }
    return text;
}

TEST(CoachPanelLayout, ARowIsExactlyItsWidthInCharacters) {
    struct Case {
        const char* line;
        int width;
        bool utf8;
        const char* row;
    };
    const Case cases[] = {
        {"keep 1 2:", 12, true, "keep 1 2:   "},
        {"10♠ J♠ Q♠ K♠ A♠", 8, true, "10♠ J♠ Q"},
        {"10♠ J♥ Q♦ K♣", 12, false, "10s Jh Qd Kc"},
        {"", 3, true, "   "},
        // Nothing that moves the cursor or starts a sequence gets through,
        // and broken UTF-8 costs one stand-in a byte.
        {"a\x1b[2Jb", 7, true, "a?[2Jb "},
        {"x\xc2\x9by", 3, true, "x?y"},
        {"\xe2\x99", 3, true, "?? "},
    };
    for (const Case& c : cases) {
        const std::vector<std::string> cells = coachPanelRow(c.line, c.width, c.utf8);
        EXPECT_EQ(static_cast<int>(cells.size()), c.width) << c.line;
        EXPECT_EQ(joined(cells), c.row) << c.line;
    }
}

}  // namespace
