/*
 * Checks how a PC attribute byte becomes a terminal style. colourDepthFor picks a depth from what
 * the terminal offers, terminalColour renumbers one colour, and cellStyle applies both to a whole
 * byte: ink in the low four bits, background in the next three, blink in the top one.
 */
#include "screen/linux/colours.hpp"

#include <gtest/gtest.h>

namespace {

TEST(Colours, PcNumbersBecomeTerminalNumbers) {
    // PC: 0 black, 1 blue, 2 green, 3 cyan, 4 red, 5 magenta, 6 brown, 7 grey.
    // ANSI: 0 black, 1 red, 2 green, 3 yellow, 4 blue, 5 magenta, 6 cyan.
    const int expected[16] = {0, 4, 2, 6, 1, 5, 3, 7, 8, 12, 10, 14, 9, 13, 11, 15};
    // Red and blue trade bits 0 and 2 while the bright bit 8 stays: 14 is 1110 in binary and
    // becomes 1011, which is 11.
    for (int pc = 0; pc < 16; ++pc) {
        EXPECT_EQ(terminalColour(pc), expected[pc]) << "PC colour " << pc;
    }
}

TEST(Colours, DepthFollowsWhatTheTerminalOffers) {
    struct Case {
        int colours;
        bool canSetColours;
        ColourDepth depth;
    };
    // Without the power to set colours the count does not matter. Counts above 16 are held to
    // sixteen, and 4 is too few for eight.
    const Case cases[] = {
        {-1, false, ColourDepth::mono},   {8, true, ColourDepth::eight},
        {16, true, ColourDepth::sixteen}, {256, true, ColourDepth::sixteen},
        {256, false, ColourDepth::mono},  {4, true, ColourDepth::mono},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(colourDepthFor(c.colours, c.canSetColours), c.depth)
            << c.colours << " colours, " << c.canSetColours;
    }
}

TEST(Colours, EveryAttributeShowsItsOwnColours) {
    // Stops at 127 because from 128 on the blink bit is set, and the styles expected here do not
    // blink.
    for (int attribute = 0; attribute < 128; ++attribute) {
        const auto byte = static_cast<std::uint8_t>(attribute);
        // For 0x1E the ink is 14 and the background 1, shown as 4. Sixteen colours give ink 11;
        // eight give 14 & 7 = 6, shown as 3, in bold.
        const int ink = attribute & 15;
        const int background = terminalColour(attribute >> 4);
        EXPECT_EQ(cellStyle(byte, ColourDepth::sixteen),
                  (CellStyle{terminalColour(ink), background, false, false, false}))
            << "attribute " << attribute;
        // Eight colours: the bright inks are bold.
        EXPECT_EQ(cellStyle(byte, ColourDepth::eight),
                  (CellStyle{terminalColour(ink & 7), background, ink >= 8, false, false}))
            << "attribute " << attribute;
    }
    EXPECT_TRUE(cellStyle(0x9E, ColourDepth::sixteen).blink);
}

TEST(Colours, MonochromeKeepsCardsAndHighlightApart) {
    const CellStyle table = cellStyle(0x1E, ColourDepth::mono);      // yellow on blue
    // Both have ink 14 and differ only in background, so without colours reverse video has to tell
    // them apart.
    const CellStyle highlight = cellStyle(0x4E, ColourDepth::mono);  // yellow on red
    const CellStyle face = cellStyle(0x70, ColourDepth::mono);       // black on grey
    EXPECT_FALSE(table.reverse);
    EXPECT_TRUE(table.bold);
    EXPECT_TRUE(highlight.reverse);
    EXPECT_TRUE(face.reverse);
    EXPECT_EQ(table.ink, -1);  // the terminal's own colours
    EXPECT_EQ(table.background, -1);
}

}  // namespace
