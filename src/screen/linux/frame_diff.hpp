#pragma once

#include <vector>

#include "screen/device.hpp"

// A cell of the grid, 1-based as the game counts.
struct GridCell {
    int row;
    int column;
    bool operator==(const GridCell&) const = default;
};

// The cells of rows 1..rows whose character or attribute differ between two
// pages, row by row, left to right.
std::vector<GridCell> changedCells(const PageBytes& before, const PageBytes& after, int rows);
