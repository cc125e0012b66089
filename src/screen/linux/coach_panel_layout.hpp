#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "screen/linux/geometry.hpp"
#include "screen/machine/device.hpp"

// Where the coach's panel stands: in the margin right of the grid, one
// blank column away from it, once the terminal is wide enough for the
// margin to hold a useful panel. With a panel the grid moves left, as far
// as the panel needs to show its longest lines whole, and no further.

inline constexpr int panelMinimumColumns = 80;
// The panel's longest line: a chart line (the coach writes no wider).
inline constexpr int panelWantedColumns = 40;

// The centred grid moved left for the panel.
Layout gridBesidePanel(Layout grid, int columns);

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
// cell: cut at the width and filled with blanks, its tone mark left out.
// Outside UTF-8 every character beyond ASCII becomes the grid's own
// stand-in (the suits as h, d, c, s), the verdict's signs + and x, or "?"
// where there is none.
std::vector<std::string> coachPanelRow(std::string_view line, int width, bool utf8);

// The tone a line's mark gives it (device.hpp), as a terminal colour: -1
// for none.
int coachPanelInk(std::string_view line);

// The coach's text for the terminal the game ran on, lines kept: outside
// UTF-8 with the same stand-ins as the panel.
std::string coachTerminalText(std::string_view text, bool utf8);

// What the terminal says when the coach's panel does not fit beside the
// grid: centred on the first row below the grid, or else above it, cut to
// the terminal's width. Nothing where the grid leaves no row free.
inline constexpr std::string_view coachTooNarrow = "The coach needs a terminal 80 columns wide.";
std::optional<PlacedText> coachTooNarrowNotice(const Layout& grid, int lines, int columns);
