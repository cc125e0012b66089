/*
 * Turns a page of character and attribute bytes into 32-bit pixels, redoing only the cells that
 * changed. paint() compares each cell with the copy kept from the last call, passes those that
 * differ to paintCell() and returns the pixel rectangle round them. paintCell() takes the glyph by
 * character code and two palette colours by attribute, and writes into the same pixel store that
 * pixel() reads back.
 */
#include "screen/web/canvas_painter.hpp"

#include <algorithm>
#include <cstddef>

const std::array<Rgb, 16> vgaPalette = {{
    {0x00, 0x00, 0x00},
    {0x00, 0x00, 0xAA},
    {0x00, 0xAA, 0x00},
    {0x00, 0xAA, 0xAA},
    {0xAA, 0x00, 0x00},
    {0xAA, 0x00, 0xAA},
    {0xAA, 0x55, 0x00},
    {0xAA, 0xAA, 0xAA},
    {0x55, 0x55, 0x55},
    {0x55, 0x55, 0xFF},
    {0x55, 0xFF, 0x55},
    {0x55, 0xFF, 0xFF},
    {0xFF, 0x55, 0x55},
    {0xFF, 0x55, 0xFF},
    {0xFF, 0xFF, 0x55},
    {0xFF, 0xFF, 0xFF},
}};

namespace {

// Alpha is the top byte of a pixel word, so this value alone is opaque black, which the
// constructor fills the canvas with.
constexpr std::uint32_t opaque = 0xFF000000;

// Colour 6, {0xAA, 0x55, 0x00}, becomes 0xFF0055AA.
std::uint32_t word(const Rgb& colour) {
    return opaque | static_cast<std::uint32_t>(colour.blue) << 16 |
           static_cast<std::uint32_t>(colour.green) << 8 | colour.red;
}

// The VGA repeats the eighth dot into the ninth for the line-drawing codes,
// so frames run on unbroken from cell to cell; every other glyph has a gap.
bool extendsIntoNinthDot(std::uint8_t code) {
    return code >= 0xC0 && code <= 0xDF;
}

}  // namespace

// Only a reference to the font is kept, so the font must outlive the painter.
CanvasPainter::CanvasPainter(const FontAtlas& font)
    : font_(font), pixels_(static_cast<std::size_t>(canvasWidth) * canvasHeight, opaque) {}

DirtyRect CanvasPainter::paint(const PageBytes& page) {
    // The bounds start inside out: the first painted cell sets all four, and bottom stays -1 when
    // none is painted.
    int top = screenRows;
    int bottom = -1;
    int left = screenColumns;
    int right = -1;
    for (int row = 1; row <= screenRows; ++row) {
        for (int column = 1; column <= screenColumns; ++column) {
            const std::size_t at = cellOffset(row, column);
            if (!fresh_ && page[at] == last_[at] && page[at + 1] == last_[at + 1]) {
                continue;
            }
            paintCell(row, column, page[at], page[at + 1]);
            top = std::min(top, row - 1);
            bottom = std::max(bottom, row - 1);
            left = std::min(left, column - 1);
            right = std::max(right, column - 1);
        }
    }
    last_ = page;
    fresh_ = false;
    if (bottom < 0) {
        return {};
    }
    // A change in row 2, column 3 alone has top 1 and left 2, which gives x 18, y 16, width 9,
    // height 16.
    return {left * cellPixelWidth, top * cellPixelHeight, (right - left + 1) * cellPixelWidth,
            (bottom - top + 1) * cellPixelHeight};
}

// Nothing checks the range: x must be 0..359 and y 0..399.
Rgb CanvasPainter::pixel(int x, int y) const {
    const std::uint32_t pixel = pixels_[static_cast<std::size_t>(y) * canvasWidth + x];
    return {static_cast<std::uint8_t>(pixel), static_cast<std::uint8_t>(pixel >> 8),
            static_cast<std::uint8_t>(pixel >> 16)};
}

void CanvasPainter::paintCell(int row, int column, std::uint8_t code, std::uint8_t attribute) {
    // Bit 7 would blink; the game never sets it, and a steady background
    // is what a still picture can show.
    const std::uint32_t colours[2] = {word(vgaPalette[(attribute >> 4) & 0x07]),
                                      word(vgaPalette[attribute & 0x0F])};
    const GlyphRows& glyph = font_[code];
    const unsigned ninth = extendsIntoNinthDot(code) ? 1u : 0u;
    std::uint32_t* line =
        &pixels_[static_cast<std::size_t>((row - 1) * cellPixelHeight) * canvasWidth +
                 static_cast<std::size_t>((column - 1) * cellPixelWidth)];
    for (int y = 0; y < cellPixelHeight; ++y, line += canvasWidth) {
        // Nine dots: the glyph's eight, then its last again or a gap.
        const unsigned bits = glyph[static_cast<std::size_t>(y)];
        // A row of 0x81 becomes 0x103 when the last dot is repeated and 0x102 when it is not.
        const unsigned dots = bits << 1 | (bits & ninth);
        std::uint32_t* out = line;
        for (int dot = 8; dot >= 0; --dot) {
            *out++ = colours[(dots >> dot) & 1u];
        }
    }
}
