#pragma once

#include <cstdint>
#include <map>
#include <stdexcept>
#include <string_view>
#include <vector>

// A Linux console font in the PSF format, version 1 or 2, with the Unicode
// table that says which characters each glyph draws.
struct PsfFont {
    int width = 0;
    int height = 0;
    int bytesPerRow = 0;
    // Glyph after glyph, height rows of bytesPerRow bytes each, leftmost
    // pixel in the top bit.
    std::vector<std::uint8_t> bitmaps;
    std::map<char32_t, int> glyphOf;

    int glyphCount() const {
        const int glyphBytes = bytesPerRow * height;
        return glyphBytes > 0 ? static_cast<int>(bitmaps.size()) / glyphBytes : 0;
    }
    // Row `row` of glyph `glyph`, as its first byte (the leftmost 8 pixels).
    std::uint8_t rowBits(int glyph, int row) const {
        const auto line = static_cast<std::size_t>(glyph) * static_cast<std::size_t>(height) +
                          static_cast<std::size_t>(row);
        return bitmaps[line * static_cast<std::size_t>(bytesPerRow)];
    }
};

class PsfError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The font in the bytes of a .psf file (not compressed). Throws PsfError on
// anything that is not a whole PSF font with a Unicode table.
PsfFont parsePsf(std::string_view bytes);
