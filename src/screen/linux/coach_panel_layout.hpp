#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "screen/linux/geometry.hpp"

// Where the coach's panel stands: in the margin right of the centred grid,
// one blank column away from it, once the terminal is wide enough for the
// margin to hold a useful panel. The grid never moves for it.

inline constexpr int panelMinimumColumns = 80;

struct PanelArea {
    bool shown = false;
    int top = 0;    // terminal row (0-based) of the panel's first line
    int left = 0;   // terminal column (0-based) of its first character
    int width = 0;  // columns up to the terminal's right edge
    int rows = 0;   // as many rows as the grid shows
    bool operator==(const PanelArea&) const = default;
};

PanelArea panelAreaFor(const Layout& grid, int columns);

// One line of the panel as the `width` cells of its row, one character a
// cell: cut at the width and filled with blanks. Outside UTF-8 every
// character beyond ASCII becomes the grid's own stand-in (the suits as h, d,
// c, s), or "?" where the grid has none.
std::vector<std::string> coachPanelRow(std::string_view line, int width, bool utf8);
