#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "screen/web/canvas_painter.hpp"
#include "screen/web/font_atlas.hpp"

// The page's icon for a phone's home screen: a card on the blue table with
// the font's own heart on it, drawn in the PC's dot shape (each dot half as
// wide again as it is tall). It fills the square, and everything but the
// table lies in the middle circle that a launcher's mask keeps.
struct IconImage {
    int size = 0;
    std::vector<Rgb> pixels;  // row by row from the top left
    Rgb at(int x, int y) const {
        return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(size) +
                      static_cast<std::size_t>(x)];
    }
};

inline constexpr std::uint8_t heartCode = 3;

IconImage drawIcon(const FontAtlas& font, int size);

// The picture as an 8-bit RGBA PNG file.
std::string iconPng(const IconImage& icon);
