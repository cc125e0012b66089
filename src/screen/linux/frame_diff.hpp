#pragma once

#include <vector>

#include "screen/machine/device.hpp"

// Cells side by side on a row of the grid that changed, 1-based as the game
// counts: `length` cells from `column` on.
struct ChangedRun {
    int row;
    int column;
    int length;
    bool operator==(const ChangedRun&) const = default;
};

// The runs of cells of rows 1..rows whose character or attribute differ
// between two pages, row by row, left to right.
std::vector<ChangedRun> changedRuns(const PageBytes& before, const PageBytes& after, int rows);
