#pragma once

#include <cstdint>
#include <vector>

// The PC's sixteen inks and eight backgrounds on a terminal. The PC numbers
// its colours blue 1, red 4, brown 6; curses counts red 1, blue 4, yellow 3,
// so every colour goes through a table. How bright inks look depends on what
// the terminal offers.

enum class ColourDepth {
    mono,     // no colours: dark backgrounds plain, light ones in reverse video
    eight,    // eight colours: the bright inks are bold
    sixteen,  // sixteen or more colours and enough pairs: real bright inks
};

// What a terminal can do, from terminfo's colors and pairs.
ColourDepth colourDepthFor(bool hasColours, int colours, int pairs);

// The curses colour number of PC colour 0..15 (the bright half needs
// sixteen colours).
short cursesColour(int pcColour);

// How one PC attribute byte (background * 16 + ink, bit 7 blink) is drawn.
struct CellStyle {
    short pair = 0;
    bool bold = false;
    bool reverse = false;
    bool blink = false;
    bool operator==(const CellStyle&) const = default;
};
CellStyle cellStyle(std::uint8_t attribute, ColourDepth depth);

// The colour pairs cellStyle uses, to be set up once at start.
struct PairColours {
    short pair;
    short ink;
    short background;
};
std::vector<PairColours> colourPairs(ColourDepth depth);
