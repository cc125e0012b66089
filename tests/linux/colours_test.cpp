#include "screen/linux/colours.hpp"

#include <gtest/gtest.h>

#include <map>
#include <utility>

namespace {

// What a cell shows: the curses ink and background after reverse video.
std::pair<short, short> shownColours(std::uint8_t attribute, ColourDepth depth) {
    std::map<short, std::pair<short, short>> pairs;
    for (const PairColours& pair : colourPairs(depth)) {
        pairs[pair.pair] = {pair.ink, pair.background};
    }
    const CellStyle style = cellStyle(attribute, depth);
    auto [ink, background] = pairs.at(style.pair);
    return style.reverse ? std::pair{background, ink} : std::pair{ink, background};
}

TEST(Colours, PcNumbersBecomeCursesNumbers) {
    // PC: 0 black, 1 blue, 2 green, 3 cyan, 4 red, 5 magenta, 6 brown, 7 grey.
    // curses: 0 black, 1 red, 2 green, 3 yellow, 4 blue, 5 magenta, 6 cyan.
    const short expected[16] = {0, 4, 2, 6, 1, 5, 3, 7, 8, 12, 10, 14, 9, 13, 11, 15};
    for (int pc = 0; pc < 16; ++pc) {
        EXPECT_EQ(cursesColour(pc), expected[pc]) << "PC colour " << pc;
    }
}

TEST(Colours, DepthFollowsWhatTheTerminalOffers) {
    struct Case {
        bool hasColours;
        int colours;
        int pairs;
        ColourDepth depth;
    };
    const Case cases[] = {
        {false, -1, -1, ColourDepth::mono},    {true, 8, 64, ColourDepth::eight},
        {true, 16, 256, ColourDepth::sixteen}, {true, 256, 65536, ColourDepth::sixteen},
        {true, 16, 64, ColourDepth::eight},    {true, 8, 32, ColourDepth::mono},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(colourDepthFor(c.hasColours, c.colours, c.pairs), c.depth)
            << c.colours << " colours, " << c.pairs << " pairs";
    }
}

TEST(Colours, EveryAttributeShowsItsOwnColoursWithSixteen) {
    for (int attribute = 0; attribute < 128; ++attribute) {
        const auto byte = static_cast<std::uint8_t>(attribute);
        const CellStyle style = cellStyle(byte, ColourDepth::sixteen);
        EXPECT_GE(style.pair, 1);
        EXPECT_FALSE(style.bold);
        EXPECT_EQ(shownColours(byte, ColourDepth::sixteen),
                  std::pair(cursesColour(attribute & 15), cursesColour(attribute >> 4)))
            << "attribute " << attribute;
    }
}

TEST(Colours, EightColourTerminalsFitTheirPairsAndShowBrightAsBold) {
    for (const PairColours& pair : colourPairs(ColourDepth::eight)) {
        EXPECT_GE(pair.pair, 1);
        EXPECT_LE(pair.pair, 63);  // pairs#64 leaves 1..63
    }
    for (int attribute = 0; attribute < 128; ++attribute) {
        const auto byte = static_cast<std::uint8_t>(attribute);
        const int ink = attribute & 15;
        EXPECT_EQ(cellStyle(byte, ColourDepth::eight).bold, ink >= 8);
        EXPECT_EQ(shownColours(byte, ColourDepth::eight),
                  std::pair(cursesColour(ink & 7), cursesColour(attribute >> 4)))
            << "attribute " << attribute;
    }
}

TEST(Colours, MonochromeKeepsCardsAndHighlightApart) {
    const CellStyle table = cellStyle(0x1E, ColourDepth::mono);      // yellow on blue
    const CellStyle highlight = cellStyle(0x4E, ColourDepth::mono);  // yellow on red
    const CellStyle face = cellStyle(0x70, ColourDepth::mono);       // black on grey
    EXPECT_FALSE(table.reverse);
    EXPECT_TRUE(table.bold);
    EXPECT_TRUE(highlight.reverse);
    EXPECT_TRUE(face.reverse);
    // With the red table the highlight is blue: still apart, the other way.
    EXPECT_NE(cellStyle(0x4E, ColourDepth::mono).reverse,
              cellStyle(0x1E, ColourDepth::mono).reverse);
    EXPECT_EQ(table.pair, 0);
}

}  // namespace
