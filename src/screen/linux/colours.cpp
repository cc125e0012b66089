#include "screen/linux/colours.hpp"

#include <array>
#include <string>

namespace {

// PC colour 0..7 -> the terminal's black .. white.
constexpr std::array<int, 8> ansiBase = {0, 4, 2, 6, 1, 5, 3, 7};

}  // namespace

ColourDepth colourDepthFor(int colours, bool canSetColours) {
    if (!canSetColours || colours < 8) {
        return ColourDepth::mono;
    }
    return colours >= 16 ? ColourDepth::sixteen : ColourDepth::eight;
}

int terminalColour(int pcColour) {
    const int base = ansiBase[static_cast<unsigned>(pcColour & 7)];
    return pcColour >= 8 ? base + 8 : base;
}

std::string paletteSgr(int colour, bool background) {
    const int base = (colour >= 8 ? 90 : 30) + (background ? 10 : 0);
    return "\x1b[" + std::to_string(base + (colour & 7)) + "m";
}

CellStyle cellStyle(std::uint8_t attribute, ColourDepth depth) {
    const int ink = attribute & 0x0F;
    const int background = (attribute >> 4) & 0x07;
    CellStyle style;
    style.blink = (attribute & 0x80) != 0;
    switch (depth) {
        case ColourDepth::sixteen:
            style.ink = terminalColour(ink);
            style.background = terminalColour(background);
            break;
        case ColourDepth::eight:
            style.ink = terminalColour(ink & 7);
            style.background = terminalColour(background);
            style.bold = ink >= 8;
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
