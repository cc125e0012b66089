#pragma once

#include <string>
#include <vector>

// Where the game's grid stands in a terminal of any size.

inline constexpr int gridColumns = 40;
// Row 25 holds only the frame's bottom border, so 24 rows are enough.
inline constexpr int shownRows = 24;

struct Layout {
    bool fits = false;
    int top = 0;   // terminal row (0-based) of grid row 1
    int left = 0;  // terminal column (0-based) of grid column 1
    int rows = 0;  // grid rows shown: 24, or 25 when the terminal has room
};

// The grid centred in a terminal of `lines` x `columns`.
Layout layoutFor(int lines, int columns);

// A line of the too-small notice at its terminal position (0-based).
struct PlacedText {
    int row;
    int column;
    std::string text;
    bool operator==(const PlacedText&) const = default;
};

// The notice for a terminal too small for the grid: the size needed, worded
// to fit and centred; cut off where even that is too big.
std::vector<PlacedText> tooSmallNotice(int lines, int columns);
