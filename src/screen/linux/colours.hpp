#pragma once

#include <cstdint>
#include <string>

// The PC's sixteen inks and eight backgrounds on a terminal. The PC numbers
// its colours blue 1, red 4, brown 6; terminals count red 1, blue 4, yellow
// 3, so every colour goes through a table. How bright inks look depends on
// what the terminal offers.

enum class ColourDepth {
    mono,     // no colours: dark backgrounds plain, light ones in reverse video
    eight,    // eight colours: the bright inks are bold
    sixteen,  // sixteen or more colours: real bright inks
};

// What a terminal can do, from terminfo's colors and whether it has the
// strings that set the ink and the background.
ColourDepth colourDepthFor(int colours, bool canSetColours);

// The terminal's colour number (ANSI order) of PC colour 0..15 (the bright
// half needs sixteen colours).
int terminalColour(int pcColour);

// The SGR that sets terminal colour 0..15 as ink or background: 30-37 and
// 90-97, 40-47 and 100-107. For direct-colour terminals, whose setaf and
// setab take an RGB value: the palette's own sixteen, as on every other
// terminal.
std::string paletteSgr(int colour, bool background);

// How one PC attribute byte (background * 16 + ink, bit 7 blink) is drawn.
// A colour of -1 is the terminal's own.
struct CellStyle {
    int ink = -1;
    int background = -1;
    bool bold = false;
    bool reverse = false;
    bool blink = false;
    bool operator==(const CellStyle&) const = default;
};
CellStyle cellStyle(std::uint8_t attribute, ColourDepth depth);
