/*
 * Checks where the coach panel and its fallback notice stand around the grid, and how coach text
 * becomes terminal characters. layoutFor places the grid first; panelAreaFor and
 * coachTooNarrowNotice then work from that layout. The first byte of a line may be a tone mark,
 * which coachPanelInk turns into a colour and coachPanelRow leaves out of the cells.
 */
#include "screen/linux/coach_panel_layout.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

TEST(CoachPanelLayout, TheRightMarginOnceTheTerminalIsEightyWide) {
    struct Case {
        int lines;
        int columns;
        PanelArea area;
    };
    // At 100 columns the grid starts at (100 - 40) / 2 = 30 and ends at 69, so the panel starts at
    // 71 and is 29 wide. At 79 there would still be 19 columns to the right, so the limit is on
    // the terminal's width, not on the panel's.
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
            // Columns count from 0, so this sum means that the panel reaches the terminal's last
            // column.
            EXPECT_EQ(got.left + got.width, c.columns);
        }
    }
}

// Joins the cells for comparison. An empty cell would vanish in the joined text while still
// counting towards the width, so it fails here.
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
    // Width counts characters, not bytes: "10♠ J♠ Q" fills 8 cells but takes 12 bytes, as each
    // suit sign is 3 bytes long. Short lines are padded with blanks and long ones cut.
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
        // A tone mark takes no cell; the verdict's signs have stand-ins.
        {"\x02✗ costs 1.5", 13, true, "✗ costs 1.5  "},
        {"\x01✓ best", 6, false, "+ best"},
        {"\x02✗ 1…", 5, false, "x 1. "},
        {"a\x01"
         "b",
         3, true, "a?b"},  // a mark only where a line begins
    };
    for (const Case& c : cases) {
        const std::vector<std::string> cells = coachPanelRow(c.line, c.width, c.utf8);
        EXPECT_EQ(static_cast<int>(cells.size()), c.width) << c.line;
        EXPECT_EQ(joined(cells), c.row) << c.line;
    }
}

TEST(CoachPanelLayout, TheToneOfALineIsItsFirstCharacter) {
    // Mark 1 gives ink 2 and mark 2 gives ink 1. The result is -1 when the line has no mark at its
    // start, even if one comes later.
    EXPECT_EQ(coachPanelInk("\x01✓ best"), 2);
    EXPECT_EQ(coachPanelInk("\x02✗ costs 1.5"), 1);
    EXPECT_EQ(coachPanelInk("best \x02"), -1);
    EXPECT_EQ(coachPanelInk(""), -1);
}

TEST(CoachPanelLayout, TheTooNarrowNoticeStandsOutsideTheGrid) {
    struct Case {
        int lines;
        int columns;
        std::optional<PlacedText> notice;
    };
    const std::string text(coachTooNarrow);
    // The notice is 43 characters long and goes on the first row below the grid. With 30 lines the
    // grid has top 2 and 25 rows, hence row 27, and at 79 columns the text starts at 18. A
    // terminal narrower than the text gets its beginning, from column 0.
    const Case cases[] = {
        {30, 79, PlacedText{27, (79 - 43) / 2, text}},  // below the grid
        {26, 60, PlacedText{25, (60 - 43) / 2, text}},
        {25, 40, std::nullopt},  // the grid takes every row
        {24, 79, std::nullopt},
        {26, 40, PlacedText{25, 0, text.substr(0, 40)}},
        {10, 30, std::nullopt},  // no grid at all
    };
    for (const Case& c : cases) {
        EXPECT_EQ(coachTooNarrowNotice(layoutFor(c.lines, c.columns), c.lines, c.columns), c.notice)
            << c.columns << " x " << c.lines;
    }
}

TEST(CoachPanelLayout, TheReviewInTheTerminalsOwnCharacters) {
    // Line breaks must survive, while the escape byte becomes '?' with either character set,
    // leaving the rest of its sequence as plain text.
    const std::string review = "1. 10♠ J♥ -- Q♦\n   cost 1.5\n\x1b[2J\n";
    EXPECT_EQ(coachTerminalText(review, true), "1. 10♠ J♥ -- Q♦\n   cost 1.5\n?[2J\n");
    EXPECT_EQ(coachTerminalText(review, false), "1. 10s Jh -- Qd\n   cost 1.5\n?[2J\n");
}

}  // namespace
