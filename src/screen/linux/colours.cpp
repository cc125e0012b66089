#include "screen/linux/colours.hpp"

#include <array>

namespace {

// PC colour 0..7 -> curses COLOR_BLACK .. COLOR_WHITE.
constexpr std::array<short, 8> cursesBase = {0, 4, 2, 6, 1, 5, 3, 7};

constexpr int inkOf(std::uint8_t attribute) {
    return attribute & 0x0F;
}
constexpr int backgroundOf(std::uint8_t attribute) {
    return (attribute >> 4) & 0x07;
}

// Sixteen inks on eight backgrounds: pairs 1..128, pair 0 (the terminal's
// own colours) never used.
constexpr short sixteenPair(int ink, int background) {
    return static_cast<short>(background * 16 + ink + 1);
}

// Eight inks on eight backgrounds are 64 pairs, but an 8-colour terminal
// usually offers pairs 1..63 only. Brown ink on light grey, which the game
// never shows, goes in reverse video on the pair of light grey on brown.
constexpr int spareInk = 6;
constexpr int spareBackground = 7;
constexpr int spareIndex = spareBackground * 8 + spareInk;
constexpr short eightPair(int ink, int background) {
    const int index = background * 8 + ink;
    return static_cast<short>((index > spareIndex ? index - 1 : index) + 1);
}

}  // namespace

ColourDepth colourDepthFor(bool hasColours, int colours, int pairs) {
    if (!hasColours || colours < 8 || pairs < 64) {
        return ColourDepth::mono;
    }
    if (colours >= 16 && pairs > 128) {
        return ColourDepth::sixteen;
    }
    return ColourDepth::eight;
}

short cursesColour(int pcColour) {
    const short base = cursesBase[static_cast<unsigned>(pcColour & 7)];
    return pcColour >= 8 ? static_cast<short>(base + 8) : base;
}

CellStyle cellStyle(std::uint8_t attribute, ColourDepth depth) {
    const int ink = inkOf(attribute);
    const int background = backgroundOf(attribute);
    CellStyle style;
    style.blink = (attribute & 0x80) != 0;
    switch (depth) {
        case ColourDepth::sixteen:
            style.pair = sixteenPair(ink, background);
            break;
        case ColourDepth::eight:
            style.bold = ink >= 8;
            if ((ink & 7) == spareInk && background == spareBackground) {
                style.pair = eightPair(spareBackground, spareInk);
                style.reverse = true;
            } else {
                style.pair = eightPair(ink & 7, background);
            }
            break;
        case ColourDepth::mono:
            // Black and blue read as the terminal's own background; the
            // card faces, the red highlight and the light colours stand out
            // in reverse, so a red table shows a plain highlight instead.
            style.bold = ink >= 8;
            style.reverse = background >= 2;
            break;
    }
    return style;
}

std::vector<PairColours> colourPairs(ColourDepth depth) {
    std::vector<PairColours> pairs;
    if (depth == ColourDepth::sixteen) {
        for (int background = 0; background < 8; ++background) {
            for (int ink = 0; ink < 16; ++ink) {
                pairs.push_back(
                    {sixteenPair(ink, background), cursesColour(ink), cursesColour(background)});
            }
        }
    } else if (depth == ColourDepth::eight) {
        for (int background = 0; background < 8; ++background) {
            for (int ink = 0; ink < 8; ++ink) {
                if (ink == spareInk && background == spareBackground) {
                    continue;
                }
                pairs.push_back(
                    {eightPair(ink, background), cursesColour(ink), cursesColour(background)});
            }
        }
    }
    return pairs;
}
