#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "screen/machine/device.hpp"
#include "screen/web/font_atlas.hpp"

// The PC's 40-column colour text mode as pixels: each cell is the VGA's 9 x
// 16 dots and the screen 360 x 400, RGBA bytes ready for a canvas, one pixel
// a dot. The page scales them by whole device pixels, wider than tall as a
// PC monitor showed them (3 x 2 for its 4:3), so the painter fills the
// fewest pixels and every dot stays the same size.
inline constexpr int cellPixelWidth = 9;
inline constexpr int cellPixelHeight = 16;
inline constexpr int screenColumns = 40;
inline constexpr int screenRows = 25;
inline constexpr int canvasWidth = cellPixelWidth * screenColumns;
inline constexpr int canvasHeight = cellPixelHeight * screenRows;

struct Rgb {
    std::uint8_t red, green, blue;
    bool operator==(const Rgb&) const = default;
};
// The sixteen colours of the standard VGA palette, by PC colour number.
extern const std::array<Rgb, 16> vgaPalette;

// The part of the canvas a paint changed; empty when nothing did.
struct DirtyRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool empty() const { return width == 0 || height == 0; }
};

class CanvasPainter {
  public:
    explicit CanvasPainter(const FontAtlas& font);

    // Paints the cells of the page that differ from the last one painted
    // (all of them the first time, and after forget()).
    DirtyRect paint(const PageBytes& page);
    // The canvas was wiped behind our back: paint everything next time.
    void forget() { fresh_ = true; }

    const std::uint8_t* pixels() const {
        return reinterpret_cast<const std::uint8_t*>(pixels_.data());
    }
    Rgb pixel(int x, int y) const;

  private:
    void paintCell(int row, int column, std::uint8_t code, std::uint8_t attribute);

    const FontAtlas& font_;
    // One RGBA pixel a word, red in the lowest byte: the canvas's byte order
    // on the little-endian machines the game runs on (WebAssembly, x86, ARM).
    std::vector<std::uint32_t> pixels_;
    PageBytes last_{};
    bool fresh_ = true;
};
