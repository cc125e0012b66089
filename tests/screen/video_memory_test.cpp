/*
 * Checks number formatting and the paged 25 by 40 text memory behind the screen. A cell is two
 * bytes, character then attribute, so a row takes 80 bytes. Text output goes through the selected
 * page, the cursor and the current colours, while setCellAttribute and scrollWindowUp work on page
 * 0 by position and leave cursor and colours alone. The tests set up a page, make one change and
 * read cells back, often against a copy taken beforehand.
 */
#include "screen/machine/video_memory.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "support/screen_dump.hpp"

namespace {

// Ink 14 sits in the low four bits and background 1 in the bits above: 1 * 16 + 14 = 30, or 0x1E.
constexpr std::uint8_t yellowOnBlue = 0x1E;

// Every row of the shown page starts with its own letter: row 1 'A', row 2
// 'B', ... row 25 'Y', so a dump shows where each row went.
void letterRows(VideoMemory& video) {
    // A single letter in column 1 never reaches the end of a row, so even rows 24 and 25 can be
    // written without a scroll.
    for (int row = 1; row <= VideoMemory::rows; ++row) {
        video.placeCursor(row, 1);
        video.writeText(std::string(1, static_cast<char>('A' + row - 1)));
    }
}

// Every cell of page 0 holds a character of its own, yellow on blue. The
// bytes go in directly: text output would scroll at the bottom right.
void distinctCells(VideoMemory& video) {
    for (int row = 1; row <= VideoMemory::rows; ++row) {
        for (int column = 1; column <= VideoMemory::columns; ++column) {
            int at = (row - 1) * 80 + (column - 1) * 2;
            // The values run from 33 to 232, so no cell looks blank and each fits in a byte. A
            // cell and the one below it are 40 apart modulo 200, so a shift by one row shows in
            // every column.
            video.setCellAttribute(at, 33 + (row * VideoMemory::columns + column) % 200);
            video.setCellAttribute(at + 1, yellowOnBlue);
        }
    }
}

// The pattern's length is the field width; cents is the signed amount to be fitted into it.
struct MoneyCase {
    const char* pattern;
    std::int64_t cents;
    const char* text;
};

TEST(FormatMoney, FillsTheFieldOrOverflowsWithAPercentSign) {
    // The pattern $$###.## is eight wide. $9999.75 fills it exactly, while $10000.00 needs nine,
    // so the full text is printed behind a percent sign and no digit is lost. A minus sign takes a
    // place too: -$999.75 fits and -$1000.00 does not. The lowest 64-bit value is included because
    // its magnitude does not fit in the signed type, so plain negation would overflow.
    const std::vector<MoneyCase> cases = {
        {"$$###.##", 1000, "  $10.00"},
        {"$$###.##", 0, "   $0.00"},
        {"$$###.##", 75, "   $0.75"},
        {"$$###.##", -50, "  -$0.50"},
        {"$$###.##", -1250, " -$12.50"},
        {"$$###.##", 999975, "$9999.75"},
        {"$$###.##", 1000000, "%$10000.00"},
        {"$$###.##", -100000, "%-$1000.00"},
        {"$$###.##", -99975, "-$999.75"},
        {"$$####.##", 6250, "   $62.50"},
        {"$$####.##", 400000, " $4000.00"},
        {"$$####.##", 10000000, "%$100000.00"},
        {"$$###.##", std::numeric_limits<std::int64_t>::min(), "%-$92233720368547758.08"},
    };
    for (const MoneyCase& c : cases) {
        EXPECT_EQ(formatMoney(c.pattern, Money::cents(c.cents)), c.text)
            << c.pattern << " " << c.cents;
    }
}

// A number that is not negative gets a blank where the minus sign would stand, so 12 takes four
// columns, as does -12.
TEST(FormatPlainNumber, SignPositionDigitsAndATrailingBlank) {
    EXPECT_EQ(formatPlainNumber(0), " 0 ");
    EXPECT_EQ(formatPlainNumber(12), " 12 ");
    EXPECT_EQ(formatPlainNumber(100), " 100 ");
    EXPECT_EQ(formatPlainNumber(-7), "-7 ");
    EXPECT_EQ(formatPlainNumber(std::numeric_limits<std::int64_t>::min()), "-9223372036854775808 ");
}

TEST(VideoMemory, OpenBlanksEveryPageAndKeepsTheColours) {
    VideoMemory video;
    video.setColours(14, 1);
    video.writeText("table");
    video.selectPage(1);
    video.writeText("help");
    video.open();
    EXPECT_EQ(video.shownPage(), 0);
    EXPECT_EQ(video.cursorRow(), 1);
    EXPECT_EQ(video.cursorColumn(), 1);
    // The chosen colours survive open, but the blanked cells get blankAttribute and not those
    // colours.
    EXPECT_EQ(video.currentAttribute(), yellowOnBlue);
    for (int p = 0; p < VideoMemory::pageCount; ++p) {
        for (int i = 0; i < pageBytes; i += 2) {
            ASSERT_EQ(video.page(p)[i], ' ') << "page " << p << " byte " << i;
            ASSERT_EQ(video.page(p)[i + 1], VideoMemory::blankAttribute);
        }
    }
}

TEST(VideoMemory, ColoursAreMaskedToInkAndBackgroundBits) {
    VideoMemory video;
    EXPECT_EQ(video.currentAttribute(), 7);
    video.setColours(14, 4);
    EXPECT_EQ(video.currentAttribute(), 0x4E);
    // 31 keeps its low four bits, 15, and 9 keeps its low three, 1, which gives 0x1F. With -1 all
    // bits are set, so the masks leave 15 and 7, or 0x7F.
    video.setColours(15 + 16, 9);  // background 9 is 1 with the blink bit gone
    EXPECT_EQ(video.currentAttribute(), 0x1F);
    video.setColours(-1, -1);
    EXPECT_EQ(video.currentAttribute(), 0x7F);
}

TEST(VideoMemory, TextGoesToTheSelectedPageInTheCurrentColours) {
    VideoMemory video;
    video.selectPage(1);
    video.setColours(14, 1);
    video.placeCursor(3, 5);
    video.writeText("Help");
    EXPECT_EQ(rowText(video, 1, 3, 5, 8), "Help");
    EXPECT_EQ(video.attrAt(1, 3, 5), yellowOnBlue);
    EXPECT_EQ(rowText(video, 0, 3, 5, 8), "    ");
    // Four characters from column 5 leave the cursor in column 9, the next free one.
    EXPECT_EQ(video.cursorColumn(), 9);

    video.selectPage(0);
    EXPECT_EQ(rowText(video, 1, 3, 5, 8), "Help") << "switching pages keeps their contents";
    // The selection stays on page 0, chosen just before, after both calls.
    video.selectPage(8);
    video.selectPage(-1);
    EXPECT_EQ(video.shownPage(), 0) << "pages outside 0..7 are ignored";
}

TEST(VideoMemory, ClearScreenBlanksOnlyTheWrittenPageInTheCurrentColours) {
    VideoMemory video;
    video.selectPage(1);
    video.writeText("help");
    video.selectPage(0);
    video.placeCursor(25, 1);
    video.writeText("bottom");
    video.setColours(15, 4);
    // The fill attribute is 4 * 16 + 15 = 0x4F, taken from the colours set just before. The cursor
    // goes home from row 25, and page 1 keeps its text because page 0 is the selected one.
    video.clearScreen();
    for (int row = 1; row <= VideoMemory::rows; ++row) {
        for (int column = 1; column <= VideoMemory::columns; ++column) {
            ASSERT_EQ(video.charAt(0, row, column), ' ');
            ASSERT_EQ(video.attrAt(0, row, column), 0x4F);
        }
    }
    EXPECT_EQ(video.cursorRow(), 1);
    EXPECT_EQ(video.cursorColumn(), 1);
    EXPECT_EQ(rowText(video, 1, 1, 1, 4), "help");
}

TEST(VideoMemory, FitRuleMovesLongItemsToTheNextRow) {
    VideoMemory video;
    video.placeCursor(5, 1);
    video.writeText(std::string(39, 'a'));
    EXPECT_EQ(video.cursorRow(), 5);
    EXPECT_EQ(video.cursorColumn(), 40);

    // One column is left on row 5, too few for 38 characters, so the whole item starts on row 6
    // and column 40 of row 5 stays untouched.
    video.writeText(std::string(38, 'b'));
    EXPECT_EQ(video.charAt(0, 5, 40), ' ') << "the item did not fit in column 40";
    EXPECT_EQ(rowText(video, 0, 6, 1, 38), std::string(38, 'b'));
    EXPECT_EQ(video.cursorColumn(), 39);

    video.writeText("c");
    EXPECT_EQ(video.charAt(0, 6, 39), 'c');
    EXPECT_EQ(video.cursorRow(), 6);
    EXPECT_EQ(video.cursorColumn(), 40);

    video.writeText("d");  // one character still fits in column 40
    EXPECT_EQ(video.charAt(0, 6, 40), 'd');
    // Filling column 40 moves the cursor on at once, without waiting for the next character.
    EXPECT_EQ(video.cursorRow(), 7);
    EXPECT_EQ(video.cursorColumn(), 1);

    // From column 1 an item longer than the row is not pushed down; it wraps.
    video.writeText(std::string(45, 'e'));
    EXPECT_EQ(rowText(video, 0, 7), std::string(40, 'e'));
    EXPECT_EQ(rowText(video, 0, 8, 1, 6), "eeeee ");
}

TEST(VideoMemory, PlainNumbersCountTheirTrailingBlankAndEndTheLine) {
    VideoMemory video;
    video.placeCursor(2, 37);
    video.writeNumber(100);  // " 100 " needs five columns, four are left
    EXPECT_EQ(rowText(video, 0, 2, 37, 40), "    ");
    EXPECT_EQ(rowText(video, 0, 3, 1, 5), " 100 ");
    // The number moved to row 3 by the fit rule and then ended its line, so the cursor is on row
    // 4.
    EXPECT_EQ(video.cursorRow(), 4);
    EXPECT_EQ(video.cursorColumn(), 1);

    video.placeCursor(10, 20);
    video.writeNumber(-3);
    EXPECT_EQ(rowText(video, 0, 10, 20, 22), "-3 ");
    EXPECT_EQ(video.cursorRow(), 11);
}

TEST(VideoMemory, MoneySkipsTheFitRuleButWrapsAtColumn40) {
    VideoMemory video;
    video.setColours(15, 1);
    video.placeCursor(4, 36);
    // The text is eight characters long and five columns are left. Where writeText would move the
    // item down whole, this splits it, and the cursor stays right behind the last digit because no
    // line end follows.
    video.writeMoney("$$###.##", Money::cents(1000));
    EXPECT_EQ(rowText(video, 0, 4, 36, 40), "  $10");
    EXPECT_EQ(rowText(video, 0, 5, 1, 3), ".00");
    EXPECT_EQ(video.attrAt(0, 5, 3), 0x1F);
    EXPECT_EQ(video.cursorRow(), 5);
    EXPECT_EQ(video.cursorColumn(), 4);
}

// What the page holds after a line end or a character on the bottom rows.
struct BottomCase {
    const char* what;
    int row;
    bool character;  // a character in column 40, else endLine from column 10
};

TEST(VideoMemory, LineEndsOnRows24And25ScrollRows1To24Only) {
    const std::vector<BottomCase> cases = {
        {"line end on row 24", 24, false},
        {"line end on row 25", 25, false},
        {"character in column 40 of row 24", 24, true},
        {"character in column 40 of row 25", 25, true},
    };
    for (const BottomCase& c : cases) {
        SCOPED_TRACE(c.what);
        VideoMemory video;
        letterRows(video);
        // The colours change after the letters are written, so the row blanked by the scroll can
        // be told from cells that were there before.
        video.setColours(14, 1);
        if (c.character) {
            video.placeCursor(c.row, 40);
            video.writeText("z");
        } else {
            video.placeCursor(c.row, 10);
            video.endLine();
        }
        for (int row = 1; row <= 23; ++row) {
            // Row 1 now holds 'B', and row 23 holds the 'X' that was on row 24.
            ASSERT_EQ(video.charAt(0, row, 1), 'A' + row) << "row " << row << " holds old row+1";
        }
        EXPECT_EQ(rowText(video, 0, 24), std::string(40, ' '));
        EXPECT_EQ(video.attrAt(0, 24, 1), yellowOnBlue);
        EXPECT_EQ(video.attrAt(0, 24, 40), yellowOnBlue);
        EXPECT_EQ(video.charAt(0, 25, 1), 'Y') << "row 25 never moves";
        if (c.character) {
            // The character itself stays where it was written.
            int landedOn = c.row == 24 ? 23 : 25;
            EXPECT_EQ(video.charAt(0, landedOn, 40), 'z');
        }
        // Starting on row 25 also ends on row 24, so text that follows goes on the scrolling part.
        EXPECT_EQ(video.cursorRow(), 24);
        EXPECT_EQ(video.cursorColumn(), 1);
    }
}

// Row 23 is the last row whose line end does not scroll; row 1 still holding its 'A' shows that
// nothing moved.
TEST(VideoMemory, LineEndAboveRow24OnlyMovesTheCursor) {
    VideoMemory video;
    letterRows(video);
    video.placeCursor(23, 7);
    video.endLine();
    EXPECT_EQ(video.cursorRow(), 24);
    EXPECT_EQ(video.cursorColumn(), 1);
    EXPECT_EQ(video.charAt(0, 1, 1), 'A');
}

TEST(VideoMemory, CursorPositionsAreClampedIntoTheGrid) {
    VideoMemory video;
    video.placeCursor(-5, 99);
    EXPECT_EQ(video.cursorRow(), 1);
    EXPECT_EQ(video.cursorColumn(), 40);
    video.placeCursor(26, 0);
    EXPECT_EQ(video.cursorRow(), 25);
    EXPECT_EQ(video.cursorColumn(), 1);
}

TEST(VideoMemory, SetCellAttributeChangesOneByteOfPage0) {
    VideoMemory video;
    video.placeCursor(16, 4);
    video.writeText("Q");
    video.selectPage(1);
    video.setColours(14, 1);
    video.placeCursor(2, 2);
    // A copy is needed here, since the page itself changes with the next call.
    PageBytes before = video.page(0);

    // Rows and columns count from 1 but offsets from 0: 1200 for fifteen full rows, 6 for three
    // cells, and 1 for the attribute byte give 1207.
    const int offset = 80 * 15 + 2 * 3 + 1;  // row 16, column 4
    video.setCellAttribute(offset, 78);
    EXPECT_EQ(video.attrAt(0, 16, 4), 78);
    EXPECT_EQ(video.charAt(0, 16, 4), 'Q');
    before[offset] = 78;
    EXPECT_EQ(video.page(0), before) << "nothing else changes, even with page 1 shown";
    EXPECT_EQ(video.cursorRow(), 2);
    EXPECT_EQ(video.currentAttribute(), yellowOnBlue);

    // 286 is 256 + 30, so its low byte is 30.
    video.setCellAttribute(offset, 256 + 30);  // only the byte is stored
    EXPECT_EQ(video.attrAt(0, 16, 4), 30);

    before = video.page(0);
    video.setCellAttribute(-1, 30);
    // pageBytes is the first offset past the page, next to the last valid one.
    video.setCellAttribute(pageBytes, 30);
    video.setCellAttribute(std::numeric_limits<int>::max(), 30);
    EXPECT_EQ(video.page(0), before) << "offsets outside page 0 are ignored";
}

struct ScrollCase {
    const char* what;
    std::int16_t count;
};

TEST(VideoMemory, ScrollWindowUpMovesACardRectangleUpOneRow) {
    // Rows 16..22, columns 2..6: the rectangle of the first card.
    const std::vector<ScrollCase> cases = {{"count 1", 1}, {"only the low byte counts", 257}};
    for (const ScrollCase& c : cases) {
        SCOPED_TRACE(c.what);
        VideoMemory video;
        distinctCells(video);
        const VideoMemory before = video;
        // This cursor and these colours differ from what the scroll itself uses, so the checks at
        // the end would notice if it changed them or filled with the current colours.
        video.placeCursor(3, 3);
        video.setColours(15, 4);

        // A corner packs a row in its high byte and a column in its low byte, both counted from 0.
        // 3841 is 15 * 256 + 1, so row 16, column 2; 5381 is 21 * 256 + 5, so row 22, column 6.
        video.scrollWindowUp(c.count, 3841, 5381);

        for (int row = 1; row <= VideoMemory::rows; ++row) {
            for (int column = 1; column <= VideoMemory::columns; ++column) {
                bool inside = row >= 16 && row <= 22 && column >= 2 && column <= 6;
                std::uint8_t ch = video.charAt(0, row, column);
                std::uint8_t attr = video.attrAt(0, row, column);
                if (!inside) {
                    ASSERT_EQ(ch, before.charAt(0, row, column)) << row << "," << column;
                    ASSERT_EQ(attr, yellowOnBlue) << row << "," << column;
                } else if (row < 22) {
                    ASSERT_EQ(ch, before.charAt(0, row + 1, column)) << row << "," << column;
                    ASSERT_EQ(attr, yellowOnBlue);
                } else {
                    ASSERT_EQ(ch, ' ') << column;
                    ASSERT_EQ(attr, VideoMemory::blankAttribute) << column;
                }
            }
        }
        EXPECT_EQ(video.cursorRow(), 3);
        EXPECT_EQ(video.cursorColumn(), 3);
        EXPECT_EQ(video.currentAttribute(), 0x4F);
    }
}

TEST(VideoMemory, ScrollWindowUpBlanksTheRectangleForCountZeroOrMoreThanItsHeight) {
    // The rectangle is 22 - 16 + 1 = 7 rows high, so a count of 7 already leaves nothing of it.
    // 200 has the top bit of its byte set and must still count as large, not as negative.
    for (std::int16_t count : {std::int16_t{0}, std::int16_t{7}, std::int16_t{200}}) {
        SCOPED_TRACE(count);
        VideoMemory video;
        distinctCells(video);
        const VideoMemory before = video;
        video.scrollWindowUp(count, 3841, 5381);
        for (int row = 1; row <= VideoMemory::rows; ++row) {
            for (int column = 1; column <= VideoMemory::columns; ++column) {
                bool inside = row >= 16 && row <= 22 && column >= 2 && column <= 6;
                ASSERT_EQ(video.charAt(0, row, column),
                          inside ? ' ' : before.charAt(0, row, column))
                    << row << "," << column;
            }
        }
    }
}

TEST(VideoMemory, ScrollWindowUpClampsCornersAndIgnoresInvertedRectangles) {
    VideoMemory video;
    distinctCells(video);
    const PageBytes before = video.page(0);
    video.scrollWindowUp(1, 5381, 3841);      // upper-left below lower-right
    // These corners are row 1, column 6 and row 2, column 3: the rows are in order but the columns
    // are not.
    video.scrollWindowUp(1, 0x0005, 0x0102);  // left beyond right
    EXPECT_EQ(video.page(0), before);

    // Corners far outside the grid stand for its edges: the whole grid,
    // row 25 included, moves up.
    video.scrollWindowUp(1, 0, -1);
    EXPECT_EQ(video.charAt(0, 1, 1), before[80]);
    // Offset 80 * 24 + 78 is the character in column 40 of row 25, which has moved to row 24.
    EXPECT_EQ(video.charAt(0, 24, 40), before[80 * 24 + 78]);
    EXPECT_EQ(rowText(video, 0, 25), std::string(40, ' '));
}

}  // namespace
