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

constexpr std::size_t bytesPerPixel = 4;

// The VGA repeats the eighth dot into the ninth for the line-drawing codes,
// so frames run on unbroken from cell to cell; every other glyph has a gap.
bool extendsIntoNinthDot(std::uint8_t code) {
    return code >= 0xC0 && code <= 0xDF;
}

}  // namespace

CanvasPainter::CanvasPainter(const FontAtlas& font)
    : font_(font), pixels_(static_cast<std::size_t>(canvasWidth) * canvasHeight * bytesPerPixel) {
    for (std::size_t at = 3; at < pixels_.size(); at += bytesPerPixel) {
        pixels_[at] = 0xFF;
    }
}

DirtyRect CanvasPainter::paint(const PageBytes& page) {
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
    return {left * cellPixelWidth, top * cellPixelHeight, (right - left + 1) * cellPixelWidth,
            (bottom - top + 1) * cellPixelHeight};
}

Rgb CanvasPainter::pixel(int x, int y) const {
    const std::size_t at = (static_cast<std::size_t>(y) * canvasWidth + x) * bytesPerPixel;
    return {pixels_[at], pixels_[at + 1], pixels_[at + 2]};
}

void CanvasPainter::paintCell(int row, int column, std::uint8_t code, std::uint8_t attribute) {
    // Bit 7 would blink; the game never sets it, and a steady background
    // is what a still picture can show.
    const Rgb ink = vgaPalette[attribute & 0x0F];
    const Rgb paper = vgaPalette[(attribute >> 4) & 0x07];
    const GlyphRows& glyph = font_[code];
    const bool ninth = extendsIntoNinthDot(code);
    for (int y = 0; y < cellPixelHeight; ++y) {
        const unsigned bits = glyph[static_cast<std::size_t>(y)];
        std::uint8_t* out =
            &pixels_[((static_cast<std::size_t>((row - 1) * cellPixelHeight + y) * canvasWidth) +
                      static_cast<std::size_t>((column - 1) * cellPixelWidth)) *
                     bytesPerPixel];
        for (int dot = 0; dot < 9; ++dot) {
            const bool on = dot < 8 ? (bits & (0x80u >> dot)) != 0 : ninth && (bits & 1u) != 0;
            const Rgb& colour = on ? ink : paper;
            for (int twice = 0; twice < 2; ++twice) {
                out[0] = colour.red;
                out[1] = colour.green;
                out[2] = colour.blue;
                out += bytesPerPixel;
            }
        }
    }
}
