#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "screen/web/psf_font.hpp"

// The PC's 8x16 character set as the screen draws it: 256 glyphs in code
// page 437 order, one byte a pixel row, leftmost pixel in the top bit.
inline constexpr int glyphRows = 16;
using GlyphRows = std::array<std::uint8_t, glyphRows>;
using FontAtlas = std::array<GlyphRows, 256>;

// Every code the game draws: printable ASCII, the four suits, one half and
// one quarter, and the single-line box frames.
const std::vector<std::uint8_t>& gameGlyphCodes();

struct AtlasBuild {
    FontAtlas atlas{};
    // Codes the game draws that the font has no glyph for: the build stops.
    std::vector<std::uint8_t> missing;
    // Other codes drawn with a stand-in glyph (a near shape or the plain
    // letter), or left blank when the font has none.
    std::vector<std::uint8_t> substituted;
};

// The 256 glyphs from an 8-pixel-wide, 16-row font, each looked up by its
// code's Unicode character.
AtlasBuild buildAtlas(const PsfFont& font);

// C++ source that defines vgaFont() as the atlas, for the build to compile.
std::string atlasSource(const FontAtlas& atlas, std::string_view fontName);
