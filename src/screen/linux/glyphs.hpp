#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// How a PC glyph reaches a terminal. A UTF-8 terminal gets the glyph's own
// Unicode character; any other gets the terminal's line-drawing set for the
// frames, shades and blocks, the coin signs where the locale's character set
// holds them, and a plain ASCII stand-in for everything else, so that no
// cell ever shows as mojibake.

enum class LineGlyph : std::uint8_t {
    none,
    vline,
    hline,
    ulcorner,
    urcorner,
    llcorner,
    lrcorner,
    ltee,
    rtee,
    ttee,
    btee,
    plus,
    board,
    ckboard,
    block,
};

// The line-drawing glyph that stands for a code, or none. Double and mixed
// frames fall back to the single lines: the line set has no others.
LineGlyph lineGlyphOf(std::uint8_t code);

// The letter that names a line-drawing glyph in terminfo's acsc pairs (the
// VT100's own: q for a horizontal line, x for a vertical one), or 0 for none.
char lineSetName(LineGlyph glyph);

// A printable ASCII character for any code: letters for the suits (h d c s),
// q and h for the quarter and the half, the base letter for accented ones.
char asciiStandIn(std::uint8_t code);

// The byte that stands for a character (given as UTF-8) in the character
// set `charset`, named as nl_langinfo(CODESET) names it: ½ is 0xBD in
// ISO-8859-1, where ISO-8859-15 has Œ instead. Nothing where the set lacks
// the character, takes more than one byte for it, or is not known.
std::optional<char> charsetByte(const char* charset, std::string_view utf8);
