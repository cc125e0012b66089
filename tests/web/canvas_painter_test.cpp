/*
 * Paints small hand-built text pages and checks the result by reading back single pixels and the
 * rectangle that paint reports as changed. Synthetic solid glyphs isolate the rule for the ninth
 * dot, and the real font shows that frames join. The last test turns a page into Unicode text
 * instead. Pages are built from blank cells, with put overwriting one cell at a time.
 */
#include "screen/web/canvas_painter.hpp"

#include <gtest/gtest.h>

#include "screen/web/page_text.hpp"
#include "screen/web/vga_font.hpp"

namespace {

// The low four bits give 14, yellow; the bits above give 1, blue.
constexpr std::uint8_t yellowOnBlue = 0x1E;

PageBytes blankPage(std::uint8_t attribute = 0x07) {
    PageBytes page{};
    // A cell is two bytes, the character and then its attribute, hence the step of 2.
    for (std::size_t at = 0; at < page.size(); at += 2) {
        page[at] = ' ';
        page[at + 1] = attribute;
    }
    return page;
}

void put(PageBytes& page, int row, int column, std::uint8_t code,
         std::uint8_t attribute = yellowOnBlue) {
    page[cellOffset(row, column)] = code;
    page[cellOffset(row, column) + 1] = attribute;
}

TEST(CanvasPainter, LineDrawingFillsTheNinthDotAndOtherGlyphsLeaveItBlank) {
    // Solid glyphs, so every dot the rule lights shows.
    FontAtlas font{};
    // 0xC0 and 0xDF are the ends of the range that extends into the ninth dot; 0xBF and 0xE0 lie
    // just outside it.
    for (int code : {0xBF, 0xC0, 0xC4, 0xDF, 0xE0, int{'H'}}) {
        font[static_cast<std::size_t>(code)].fill(0xFF);
    }
    PageBytes page = blankPage(yellowOnBlue);
    const int codes[] = {0xBF, 0xC0, 0xC4, 0xDF, 0xE0, int{'H'}};
    const bool ninthLit[] = {false, true, true, true, false, false};
    for (int i = 0; i < 6; ++i) {
        put(page, 1, 1 + i, static_cast<std::uint8_t>(codes[i]));
    }
    CanvasPainter painter(font);
    painter.paint(page);
    const Rgb yellow = vgaPalette[14];
    const Rgb blue = vgaPalette[1];
    for (int i = 0; i < 6; ++i) {
        const int left = i * cellPixelWidth;
        EXPECT_EQ(painter.pixel(left, 5), yellow) << "code " << codes[i];
        // Dots 0 and 7 belong to the glyph itself; dot 8 is the one the painter has to supply.
        EXPECT_EQ(painter.pixel(left + 7, 5), yellow) << "code " << codes[i];
        EXPECT_EQ(painter.pixel(left + 8, 5), ninthLit[i] ? yellow : blue) << "code " << codes[i];
    }
}

TEST(CanvasPainter, TheTablesFramesJoinInTheRealFont) {
    PageBytes page = blankPage(yellowOnBlue);
    put(page, 1, 1, 218);
    put(page, 1, 2, 196);
    put(page, 1, 3, 194);
    put(page, 1, 4, 191);
    CanvasPainter painter(vgaFont());
    painter.paint(page);
    int lineRow = -1;
    // Looks down the first dot column of the second cell, the plain horizontal line, for its
    // topmost lit dot; -1 means none was found.
    for (int y = 0; y < cellPixelHeight && lineRow < 0; ++y) {
        if (painter.pixel(cellPixelWidth, y) == vgaPalette[14]) {
            lineRow = y;
        }
    }
    ASSERT_GE(lineRow, 0);
    // From the middle of the corner to the middle of the far corner.
    for (int x = 4; x < 3 * cellPixelWidth + 5; ++x) {
        // With nine-dot cells x runs from 4 to 31 and crosses the ninth dots at 8, 17 and 26,
        // where a gap would show.
        EXPECT_EQ(painter.pixel(x, lineRow), vgaPalette[14]) << "x " << x;
    }
}

TEST(CanvasPainter, ColoursComeFromTheAttributeWithoutBlink) {
    PageBytes page = blankPage();
    put(page, 3, 5, 219, 0xCE);  // a full block, yellow; blink bit on red
    put(page, 3, 6, ' ', 0xCE);
    CanvasPainter painter(vgaFont());
    painter.paint(page);
    // 0xCE has 14 in its low four bits and 4, red, in the next three; counting the top bit as
    // colour would give background 12 instead.
    EXPECT_EQ(painter.pixel(4 * cellPixelWidth + 3, 2 * cellPixelHeight + 8), (Rgb{255, 255, 85}));
    EXPECT_EQ(painter.pixel(5 * cellPixelWidth + 3, 2 * cellPixelHeight + 8), (Rgb{170, 0, 0}));
    EXPECT_EQ(painter.pixel(0, 0), (Rgb{0, 0, 0}));
    EXPECT_EQ(painter.pixel(canvasWidth - 1, canvasHeight - 1), (Rgb{0, 0, 0}));
}

TEST(CanvasPainter, PaintsOnlyWhatChanged) {
    PageBytes page = blankPage();
    CanvasPainter painter(vgaFont());
    const DirtyRect first = painter.paint(page);
    EXPECT_EQ(first.width, canvasWidth);
    EXPECT_EQ(first.height, canvasHeight);
    // The painter remembers the page it last painted, so the same page again changes nothing.
    EXPECT_TRUE(painter.paint(page).empty());

    put(page, 24, 40, 'X');
    page[cellOffset(16, 2) + 1] = 0x4E;  // a colour alone changes too
    const DirtyRect change = painter.paint(page);
    // One rectangle encloses both changed cells: columns 2 to 40 make 39 cells across, rows 16 to
    // 24 make 9 down.
    EXPECT_EQ(change.x, 1 * cellPixelWidth);
    EXPECT_EQ(change.y, 15 * cellPixelHeight);
    EXPECT_EQ(change.width, 39 * cellPixelWidth);
    EXPECT_EQ(change.height, 9 * cellPixelHeight);

    // The page is unchanged, so only the dropped memory can cause a full repaint.
    painter.forget();
    EXPECT_EQ(painter.paint(page).width, canvasWidth);
}

TEST(PageText, TwentyFiveLinesOfUnicodeWithoutTrailingBlanks) {
    PageBytes page = blankPage();
    const char row[] = "\xDA\xC4\xBF 10\x03 \xAB\xAC";
    for (int i = 0; row[i] != 0; ++i) {
        put(page, 2, 3 + i, static_cast<std::uint8_t>(row[i]));
    }
    put(page, 25, 40, 6);
    const std::string text = pageText(page);
    // Row 1 is all blanks and shrinks to its newline.
    std::string expected(1, '\n');
    expected += "  ┌─┐ 10♥ ½¼\n";
    for (int line = 3; line <= 24; ++line) {
        expected += '\n';
    }
    // The 39 blanks stay because a glyph follows them, and the last line ends without a newline.
    expected += std::string(39, ' ') + "♠";
    EXPECT_EQ(text, expected);
}

}  // namespace
